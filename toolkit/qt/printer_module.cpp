// The printer module (printer_module.h): the printers of the print system
// through Qt's print support.
#include "toolkit/qt/printer_module.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <new>

// Wraps QPrinter and QPrinterInfo in plain functions, handed out as one table by a single exported
// entry. printer_open makes a printer that the caller owns until printer_close. In between,
// printer_set_page chooses the sheet, printer_start must come before painting, and printer_refused
// is asked after the job has ended. The functions that take a printer expect a non-null one.
struct tkqt::printer {
    QPrinter qt{QPrinter::HighResolution};
};

namespace {

using tkqt::printer;

QString printer_default_name()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty())
            info = all.first();
    }
    // A null info has an empty name, which tells the caller that there is no printer.
    return info.printerName();
}

QList<tkqt::printer_entry> printer_list()
{
    QList<tkqt::printer_entry> entries;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        entries.append(tkqt::printer_entry{info.printerName(), info.description()});
    return entries;
}

bool printer_known(const QString& name)
{
    return !QPrinterInfo::printerInfo(name).isNull();
}

printer* printer_open(const QString& name)
{
    auto* p = new (std::nothrow) printer;
    if (p == nullptr)
        return nullptr;
    p->qt.setOutputFileName(QString());
    // Native format sends jobs to the print system and not into a file.
    p->qt.setOutputFormat(QPrinter::NativeFormat);
    p->qt.setPrinterName(QPrinterInfo::printerInfo(name).printerName());
    return p;
}

void printer_close(printer* p)
{
    delete p;
}

QString printer_name(const printer* p)
{
    return p->qt.printerName();
}

QPageLayout printer_layout(const printer* p)
{
    return p->qt.pageLayout();
}

void printer_set_page(printer* p, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    p->qt.setPageSize(paper);
    p->qt.setPageOrientation(orientation);
}

QPaintDevice* printer_start(printer* p, const QString& doc_name, const QString& creator, int dpi)
{
    p->qt.setDocName(doc_name);
    p->qt.setCreator(creator);
    p->qt.setFullPage(true);
    p->qt.setResolution(dpi);
    // The device is part of p, so it must not be deleted by the caller or used after
    // printer_close.
    return &p->qt;
}

bool printer_new_page(printer* p)
{
    return p->qt.newPage();
}

bool printer_refused(const printer* p)
{
    return p->qt.printerState() == QPrinter::Error;
}

// The entries are matched to the fields of printer_calls by position, so their order must follow
// the struct.
const tkqt::printer_calls calls = {
    printer_default_name, printer_list,     printer_known, printer_open,     printer_close,   printer_name,
    printer_layout,       printer_set_page, printer_start, printer_new_page, printer_refused,
};

} // namespace

// The program finds this entry by its name with dlsym, so it needs C linkage and default
// visibility. A version other than this build's gets null, and the program then goes on without
// printers.
extern "C" __attribute__((visibility("default"))) const tkqt::printer_calls* tav3demo_printer_calls(int version)
{
    return version == tkqt::printer_calls_version ? &calls : nullptr;
}
