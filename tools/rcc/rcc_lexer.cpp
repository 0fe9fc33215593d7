/*
 * Turns the bytes of a resource script into tokens on demand, keeping its whole state in the
 * rcc_lexer the caller holds. Opening loads the entire script into memory; each scan then skips
 * blanks and comments and reads one token from the current position. A one-token buffer lets
 * callers peek before they consume. Names are resolved during the scan, so a definition must be in
 * the map before the token that uses it is peeked or read. Faults are thrown as rcc_error with the
 * script's path and a line.
 */
#include "rcc_lexer.h"

#include "rcc_error.h"
#include "rcc_input.h"

#include <charconv>

namespace {

// Plain ASCII ranges, so the result depends neither on the locale nor on whether char is signed:
// bytes from 0x80 up never belong to a word.
bool is_word_start(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_word_char(char c) { return is_word_start(c) || is_digit(c); }

// Takes an unsigned char so that both halves index the table from 0 to 15: 0xA3 gives digits[10]
// and digits[3], "0xA3".
std::string byte_hex(unsigned char b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Skips blanks and both kinds of comment; comments may hold any bytes.
void skip_space(rcc_lexer& lx)
{
    const std::string& s = lx.source;
    while (lx.pos < s.size()) {
        char c = s[lx.pos];
        if (c == '\n') {
            ++lx.line;
            ++lx.pos;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++lx.pos;
        } else if (c == '/' && lx.pos + 1 < s.size() && s[lx.pos + 1] == '/') {
            while (lx.pos < s.size() && s[lx.pos] != '\n')
                ++lx.pos;
        } else if (c == '/' && lx.pos + 1 < s.size() && s[lx.pos + 1] == '*') {
            // Kept because an unterminated comment runs to the end of the file; the message names
            // the line where it opened.
            int start = lx.line;
            lx.pos += 2;
            for (;;) {
                if (lx.pos + 1 >= s.size())
                    throw rcc_error(lx.file, start, "unterminated comment");
                if (s[lx.pos] == '*' && s[lx.pos + 1] == '/') {
                    lx.pos += 2;
                    break;
                }
                if (s[lx.pos] == '\n')
                    ++lx.line;
                ++lx.pos;
            }
        } else {
            return;
        }
    }
}

// Texts are in Windows-1252, the ANSI code page the program's strings were
// written in: one byte a character, so the 256-byte load buffers hold what
// they always held. Five bytes of the upper half name no character there.
bool ansi_undefined(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A script saved as UTF-8 would pass byte by byte as Windows-1252 and show
// "Â£" for "£": a lead byte followed by the continuation bytes it announces
// is taken for that mistake.
bool looks_like_utf8(const std::string& s, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    const std::size_t follow = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                               : lead >= 0xF0 && lead <= 0xF4                                   ? 3
                                                                                                 : 0;
    // at + follow is the index of the last continuation byte, so a sequence cut off by the end of
    // the source does not count.
    if (follow == 0 || at + follow >= s.size())
        return false;
    for (std::size_t i = 1; i <= follow; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[at + i]);
        // One byte outside 0x80 to 0xBF clears the suspicion: 0xE9 announces two continuation
        // bytes, but before a plain "t" (0x74) it stays a Windows-1252 letter.
        if (c < 0x80 || c > 0xBF)
            return false;
    }
    return true;
}

// A quoted text: "" stands for one quote; \" \\ \t \n are the escapes.
// Printable characters of Windows-1252 and tabs may appear.
std::string read_text(rcc_lexer& lx)
{
    const std::string& s = lx.source;
    std::string out;
    ++lx.pos; // opening quote
    for (;;) {
        // A text must close on its own line, so reading one never changes lx.line.
        if (lx.pos >= s.size() || s[lx.pos] == '\n')
            throw rcc_error(lx.file, lx.line, "unterminated text");
        unsigned char c = static_cast<unsigned char>(s[lx.pos]);
        if (c == '"') {
            // Looked at before the text is closed: the source "a""b" yields a"b as one token, not
            // two texts side by side.
            if (lx.pos + 1 < s.size() && s[lx.pos + 1] == '"') {
                out += '"';
                lx.pos += 2;
                continue;
            }
            ++lx.pos;
            return out;
        }
        if (c == '\\') {
            // A backslash as the last byte of the source reads as '\0', which no case accepts, so
            // it ends in the error below.
            char e = lx.pos + 1 < s.size() ? s[lx.pos + 1] : '\0';
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            default:
                // Bytes from 0x80 up are reported in hex and leave here first, since the
                // comparison with ' ' below would see them as negative where char is signed.
                if (static_cast<unsigned char>(e) >= 0x80)
                    throw rcc_error(lx.file, lx.line,
                                    "unknown escape \\ before byte " + byte_hex(static_cast<unsigned char>(e))
                                        + " in text");
                throw rcc_error(lx.file, lx.line,
                                std::string("unknown escape \\") + (e >= ' ' ? e : '?')
                                    + " in text");
            }
            lx.pos += 2;
            continue;
        }
        if (c >= 0x80 && ansi_undefined(c))
            throw rcc_error(lx.file, lx.line, "byte " + byte_hex(c) + " names no Windows-1252 character");
        if (c >= 0x80 && looks_like_utf8(s, lx.pos))
            throw rcc_error(lx.file, lx.line, "UTF-8 sequence at byte " + byte_hex(c)
                                                  + " in text: scripts are in Windows-1252");
        if (c < 0x20 && c != '\t')
            throw rcc_error(lx.file, lx.line, "control byte " + byte_hex(c) + " in text");
        if (c == 0x7F)
            throw rcc_error(lx.file, lx.line, "control byte " + byte_hex(c) + " in text");
        out += static_cast<char>(c);
        ++lx.pos;
    }
}

rcc_token scan(rcc_lexer& lx)
{
    skip_space(lx);
    rcc_token t;
    // Taken after the skipping, so it is the line of the token itself and not of the blanks or
    // comments before it.
    t.line = lx.line;
    const std::string& s = lx.source;
    if (lx.pos >= s.size()) {
        // The end of a file that closes with a newline is on its last line,
        // not on the empty one an editor never shows.
        if (!s.empty() && s.back() == '\n' && t.line > 1)
            --t.line;
        // The kind is still its default, end, and the position does not move, so further calls
        // return the end again.
        return t;
    }
    char c = s[lx.pos];
    if (c == ',' || c == '|') {
        t.kind = c == ',' ? rcc_tok_kind::comma : rcc_tok_kind::bar;
        ++lx.pos;
    } else if (c == '{' || c == '}') {
        t.kind = rcc_tok_kind::word;
        t.value = c == '{' ? "BEGIN" : "END";
        ++lx.pos;
    } else if (c == '"') {
        t.kind = rcc_tok_kind::text;
        // The "#" is accepted only directly before a word and stays part of it: "#define" is one
        // token, while "# define" is a syntax error.
        t.value = read_text(lx);
    } else if (is_word_start(c) || (c == '#' && lx.pos + 1 < s.size() && is_word_start(s[lx.pos + 1]))) {
        std::size_t start = lx.pos++;
        while (lx.pos < s.size() && is_word_char(s[lx.pos]))
            ++lx.pos;
        t.kind = rcc_tok_kind::word;
        t.value = s.substr(start, lx.pos - start);
        // On a match only the kind and number change; value keeps the spelling, so the caller can
        // still tell which name was written.
        if (lx.names != nullptr) {
            if (const auto it = lx.names->find(t.value); it != lx.names->end()) {
                t.kind = rcc_tok_kind::number;
                t.number = it->second;
            }
        }
    } else if (is_digit(c) || (c == '-' && lx.pos + 1 < s.size() && is_digit(s[lx.pos + 1]))) {
        std::size_t start = lx.pos++;
        while (lx.pos < s.size() && is_digit(s[lx.pos]))
            ++lx.pos;
        // Refuses "0x10" or "12ab" as a whole, rather than splitting it into a number and a word.
        if (lx.pos < s.size() && is_word_char(s[lx.pos]))
            throw rcc_error(lx.file, lx.line, "bad number (only decimal numbers are allowed)");
        const char* first = s.data() + start;
        const char* last = s.data() + lx.pos;
        // The minus sign is within the range handed over, so -5 is converted in one go; a value
        // that does not fit 64 signed bits sets ec.
        auto [end, ec] = std::from_chars(first, last, t.number);
        if (ec != std::errc() || end != last)
            throw rcc_error(lx.file, lx.line, "number out of range");
        t.kind = rcc_tok_kind::number;
    } else {
        unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80)
            throw rcc_error(lx.file, lx.line, "non-ASCII byte " + byte_hex(b) + " outside text");
        throw rcc_error(lx.file, lx.line,
                        std::string("syntax error at '") + (b >= ' ' && b < 0x7F ? c : '?') + "'");
    }
    return t;
}

} // namespace

rcc_lexer rcc_lexer_open(const std::string& path, const std::string& from_file, int from_line)
{
    std::string why;
    std::optional<std::string> text = rcc_read_file(path, RCC_SCRIPT_MAX, why);
    if (!text) {
        if (from_file.empty())
            throw rcc_error(path, 0, "cannot read the script: " + why);
        throw rcc_error(from_file, from_line, "cannot read included script " + path + ": " + why);
    }
    rcc_lexer lx;
    lx.file = path;
    lx.source = std::move(*text);
    return lx;
}

// Hands out the buffered token first, if there is one; it was scanned earlier, so names defined
// since then do not affect it.
rcc_token rcc_lexer_next(rcc_lexer& lx)
{
    if (lx.has_ahead) {
        lx.has_ahead = false;
        return std::move(lx.ahead);
    }
    return scan(lx);
}

// Repeated peeks return the same token without advancing. The reference points into the lexer, and
// the following rcc_lexer_next moves the token out of it, so copy what must outlast that call.
const rcc_token& rcc_lexer_peek(rcc_lexer& lx)
{
    if (!lx.has_ahead) {
        lx.ahead = scan(lx);
        // Set only after the scan succeeds, so a thrown error leaves no token marked as buffered.
        lx.has_ahead = true;
    }
    return lx.ahead;
}
