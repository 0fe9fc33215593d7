/*
 * Turns a parsed script into two texts: the C++ source of the resource table and the dependency
 * list for the build. Each resource kind has a writer that appends its arrays to one shared output
 * string and appends nothing when the script has none of that kind. Arrays come before whatever
 * refers to them: a menu's items before the list of menus, and the four lists before the closing
 * table. Text, paths and bitmap bytes reach the source through one escaping routine. Nothing here
 * touches the disk; both results are returned as strings.
 */
#include "rcc_writer.h"

#include <cstdio>

namespace {

// Every byte that is not plain printable ASCII becomes a three-digit octal
// escape: an octal escape never takes more than three digits, so a digit
// that follows cannot be swallowed into it (as it would be after \x).
// '?' is escaped too, so that no "??x" reads as a trigraph to a compiler
// that warns about them.
void put_literal_byte(std::string& out, unsigned char c)
{
    if (c == '"' || c == '\\' || c == '?') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
    } else {
        // Room for the longest case: a backslash, three digits and the closing NUL. A newline,
        // byte 10, comes out as \012 and byte 255 as \377.
        char esc[5];
        std::snprintf(esc, sizeof esc, "\\%03o", static_cast<unsigned>(c));
        out += esc;
    }
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
        put_literal_byte(out, static_cast<unsigned char>(c));
    out += '"';
    return out;
}

// Pads to at least four digits but never cuts: 1 gives 0x0001, while 0x10000 keeps its five
// digits.
std::string hex(std::uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(v));
    return buf;
}

// The result is pasted after "tk_res_ctl_kind::" in the generated source, so each name must match
// its enumerator exactly. A new kind needs a case here, or it would be written as ltext.
const char* kind_name(tk_res_ctl_kind k)
{
    switch (k) {
    case tk_res_ctl_kind::ltext: return "ltext";
    case tk_res_ctl_kind::ctext: return "ctext";
    case tk_res_ctl_kind::rtext: return "rtext";
    case tk_res_ctl_kind::pushbutton: return "pushbutton";
    case tk_res_ctl_kind::defpushbutton: return "defpushbutton";
    case tk_res_ctl_kind::listbox: return "listbox";
    }
    return "ltext";
}

std::string n(long long v) { return std::to_string(v); }

void write_strings(std::string& out, const rcc_script& s)
{
    // C++ has no zero-length arrays, so an empty list is left out and the table carries nullptr
    // instead.
    if (s.strings.empty())
        return;
    out += "const tk_res_string rcc_strings[] = {\n";
    for (const auto& [id, str] : s.strings)
        out += "    {" + n(id) + ", " + quoted(str.text) + "},\n";
    out += "};\n\n";
}

void write_menus(std::string& out, const rcc_script& s)
{
    for (const auto& [id, menu] : s.menus) {
        // An empty menu gets no item array, but keeps its row in the list below with nullptr and a
        // count of 0.
        if (menu.items.empty())
            continue;
        out += "const tk_res_menu_item rcc_menu_" + n(id) + "[] = {\n";
        // A separator has no text and is written as nullptr, which keeps it distinct from an item
        // whose text is "".
        for (const rcc_menu_item& it : menu.items)
            out += "    {" + n(it.level) + ", " + (it.text ? quoted(*it.text) : "nullptr") + ", "
                   + n(it.tag) + ", " + hex(it.flags) + "},\n";
        out += "};\n\n";
    }
    if (s.menus.empty())
        return;
    out += "const tk_res_menu rcc_menus[] = {\n";
    for (const auto& [id, menu] : s.menus)
        out += "    {" + n(id) + ", "
               + (menu.items.empty() ? std::string("nullptr") : "rcc_menu_" + n(id)) + ", "
               + n(static_cast<long long>(menu.items.size())) + "},\n";
    out += "};\n\n";
}

void write_dialogs(std::string& out, const rcc_script& s)
{
    for (const auto& [id, d] : s.dialogs) {
        if (d.controls.empty())
            continue;
        out += "const tk_res_control rcc_dialog_" + n(id) + "[] = {\n";
        for (const rcc_control& c : d.controls)
            out += std::string("    {tk_res_ctl_kind::") + kind_name(c.kind) + ", "
                   + quoted(c.text) + ", " + n(c.id) + ", " + n(c.x) + ", " + n(c.y) + ", "
                   + n(c.cx) + ", " + n(c.cy) + ", " + hex(c.style) + "},\n";
        out += "};\n\n";
    }
    if (s.dialogs.empty())
        return;
    out += "const tk_res_dialog rcc_dialogs[] = {\n";
    // A dialog without a FONT statement gets nullptr for the face and 0 for the size; a missing
    // caption is written as "".
    for (const auto& [id, d] : s.dialogs)
        out += "    {" + n(id) + ", " + n(d.x) + ", " + n(d.y) + ", " + n(d.cx) + ", " + n(d.cy)
               + ", " + quoted(d.caption) + ", " + hex(d.style) + ", "
               + (d.font_face ? quoted(*d.font_face) : "nullptr") + ", " + n(d.font_size) + ", "
               + (d.controls.empty() ? std::string("nullptr") : "rcc_dialog_" + n(id)) + ", "
               + n(static_cast<long long>(d.controls.size())) + "},\n";
    out += "};\n\n";
}

// The bytes go out as string literals, 64 bytes a line, which compilers
// read far faster than a list of a million integer initialisers.
void write_bitmaps(std::string& out, const rcc_script& s)
{
    constexpr std::size_t bytes_per_line = 64;
    for (const auto& [id, b] : s.bitmaps) {
        // Quoted as a literal: no name can end the comment's line early or,
        // ending in a backslash, carry it on into the next.
        out += "// " + quoted(b.path) + "\n";
        // The literal adds a closing NUL to the array, so its sizeof is one more than the
        // picture's length; the list below therefore stores the count taken from the bytes.
        out += "const unsigned char rcc_bitmap_" + n(id) + "[] =";
        // Adjacent literals are joined by the compiler, so 100 bytes become one line of 64 and one
        // of 36 but a single array.
        for (std::size_t i = 0; i < b.bytes.size(); i += bytes_per_line) {
            out += "\n    \"";
            for (std::size_t j = i; j < b.bytes.size() && j < i + bytes_per_line; ++j)
                put_literal_byte(out, b.bytes[j]);
            out += '"';
        }
        out += ";\n\n";
    }
    if (s.bitmaps.empty())
        return;
    out += "const tk_res_bitmap rcc_bitmaps[] = {\n";
    for (const auto& [id, b] : s.bitmaps)
        out += "    {" + n(id) + ", rcc_bitmap_" + n(id) + ", "
               + n(static_cast<long long>(b.bytes.size())) + "},\n";
    out += "};\n\n";
}

// The emptiness test must agree with the one in the matching writer, since naming an array that
// was not written would break the generated source.
std::string table_field(bool empty, const char* array, std::size_t count)
{
    return std::string("    ") + (empty ? "nullptr" : array) + ", " + n(static_cast<long long>(count))
           + ",\n";
}

// Paths in a depfile: blanks escaped with a backslash, '$' doubled.
std::string dep_path(const std::string& p)
{
    std::string out;
    for (char c : p) {
        if (c == ' ' || c == '\\' || c == '#')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

} // namespace

std::string rcc_write_source(const rcc_script& s, const std::string& script_path)
{
    std::string out = "// Generated by rcc from " + quoted(script_path)
                      + "; edit the script, not this file.\n"
                        "#include \"toolkit/tk_resources.h\"\n\n"
                        "namespace {\n\n";
    write_strings(out, s);
    write_menus(out, s);
    write_dialogs(out, s);
    write_bitmaps(out, s);
    // A const object at namespace scope has internal linkage by default; the extern declaration
    // ahead of the definition lets other sources link to the table, while the arrays stay private
    // to the unnamed namespace.
    out += "} // namespace\n\n"
           "extern const tk_resource_table tav3demo_resources;\n"
           "const tk_resource_table tav3demo_resources = {\n";
    // The initialisers are positional, so this order must follow the order of the members in
    // tk_resource_table.
    out += table_field(s.strings.empty(), "rcc_strings", s.strings.size());
    out += table_field(s.menus.empty(), "rcc_menus", s.menus.size());
    out += table_field(s.dialogs.empty(), "rcc_dialogs", s.dialogs.size());
    out += table_field(s.bitmaps.empty(), "rcc_bitmaps", s.bitmaps.size());
    out += "};\n";
    return out;
}

std::string rcc_write_depfile(const rcc_script& s, const std::string& output_path)
{
    std::string out = dep_path(output_path) + ":";
    // Inputs stand in the order they were read, the main script first, each on its own continued
    // line. A script included twice is listed twice.
    for (const std::string& in : s.inputs)
        out += " \\\n  " + dep_path(in);
    out += "\n";
    return out;
}
