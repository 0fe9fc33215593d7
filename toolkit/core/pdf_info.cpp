// The document information of a PDF file (title, author, subject, creator)
// added as an incremental update: a new information dictionary, a
// cross-reference section for it alone and a trailer that points back at
// the file's own. The pages stay as they were written, byte for byte.
#include "toolkit/core/pdf_info.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The number that follows `key` in `dict`, -1 when there is none.
long pdf_number_after(std::string_view dict, std::string_view key)
{
    std::size_t at = dict.find(key);
    if (at == std::string_view::npos)
        return -1;
    at += key.size();
    while (at < dict.size() && (dict[at] == ' ' || dict[at] == '\r' || dict[at] == '\n'))
        ++at;
    long value = 0;
    bool digits = false;
    for (; at < dict.size() && dict[at] >= '0' && dict[at] <= '9'; ++at) {
        if (value > 100000000L)
            return -1; // no file of ours comes near
        value = value * 10 + (dict[at] - '0');
        digits = true;
    }
    return digits ? value : -1;
}

// A PDF literal string: parentheses and backslashes escaped, bytes outside
// printable ASCII written as octal escapes.
void pdf_string(std::string& out, const char* text)
{
    out += '(';
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        if (u == '(' || u == ')' || u == '\\') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u < 0x20 || u > 0x7e) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", u);
            out += esc;
        } else {
            out += static_cast<char>(u);
        }
    }
    out += ')';
}

} // namespace

std::string tkcore::pdf_info_update(std::string_view pdf, const pdf_info& info)
{
    // The last trailer is the one in force; the cross-reference section it
    // closes starts where the last startxref says.
    const std::size_t trailer = pdf.rfind("trailer");
    const std::size_t startxref = pdf.rfind("startxref");
    if (trailer == std::string_view::npos || startxref == std::string_view::npos || startxref < trailer)
        return std::string();
    const std::string_view dict = pdf.substr(trailer, startxref - trailer);
    const long size = pdf_number_after(dict, "/Size");
    const long root = pdf_number_after(dict, "/Root");
    const long prev = pdf_number_after(pdf.substr(startxref), "startxref");
    if (size <= 0 || root <= 0 || prev < 0)
        return std::string();

    std::string out;
    if (!pdf.empty() && pdf.back() != '\n')
        out += '\n';
    const std::size_t object_at = pdf.size() + out.size();
    out += std::to_string(size) + " 0 obj\n<<\n/Title ";
    pdf_string(out, info.title);
    out += "\n/Author ";
    pdf_string(out, info.author);
    out += "\n/Subject ";
    pdf_string(out, info.subject);
    out += "\n/Creator ";
    pdf_string(out, info.creator);
    out += "\n/Producer ";
    pdf_string(out, info.producer);
    out += "\n>>\nendobj\n";

    const std::size_t xref_at = pdf.size() + out.size();
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", object_at);
    out += "xref\n" + std::to_string(size) + " 1\n" + entry;
    out += "trailer\n<<\n/Size " + std::to_string(size + 1) + "\n/Root " + std::to_string(root) + " 0 R\n/Info " +
           std::to_string(size) + " 0 R\n/Prev " + std::to_string(prev) + "\n>>\nstartxref\n" +
           std::to_string(xref_at) + "\n%%EOF\n";
    return out;
}
