// The printers the machine knows, through the printer module that is
// loaded at their first use (printer_module.h), and aiming a record at one
// of them or at PDF files. Without the module the machine has no printer:
// jobs go into PDF files.
#include "toolkit/qt/print_parts.h"
#include "toolkit/tk_message.h"

#include <dlfcn.h>

namespace tkqt {

namespace {

const printer_calls* printer_module_load()
{
    void* module = dlopen(TAV3DEMO_PRINTER_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        tk_debug("no printers: %s", dlerror());
        return nullptr;
    }
    using entry = const printer_calls* (*)(int);
    const auto get = reinterpret_cast<entry>(dlsym(module, "tav3demo_printer_calls"));
    const printer_calls* calls = get != nullptr ? get(printer_calls_version) : nullptr;
    if (calls == nullptr)
        tk_debug("no printers: " TAV3DEMO_PRINTER_MODULE " is of another build");
    return calls;
}

} // namespace

const printer_calls* printers()
{
    static const printer_calls* const calls = printer_module_load();
    return calls;
}

void printer_handle::reset(printer* p)
{
    if (p_ != nullptr)
        printers()->close(p_);
    p_ = p;
}

QString print_default_printer()
{
    return printers() != nullptr ? printers()->default_name() : QString();
}

QList<printer_entry> print_printers()
{
    return printers() != nullptr ? printers()->list() : QList<printer_entry>();
}

bool print_printer_known(const QString& name)
{
    return printers() != nullptr && printers()->known(name);
}

void print_aim_at_pdf(tk_print_record& rec)
{
    rec.to_pdf = true;
    if (rec.printer) {
        // The paper and orientation carry over, as in Print setup's list.
        const QPageLayout layout = printers()->layout(rec.printer.get());
        rec.paper = layout.pageSize();
        rec.orientation = layout.orientation();
    }
    rec.printer.reset();
}

bool print_aim_at_printer(tk_print_record& rec, const QString& name)
{
    if (printers() == nullptr)
        return false;
    printer* p = printers()->open(name);
    if (p == nullptr)
        return false;
    rec.printer.reset(p);
    rec.to_pdf = false;
    return true;
}

QString print_printer_name(const tk_print_record& rec)
{
    return rec.printer ? printers()->name(rec.printer.get()) : QString();
}

QPageLayout print_layout(const tk_print_record& rec)
{
    if (rec.printer)
        return printers()->layout(rec.printer.get());
    return QPageLayout(rec.paper, rec.orientation, QMarginsF());
}

void print_set_page(tk_print_record& rec, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    if (rec.printer) {
        printers()->set_page(rec.printer.get(), paper, orientation);
    } else {
        rec.paper = paper;
        rec.orientation = orientation;
    }
}

} // namespace tkqt
