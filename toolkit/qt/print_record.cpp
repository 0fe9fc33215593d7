// The print record: where it prints (the default printer, or a PDF file in
// the user's documents folder when the machine has no printer), its paper
// and orientation, and what its latest job left to tell.
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/print_parts.h"
#include "toolkit/qt/print_settings.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"

#include <QPageSize>

#include <new>
#include <optional>
#include <utility>

namespace tkqt {

namespace {

// What an earlier run chose in Print setup. A printer that is gone leaves
// the default in its place, and the record says which one went.
void print_restore(tk_print_record& rec, const print_choice& kept)
{
    if (kept.to_pdf)
        print_aim_at_pdf(rec);
    else if (!print_printer_known(kept.printer) || !print_aim_at_printer(rec, kept.printer))
        rec.lost_printer = kept.printer.toUtf8().toStdString();
    print_set_page(rec, QPageSize(kept.paper), kept.orientation);
}

} // namespace

bool print_fail(tk_print_record& rec, const QString& why)
{
    // The first reason is the one that counts.
    if (!rec.job_failed)
        rec.failure = why.toStdString();
    rec.job_failed = true;
    tk_set_last_error(TK_ERR_INVALID_OP);
    return false;
}

void print_choose(tk_print_record& rec)
{
    if (rec.chosen)
        return;
    rec.chosen = true;
    const QString name = print_default_printer();
    if (name.isEmpty() || !print_aim_at_printer(rec, name))
        print_aim_at_pdf(rec);
    if (const std::optional<print_choice> kept = print_choice_read())
        print_restore(rec, *kept);
}

} // namespace tkqt

tk_print_record* tk_print_record_create(std::int32_t* size_out)
{
    auto* rec = new (std::nothrow) tk_print_record;
    if (rec == nullptr) {
        tk_set_last_error(TK_ERR_NO_MEMORY);
        return nullptr;
    }
    if (size_out != nullptr)
        *size_out = static_cast<std::int32_t>(sizeof(tk_print_record));
    return rec;
}

void tk_print_record_free(tk_print_record* rec)
{
    if (rec == nullptr)
        return;
    if (rec->window != NULL_WIN)
        tk_print_window_close(rec->window);
    tkcore::print_file_discard(rec->file);
    delete rec;
}

const char* tk_print_record_file(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    tkqt::print_choose(*rec);
    return rec->to_pdf ? rec->pdf_file.c_str() : nullptr;
}

const char* tk_print_record_printer(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    tkqt::print_choose(*rec);
    if (rec->to_pdf)
        return nullptr;
    rec->printer_name = tkqt::bytes_of(tkqt::print_printer_name(*rec)).toStdString();
    return rec->printer_name.c_str();
}

void tk_print_record_hide_paths(tk_print_record* rec, bool hidden)
{
    if (rec == nullptr) {
        tkqt::refuse();
        return;
    }
    rec->paths_hidden = hidden;
}

const char* tk_print_record_failure(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    return rec->failure.c_str();
}

bool tk_print_record_defaults(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse();
    if (rec->window != NULL_WIN) {
        tk_set_last_error(TK_ERR_INVALID_OP);
        return false;
    }
    // Chosen again at the next use, as for a new record.
    rec->chosen = false;
    rec->printer.reset();
    rec->to_pdf = false;
    rec->paper = QPageSize(QPageSize::A4);
    rec->orientation = QPageLayout::Portrait;
    return true;
}

void tk_print_record_remember(tk_print_record* rec, bool remember)
{
    if (rec == nullptr)
        return (void)tkqt::refuse();
    rec->remember = remember;
}

const char* tk_print_record_lost_printer(tk_print_record* rec)
{
    if (rec == nullptr)
        return tkqt::refuse(), nullptr;
    tkqt::print_choose(*rec);
    rec->lost_shown = std::exchange(rec->lost_printer, std::string());
    return rec->lost_shown.c_str();
}
