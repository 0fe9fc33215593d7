// The document information of a PDF file, written after its pages: the
// platform's PDF writer names a title and a creator, no author or subject.
#pragma once

#include <string>
#include <string_view>

namespace tkcore {

struct pdf_info {
    const char* title;
    const char* author;
    const char* subject;
    const char* creator;
    const char* producer;
};

// What to append to the PDF file `pdf` so that `info` is its document
// information: an incremental update over the file's last trailer. Empty
// when the file has no trailer that can be read.
std::string pdf_info_update(std::string_view pdf, const pdf_info& info);

} // namespace tkcore
