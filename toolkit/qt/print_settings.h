// What Print setup chose, kept from one run of the program to the next in
// the user's configuration folder.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

namespace tkqt {

struct print_choice {
    bool to_pdf = false;
    QString printer; // its name; empty for PDF files
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The choice an earlier run kept; nothing when none was kept or it cannot
// be read.
std::optional<print_choice> print_choice_read();
void print_choice_write(const print_choice& choice);

} // namespace tkqt
