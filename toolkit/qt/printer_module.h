// The printers live in a module of their own, libtav3demo_printers.so,
// which the backend loads when printing is first used: Qt's print support
// and the print system's client it brings take a third of a megabyte to
// map and relocate, and a show that never prints has no use for them. PDF
// files are written with QtGui alone (print_pdf.cpp).
//
// The module and the program are built together from this header; the
// program finds the module by its run path, beside the program in the build
// tree and in lib/tav3demo of the installed prefix.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPaintDevice;

#define TAV3DEMO_PRINTER_MODULE "libtav3demo_printers.so"

namespace tkqt {

struct printer_entry {
    QString name;
    QString description; // may be empty
};

// A printer of the module, aimed at one queue of the print system.
struct printer;

// What the module provides, in one table. A module of another build that
// does not know `version` hands out no table.
struct printer_calls {
    // The default printer, else the first one; empty when there is none.
    QString (*default_name)();
    QList<printer_entry> (*list)();
    bool (*known)(const QString& name);
    // A printer on the queue `name`, its paper and orientation the queue's;
    // null when out of memory.
    printer* (*open)(const QString& name);
    void (*close)(printer* p);
    QString (*name)(const printer* p);
    QPageLayout (*layout)(const printer* p);
    void (*set_page)(printer* p, const QPageSize& paper, QPageLayout::Orientation orientation);
    // Readies the printer for a job, its pixels counted from the sheet's
    // corner at `dpi`; the device to paint the job's pages on.
    QPaintDevice* (*start)(printer* p, const QString& doc_name, const QString& creator, int dpi);
    bool (*new_page)(printer* p);
    // The print system refused the job that was just ended.
    bool (*refused)(const printer* p);
};

inline constexpr int printer_calls_version = 1;

} // namespace tkqt

extern "C" const tkqt::printer_calls* tav3demo_printer_calls(int version);
