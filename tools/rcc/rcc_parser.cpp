// One function per statement of the script; each reads its tokens from the
// lexer of the file being read and files what it defines into rcc_script.
#include "rcc_error.h"
#include "rcc_input.h"
#include "rcc_lexer.h"
#include "rcc_script.h"
#include "toolkit/core/bmp.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct rcc_parse_state {
    rcc_script script;
    std::vector<fs::path> open_files; // the include chain, to refuse cycles
    // The folders whose files the script may read: its own and those named
    // with -I, each resolved to its real path.
    std::vector<fs::path> roots;
    // The numbers named with #define (a header the program's code includes
    // too), which read as numbers wherever they stand.
    std::map<std::string, std::int64_t> names;
};

fs::path real_path(const fs::path& p)
{
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? fs::absolute(p).lexically_normal() : real;
}

bool lies_under(const fs::path& p, const fs::path& root)
{
    auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    (void)q;
    return r == root.end() || (std::next(r) == root.end() && r->empty()); // a root ending in '/'
}

// A file name the compiler writes into the generated source and the
// dependency file: no control byte, which the dependency file cannot carry
// and no reader expects; and a file inside the script's folders, so that a
// script from elsewhere cannot pull in whatever the build machine holds
// (/etc/..., a link out of the tree).
void check_file_name(const rcc_parse_state& st, const std::string& file, int line, const std::string& what,
                     const std::string& path)
{
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(c));
            throw rcc_error(file, line, what + " holds the control byte " + hex);
        }
    }
    const fs::path real = real_path(path);
    for (const fs::path& root : st.roots)
        if (lies_under(real, root))
            return;
    throw rcc_error(file, line,
                    what + " " + path + " lies outside the script's folder; name its folder with -I to allow it");
}

// Keywords are case-insensitive, as resource compilers have always read them.
bool is_keyword(const rcc_token& t, std::string_view kw)
{
    // The kind test keeps a quoted "END" from closing a block. The size test has to come before
    // std::equal, which reads kw.size() characters of the value, and it also stops a longer word
    // from matching by its beginning.
    if (t.kind != rcc_tok_kind::word || t.value.size() != kw.size())
        return false;
    return std::equal(kw.begin(), kw.end(), t.value.begin(), [](char a, char b) {
        // ASCII letters only and independent of the locale; lower case lies 32 above upper case,
        // so 'e' (101) becomes 'E' (69).
        auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        return up(a) == up(b);
    });
}

std::string describe(const rcc_token& t)
{
    switch (t.kind) {
    case rcc_tok_kind::end: return "end of file";
    case rcc_tok_kind::word: return "'" + t.value + "'";
    case rcc_tok_kind::number: return "number " + std::to_string(t.number);
    case rcc_tok_kind::text: return "text";
    case rcc_tok_kind::comma: return "','";
    case rcc_tok_kind::bar: return "'|'";
    }
    // Not reached for the kinds listed above; it gives the function a value to return on every
    // path.
    return "token";
}

[[noreturn]] void fail(const rcc_lexer& lx, const rcc_token& t, const std::string& message)
{
    // Uses the token's line, not lx.line, because a peek may already have moved the lexer to a
    // later line.
    throw rcc_error(lx.file, t.line, message);
}

[[noreturn]] void expected(const rcc_lexer& lx, const rcc_token& t, const std::string& what)
{
    fail(lx, t, "syntax error: expected " + what + ", found " + describe(t));
}

void expect_keyword(rcc_lexer& lx, std::string_view kw)
{
    rcc_token t = rcc_lexer_next(lx);
    if (!is_keyword(t, kw))
        expected(lx, t, std::string(kw));
}

std::int64_t expect_number(rcc_lexer& lx, std::int64_t lo, std::int64_t hi, const char* what)
{
    rcc_token t = rcc_lexer_next(lx);
    if (t.kind != rcc_tok_kind::number)
        expected(lx, t, what);
    // The comparison is made in 64 bits, before a caller narrows the result, so the callers' casts
    // cannot change a value. A control id of 40000 stops with "control id 40000 out of range
    // -32768 to 32767" instead of wrapping to -25536.
    if (t.number < lo || t.number > hi)
        fail(lx, t,
             std::string(what) + " " + std::to_string(t.number) + " out of range "
                 + std::to_string(lo) + " to " + std::to_string(hi));
    return t.number;
}

std::int16_t expect_int16(rcc_lexer& lx, const char* what)
{
    return static_cast<std::int16_t>(expect_number(lx, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max(), what));
}

std::string expect_text(rcc_lexer& lx, const char* what)
{
    rcc_token t = rcc_lexer_next(lx);
    if (t.kind != rcc_tok_kind::text)
        expected(lx, t, what);
    return std::move(t.value);
}

void expect_comma(rcc_lexer& lx)
{
    rcc_token t = rcc_lexer_next(lx);
    if (t.kind != rcc_tok_kind::comma)
        expected(lx, t, "','");
}

// Takes a comma if one is next and otherwise leaves the token for the caller. The result tells
// parse_control whether a style follows; parse_stringtable ignores it, since the comma there is
// optional.
bool skip_comma(rcc_lexer& lx)
{
    if (rcc_lexer_peek(lx).kind != rcc_tok_kind::comma)
        return false;
    rcc_lexer_next(lx);
    return true;
}

// The memory options of old scripts, which mean nothing to a program whose
// resources are linked in.
void skip_memory_options(rcc_lexer& lx)
{
    static constexpr std::array<std::string_view, 7> options = {
        "PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"};
    for (;;) {
        // Peeked rather than taken, because the first token that is no option belongs to the
        // statement. Options may come in any number and order, including none.
        const rcc_token& t = rcc_lexer_peek(lx);
        if (std::none_of(options.begin(), options.end(),
                         [&](std::string_view o) { return is_keyword(t, o); }))
            return;
        rcc_lexer_next(lx);
    }
}

struct rcc_style_name {
    std::string_view name;
    std::uint32_t bits;
};

// Names the program's windows act on map to their bits; the other names
// that scripts customarily carry describe what every window of the toolkit
// does anyway and map to nothing. Any other name is refused, so that a
// style the toolkit would silently ignore cannot slip in.
constexpr std::array<rcc_style_name, 19> style_names = {{
    {"WS_CAPTION", TK_RES_WS_CAPTION},
    {"WS_SYSMENU", TK_RES_WS_SYSMENU},
    {"WS_BORDER", TK_RES_WS_BORDER},
    {"WS_VSCROLL", TK_RES_WS_VSCROLL},
    {"WS_TABSTOP", TK_RES_WS_TABSTOP},
    {"DS_MODALFRAME", TK_RES_DS_MODALFRAME},
    {"LBS_EXTENDEDSEL", TK_RES_LBS_EXTENDEDSEL},
    {"LBS_MULTIPLESEL", TK_RES_LBS_MULTIPLESEL},
    {"LBS_NOTIFY", TK_RES_LBS_NOTIFY},
    {"LBS_STANDARD", TK_RES_LBS_NOTIFY | TK_RES_WS_VSCROLL | TK_RES_WS_BORDER},
    {"WS_POPUP", 0},
    {"WS_VISIBLE", 0},
    {"WS_CHILD", 0},
    {"WS_GROUP", 0},
    {"WS_OVERLAPPED", 0},
    {"WS_DLGFRAME", 0},
    {"DS_SETFONT", 0},
    {"LBS_HASSTRINGS", 0},
    {"LBS_NOINTEGRALHEIGHT", 0},
}};

// A style: NAME [| NAME ...].
std::uint32_t parse_style(rcc_lexer& lx)
{
    // Collects the bits of all the names: "WS_BORDER | WS_VISIBLE" gives TK_RES_WS_BORDER alone,
    // since WS_VISIBLE adds 0, while LBS_STANDARD sets three styles at once.
    std::uint32_t bits = 0;
    for (;;) {
        rcc_token t = rcc_lexer_next(lx);
        if (t.kind != rcc_tok_kind::word)
            expected(lx, t, "a style name");
        // Style names are compared exactly, unlike keywords, so "ws_border" is refused as unknown.
        auto it = std::find_if(style_names.begin(), style_names.end(),
                               [&](const rcc_style_name& s) { return s.name == t.value; });
        if (it == style_names.end())
            fail(lx, t, "unknown style name " + t.value);
        bits |= it->bits;
        // Only a bar continues the list. Whatever else follows stays in the lexer, so that
        // parse_dialog still sees its CAPTION or BEGIN.
        if (rcc_lexer_peek(lx).kind != rcc_tok_kind::bar)
            return bits;
        // Once the bar is taken, the loop demands another name, so a bar at the end of a style is
        // a syntax error.
        rcc_lexer_next(lx);
    }
}

// Works for any of the script's maps whose entries carry `where`. Each resource kind has its own
// map, so a menu and a dialog may share a number. It must run before emplace, which in a map with
// unique keys would quietly keep the first entry and drop the second.
template <typename Map>
void check_unique(const Map& map, typename Map::key_type id, const char* kind,
                  const rcc_lexer& lx, int line)
{
    // The message gives both places: the new definition's line in front, the first one's file and
    // line in brackets, which may lie in another script.
    auto it = map.find(id);
    if (it != map.end())
        throw rcc_error(lx.file, line,
                        std::string("duplicate ") + kind + " number " + std::to_string(id)
                            + " (first defined at " + it->second.where.file + ":"
                            + std::to_string(it->second.where.line) + ")");
}

// STRINGTABLE [options] BEGIN number[,] "text" ... END
void parse_stringtable(rcc_parse_state& st, rcc_lexer& lx)
{
    skip_memory_options(lx);
    expect_keyword(lx, "BEGIN");
    for (;;) {
        const rcc_token& t = rcc_lexer_peek(lx);
        if (is_keyword(t, "END")) {
            rcc_lexer_next(lx);
            return;
        }
        if (t.kind != rcc_tok_kind::number)
            expected(lx, t, "a string number or END");
        int line = t.line;
        auto id = static_cast<std::int32_t>(expect_number(
            lx, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
            "string number"));
        skip_comma(lx);
        const int text_line = rcc_lexer_peek(lx).line;
        std::string text = expect_text(lx, "the string's text");
        if (text.size() > TK_RES_STRING_MAX)
            throw rcc_error(lx.file, text_line,
                            "string " + std::to_string(id) + " is " + std::to_string(text.size())
                                + " bytes long; a string resource holds at most "
                                + std::to_string(TK_RES_STRING_MAX));
        check_unique(st.script.strings, id, "string", lx, line);
        st.script.strings.emplace(id, rcc_string{{lx.file, line}, std::move(text)});
    }
}

// After a MENUITEM's number or a POPUP's title: [,] GRAYED ...
std::uint16_t parse_menu_options(rcc_lexer& lx)
{
    std::uint16_t flags = 0;
    // Takes GRAYED with or without a comma before it, as often as it is repeated. After a comma it
    // is required, so a comma at the end of the line is reported as an unknown option.
    for (;;) {
        const rcc_token& t = rcc_lexer_peek(lx);
        if (t.kind == rcc_tok_kind::comma) {
            rcc_lexer_next(lx);
            rcc_token o = rcc_lexer_next(lx);
            if (!is_keyword(o, "GRAYED"))
                fail(lx, o, "unknown menu option " + describe(o));
            flags |= TK_RES_GRAYED;
        } else if (is_keyword(t, "GRAYED")) {
            rcc_lexer_next(lx);
            flags |= TK_RES_GRAYED;
        } else {
            return flags;
        }
    }
}

// id MENU [options] BEGIN POPUP "title" BEGIN MENUITEM ... END ... END
void parse_menu(rcc_parse_state& st, rcc_lexer& lx, std::int16_t id, int line)
{
    // Checked before the body is read, so a repeated menu number is reported ahead of any mistake
    // inside the second menu.
    check_unique(st.script.menus, id, "menu", lx, line);
    rcc_menu menu;
    menu.where = {lx.file, line};
    skip_memory_options(lx);
    expect_keyword(lx, "BEGIN");
    for (;;) {
        rcc_token t = rcc_lexer_next(lx);
        if (is_keyword(t, "END"))
            break;
        if (!is_keyword(t, "POPUP"))
            expected(lx, t, "POPUP or END");
        rcc_menu_item popup;
        popup.text = expect_text(lx, "the popup's title");
        popup.flags = parse_menu_options(lx);
        // Menus are stored as one flat list: a popup goes in first and its items follow with level
        // 1, up to the next popup. A "File" popup with "Open", a separator and "Exit" therefore
        // makes four entries, and their order is what ties items to their popup.
        menu.items.push_back(std::move(popup));
        expect_keyword(lx, "BEGIN");
        // The inner loop ends at the popup's own END; the outer one then expects another POPUP or
        // the END of the menu. Nesting stops at this one level.
        for (;;) {
            rcc_token m = rcc_lexer_next(lx);
            if (is_keyword(m, "END"))
                break;
            if (is_keyword(m, "POPUP"))
                fail(lx, m, "a POPUP inside a POPUP is not supported");
            if (!is_keyword(m, "MENUITEM"))
                expected(lx, m, "MENUITEM or END");
            rcc_menu_item item;
            item.level = 1;
            // A separator takes no text, number or options; apart from its level, the entry keeps
            // the defaults of rcc_menu_item.
            if (is_keyword(rcc_lexer_peek(lx), "SEPARATOR")) {
                rcc_lexer_next(lx);
            } else {
                item.text = expect_text(lx, "the item's text");
                expect_comma(lx);
                item.tag = expect_int16(lx, "command number");
                item.flags = parse_menu_options(lx);
            }
            menu.items.push_back(std::move(item));
        }
    }
    // Stored only once the closing END is read; an error before that throws, so no partial menu
    // gets into the script.
    st.script.menus.emplace(id, std::move(menu));
}

struct rcc_control_keyword {
    std::string_view name;
    tk_res_ctl_kind kind;
};

// These names are matched through is_keyword and so in either case, unlike the style names.
constexpr std::array<rcc_control_keyword, 6> control_keywords = {{
    {"LTEXT", tk_res_ctl_kind::ltext},
    {"CTEXT", tk_res_ctl_kind::ctext},
    {"RTEXT", tk_res_ctl_kind::rtext},
    {"PUSHBUTTON", tk_res_ctl_kind::pushbutton},
    {"DEFPUSHBUTTON", tk_res_ctl_kind::defpushbutton},
    {"LISTBOX", tk_res_ctl_kind::listbox},
}};

// KIND ["text",] id, x, y, cx, cy [, style]; a LISTBOX has no text.
rcc_control parse_control(rcc_lexer& lx, tk_res_ctl_kind kind)
{
    // The fields are read strictly in script order: `PUSHBUTTON "OK", 1, 10, 20, 50, 14` gives id
    // 1, x 10, y 20, width 50 and height 14.
    rcc_control c;
    c.kind = kind;
    // A LISTBOX goes straight to its id, so a text written there is refused with "expected control
    // id".
    if (kind != tk_res_ctl_kind::listbox) {
        c.text = expect_text(lx, "the control's text");
        expect_comma(lx);
    }
    // The full signed 16-bit range is allowed, so an id of -1 is accepted.
    c.id = expect_int16(lx, "control id");
    expect_comma(lx);
    c.x = expect_int16(lx, "x");
    expect_comma(lx);
    c.y = expect_int16(lx, "y");
    expect_comma(lx);
    c.cx = expect_int16(lx, "width");
    expect_comma(lx);
    c.cy = expect_int16(lx, "height");
    // The comma decides: without one the control ends after its height, with one at least one
    // style name must follow.
    if (skip_comma(lx))
        c.style = parse_style(lx);
    return c;
}

// id DIALOG [options] x, y, cx, cy  [STYLE ...] [CAPTION "..."] [FONT n, "face"]
// BEGIN controls END
void parse_dialog(rcc_parse_state& st, rcc_lexer& lx, std::int16_t id, int line)
{
    check_unique(st.script.dialogs, id, "dialog", lx, line);
    rcc_dialog d;
    d.where = {lx.file, line};
    skip_memory_options(lx);
    d.x = expect_int16(lx, "x");
    expect_comma(lx);
    d.y = expect_int16(lx, "y");
    expect_comma(lx);
    d.cx = expect_int16(lx, "width");
    expect_comma(lx);
    d.cy = expect_int16(lx, "height");
    // The clauses may come in any order and may be repeated, until BEGIN. Styles add up, while a
    // second CAPTION or FONT replaces the first.
    for (;;) {
        rcc_token t = rcc_lexer_next(lx);
        if (is_keyword(t, "BEGIN"))
            break;
        if (is_keyword(t, "STYLE")) {
            // Or-ed in rather than assigned, because a CAPTION ahead of STYLE has already set its
            // bit, which an assignment would lose.
            d.style |= parse_style(lx);
        } else if (is_keyword(t, "CAPTION")) {
            // As with every resource compiler, a caption brings its title bar.
            d.caption = expect_text(lx, "the caption's text");
            d.style |= TK_RES_WS_CAPTION;
        } else if (is_keyword(t, "FONT")) {
            d.font_size = expect_int16(lx, "font size");
            expect_comma(lx);
            d.font_face = expect_text(lx, "the font's face name");
        } else if (t.kind == rcc_tok_kind::word) {
            fail(lx, t, "unknown keyword " + t.value + " in DIALOG");
        } else {
            expected(lx, t, "STYLE, CAPTION, FONT or BEGIN");
        }
    }
    for (;;) {
        rcc_token t = rcc_lexer_next(lx);
        if (is_keyword(t, "END"))
            break;
        auto it = std::find_if(control_keywords.begin(), control_keywords.end(),
                               [&](const rcc_control_keyword& k) { return is_keyword(t, k.name); });
        // An unknown word is named as a bad control keyword. Other tokens get the "expected"
        // message, which includes the end of the file when END is missing.
        if (it == control_keywords.end()) {
            if (t.kind == rcc_tok_kind::word)
                fail(lx, t, "unknown control keyword " + t.value);
            expected(lx, t, "a control or END");
        }
        d.controls.push_back(parse_control(lx, it->kind));
    }
    st.script.dialogs.emplace(id, std::move(d));
}

// Reads four bytes, lowest first: 36 04 00 00 in hex gives 0x436, or 1078. Each byte is widened to
// unsigned before the shift, since a byte of 0x80 or more shifted by 24 would not fit in an int.
// There is no bounds check, so the caller must make sure that at + 3 lies inside b.
std::uint32_t read_le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8
           | static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The program draws these bytes as they are, so a file that is not a whole
// BMP must stop the build here rather than show garbage at run time.
void check_bmp(const rcc_lexer& lx, int line, const std::string& path,
               const std::vector<unsigned char>& b)
{
    // Throws, so each check below can rely on the ones before it having passed; their order
    // matters.
    auto bad = [&](const std::string& why) { throw rcc_error(lx.file, line, path + ": " + why); };
    constexpr std::size_t file_header = 14;
    constexpr std::size_t smallest_info = 12;
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M')
        bad("not a BMP file (no BM signature)");
    // At least 14 + 12 = 26 bytes, which covers the reads below at offsets 2, 10 and 14.
    if (b.size() < file_header + smallest_info)
        bad("too short for a BMP file (" + std::to_string(b.size()) + " bytes)");
    std::uint32_t declared = read_le32(b, 2);
    // The sizes must match exactly, so a file cut short and one with extra bytes at its end are
    // both refused.
    if (declared != b.size())
        bad("BMP header gives " + std::to_string(declared) + " bytes, the file has "
            + std::to_string(b.size()));
    std::uint32_t info = read_le32(b, file_header);
    // Written as a subtraction, which cannot wrap because the file has at least 26 bytes here; a
    // huge header size is thus simply too large.
    if (info < smallest_info || info > b.size() - file_header)
        bad("bad BMP info header size " + std::to_string(info));
    std::uint32_t bits_at = read_le32(b, 10);
    // The pixels may not start inside the headers: with an info header of 40 bytes the offset must
    // be at least 54.
    if (bits_at < file_header + info || bits_at > b.size())
        bad("BMP pixel data offset " + std::to_string(bits_at) + " outside the file");
}

// id BITMAP [options] "file.bmp", the path relative to this script.
void parse_bitmap(rcc_parse_state& st, rcc_lexer& lx, std::int32_t id, int line)
{
    skip_memory_options(lx);
    int name_line = rcc_lexer_peek(lx).line;
    std::string name = expect_text(lx, "the bitmap's file name");
    check_unique(st.script.bitmaps, id, "bitmap", lx, line);
    std::string path = (fs::path(lx.file).parent_path() / name).lexically_normal().string();
    check_file_name(st, lx.file, name_line, "the bitmap file", path);
    std::string why;
    const std::optional<std::string> read = rcc_read_file(path, RCC_BITMAP_MAX, why);
    if (!read)
        throw rcc_error(lx.file, name_line, "cannot read bitmap file " + path + ": " + why);
    std::vector<unsigned char> bytes(read->begin(), read->end());
    check_bmp(lx, name_line, path, bytes);
    // A 16-colour picture goes into the program run-length encoded, as the
    // platform stored its own, when that is smaller: the slides take a
    // third of their room or less.
    bytes = tkcore::bmp_rle4_encode(bytes.data(), bytes.size());
    st.script.inputs.push_back(path);
    st.script.bitmaps.emplace(id, rcc_bitmap{{lx.file, line}, path, std::move(bytes)});
}

// Declared ahead because parse_include and parse_file call each other.
void parse_file(rcc_parse_state& st, const std::string& path, const std::string& from_file,
                int from_line);

// rcinclude "path" and #include "path", relative to the including script.
void parse_include(rcc_parse_state& st, rcc_lexer& lx)
{
    int line = rcc_lexer_peek(lx).line;
    std::string name = expect_text(lx, "the included file's name in quotes");
    std::string path = (fs::path(lx.file).parent_path() / name).lexically_normal().string();
    check_file_name(st, lx.file, line, "the included script", path);
    parse_file(st, path, lx.file, line);
}

// #define NAME number: NAME reads as the number from here on. A header
// read twice defines its names again to the same numbers, which is no fault.
void parse_define(rcc_parse_state& st, rcc_lexer& lx)
{
    const rcc_token name = rcc_lexer_next(lx);
    const bool known = name.kind == rcc_tok_kind::number && !name.value.empty();
    if (!known && (name.kind != rcc_tok_kind::word || name.value[0] == '#'))
        expected(lx, name, "a name to define");
    const std::int64_t number = expect_number(lx, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max(), "defined number");
    if (known && name.number != number)
        fail(lx, name, name.value + " defined again as " + std::to_string(number) + ", was "
                           + std::to_string(name.number));
    st.names[name.value] = number;
}

void parse_file(rcc_parse_state& st, const std::string& path, const std::string& from_file,
                int from_line)
{
    rcc_lexer lx = rcc_lexer_open(path, from_file, from_line);
    lx.names = &st.names;
    std::error_code ec;
    fs::path key = fs::weakly_canonical(path, ec);
    if (ec)
        key = fs::path(path).lexically_normal();
    if (std::find(st.open_files.begin(), st.open_files.end(), key) != st.open_files.end())
        throw rcc_error(from_file, from_line, "include cycle: " + path + " is already being read");
    st.open_files.push_back(key);
    st.script.inputs.push_back(path);
    for (;;) {
        rcc_token t = rcc_lexer_next(lx);
        if (t.kind == rcc_tok_kind::end)
            break;
        if (is_keyword(t, "rcinclude") || is_keyword(t, "#include")) {
            parse_include(st, lx);
        } else if (is_keyword(t, "#define")) {
            parse_define(st, lx);
        } else if (is_keyword(t, "#pragma")) {
            expect_keyword(lx, "once"); // the header's names are kept however often it is read
        } else if (is_keyword(t, "STRINGTABLE")) {
            parse_stringtable(st, lx);
        } else if (t.kind == rcc_tok_kind::number) {
            rcc_token type = rcc_lexer_next(lx);
            if (is_keyword(type, "MENU")) {
                if (t.number < 0 || t.number > std::numeric_limits<std::int16_t>::max())
                    fail(lx, t, "menu number " + std::to_string(t.number) + " out of range");
                parse_menu(st, lx, static_cast<std::int16_t>(t.number), t.line);
            } else if (is_keyword(type, "DIALOG")) {
                if (t.number < 0 || t.number > std::numeric_limits<std::int16_t>::max())
                    fail(lx, t, "dialog number " + std::to_string(t.number) + " out of range");
                parse_dialog(st, lx, static_cast<std::int16_t>(t.number), t.line);
            } else if (is_keyword(type, "BITMAP")) {
                if (t.number < 0 || t.number > std::numeric_limits<std::int32_t>::max())
                    fail(lx, t, "bitmap number " + std::to_string(t.number) + " out of range");
                parse_bitmap(st, lx, static_cast<std::int32_t>(t.number), t.line);
            } else if (type.kind == rcc_tok_kind::word) {
                fail(lx, type, "unknown resource type " + type.value);
            } else {
                expected(lx, type, "a resource type");
            }
        } else if (t.kind == rcc_tok_kind::word) {
            fail(lx, t, "unknown keyword " + t.value);
        } else {
            expected(lx, t, "a resource statement");
        }
    }
    st.open_files.pop_back();
}

} // namespace

rcc_script rcc_parse(const std::string& path, const std::vector<std::string>& include_dirs)
{
    rcc_parse_state st;
    const fs::path folder = fs::path(path).parent_path();
    st.roots.push_back(real_path(folder.empty() ? fs::path(".") : folder));
    for (const std::string& dir : include_dirs)
        st.roots.push_back(real_path(dir));
    parse_file(st, path, "", 0);
    return std::move(st.script);
}
