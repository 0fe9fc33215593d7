// The printers the machine knows, and aiming a record's printer at one of
// them or at PDF files.
#include "toolkit/qt/print_parts.h"

#include <QList>

namespace tkqt {

QPrinterInfo print_default_printer()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty())
            info = all.first();
    }
    return info;
}

void print_aim_at_pdf(tk_print_record& rec)
{
    rec.to_pdf = true;
    rec.printer->setOutputFormat(QPrinter::PdfFormat);
}

void print_aim_at_printer(tk_print_record& rec, const QPrinterInfo& info)
{
    rec.to_pdf = false;
    rec.printer->setOutputFileName(QString());
    rec.printer->setOutputFormat(QPrinter::NativeFormat);
    rec.printer->setPrinterName(info.printerName());
}

QString print_printer_name(const tk_print_record& rec)
{
    return rec.printer->printerName();
}

} // namespace tkqt
