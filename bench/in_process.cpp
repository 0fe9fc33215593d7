// The measures taken inside one process: the program's task window on the
// platform the run names and, beside it, the plain-Qt anchor's window. Each
// measure runs in turn with its anchor, pair after pair; every run ends when
// the window has been painted (the pending events handled, as the event loop
// would). The program is driven through its own calls, the ones its buttons
// and menus make.
#include "app/documents.h"
#include "app/handout.h"
#include "app/main_buttons.h"
#include "app/printing.h"
#include "app/probes.h"
#include "app/slides.h"
#include "app/task.h"
#include "bench/bench.h"
#include "bench/measure.h"
#include "bench/plain_qt.h"
#include "toolbar/toolbar.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_print.h"
#include "toolkit/tk_testing.h"
#include "toolkit/tk_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

// The untimed calls between measures matter as much as the timed ones: without them, events left
// by a close or a new window would be handled inside the next measure.
void settle() { tk_test_process_events(); }

// The ratio is the median of the pairs' own ratios, so it need not equal the first median divided
// by the second.
void row(const std::string& measure, const std::string& anchor, const bench_pairs& p, const std::string& goal)
{
    bench_print(bench_row{measure, anchor, "ms", bench_median(p.ours), bench_median(p.anchor),
                          bench_median_ratio(p), goal});
}

// Indexed by document number, so the order has to follow doc_entry_get. A name missing at the end
// would still compile and leave a null pointer, which document_opens then hands to std::string.
const std::array<const char*, DOC_COUNT> doc_names = {
    "information", "questions", "Network Systems Review", "second review", "third review", "fourth review"};

QStringList doc_lines(int doc)
{
    const doc_entry& e = doc_entry_get(doc);
    QStringList lines;
    char buf[256];
    // The upper bound is inclusive: line_count is the offset of the last line, not the number of
    // lines. With first_string 100 and line_count 2 the strings 100, 101 and 102 are read, three
    // lines.
    for (int j = e.first_string; j <= e.first_string + e.line_count; ++j)
        lines << QString::fromLatin1(tk_string_load(j, buf, sizeof buf));
    return lines;
}

// Expects the document to be closed, since doc_toggle works both ways. Settling here puts the
// painting into the time of a caller that times this call.
win_id doc_open(int doc)
{
    doc_toggle(-1, doc_names[static_cast<std::size_t>(doc)], doc);
    settle();
    return doc_entry_get(doc).window;
}

void doc_close(int doc)
{
    // Toggling a document that is not open would open it, so the entry's window is checked first.
    if (doc_entry_get(doc).window != NULL_WIN)
        doc_toggle(-1, doc_names[static_cast<std::size_t>(doc)], doc);
    settle();
}

rect client_of(win_id win)
{
    rect r{};
    tk_win_client_rect(win, &r);
    return r;
}

// One step through each of the fourteen slides, every one drawn and painted.
// Every slide stepped to `rounds` times, each step of the program paired
// with the plain-Qt window showing the same slide.
bench_pairs step_pairs(int rounds)
{
    bench_pairs p;
    char line[256];
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < SLIDE_COUNT; ++i) {
            p.ours.push_back(bench_time_ms([] {
                slide_next();
                settle();
            }));
            const int index = slide_index_get();
            QString text = QString::fromLatin1(tk_string_load(500 + 2 * index, line, sizeof line));
            text += QLatin1Char('\n') + QString::fromLatin1(tk_string_load(501 + 2 * index, line, sizeof line));
            p.anchor.push_back(bench_time_ms([&] {
                plain_slide(index, text);
                settle();
            }));
        }
    return p;
}

void slide_steps(int rounds)
{
    const bench_pairs p = step_pairs(rounds);
    row("one slide step, drawn and painted (all fourteen slides)", "QLabel picture and caption set", p, "< 1.67 ms");
    bench_print(bench_row{"slowest slide step of a round", "slowest QLabel step", "ms",
                          *std::max_element(p.ours.begin(), p.ours.end()),
                          *std::max_element(p.anchor.begin(), p.anchor.end()),
                          *std::max_element(p.ours.begin(), p.ours.end()) / *std::max_element(p.anchor.begin(), p.anchor.end()),
                          "<= 1.1"});
}

void document_opens(int runs)
{
    for (int doc = 0; doc < DOC_COUNT; ++doc) {
        const QString text = doc_lines(doc).join(QLatin1Char('\n'));
        bench_pairs p;
        for (int i = 0; i < runs; ++i) {
            win_id win = NULL_WIN;
            p.ours.push_back(bench_time_ms([&] { win = doc_open(doc); }));
            // The anchor's frame is the program's: sized to the program's
            // client, its text would show fewer lines than the program's.
            rect frame{};
            tk_win_outer_rect(win, &frame);
            doc_close(doc);
            QMdiSubWindow* sub = nullptr;
            p.anchor.push_back(bench_time_ms([&] {
                sub = plain_doc_window_open(text, frame.right - frame.left, frame.bottom - frame.top);
                settle();
            }));
            plain_doc_close(sub);
            settle();
        }
        // The goal holds from 300 lines on; below, the window, not the text, is the work.
        const int lines = doc_entry_get(doc).line_count + 1;
        row("opening the " + std::string(doc_names[static_cast<std::size_t>(doc)]) + " (" + std::to_string(lines) +
                " lines) until painted",
            "a QMdiSubWindow with the same toolbar and bar, setPlainText", p, lines >= 300 ? "<= 1.3" : "");
    }
}

// A document of `count` lines of the review's lengths. Repeated, they are
// the review's lines over and over, whose identical lines a measurement
// may size once for all; distinct, each line starts with its own number in
// place of its first characters, as no two lines of a real text agree.
QStringList long_lines(int count, bool distinct)
{
    const QStringList review = doc_lines(DOC_FIRST_REVIEW);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line = review[i % review.size()];
        if (distinct) {
            const QString number = QString::number(i + 1) + QLatin1Char(' ');
            line = number + line.mid(std::min(number.size(), line.size()));
        }
        lines << line;
    }
    return lines;
}

// Hands the lines to long_doc_eh, whose fixed signature has no room for them. It points at a local
// of long_documents, so it is valid only during the pass that set it and must be set before a
// window with that handler is created.
const QStringList* fill_lines = nullptr;

// The window and text of a program's document.
constexpr std::uint32_t long_doc_flags = WSF_SIZE | WSF_CLOSE | WSF_TITLE | WSF_NO_MENUBAR;
constexpr std::uint32_t long_doc_text = TE_READONLY | TE_NO_WRAP | TE_BORDER | TE_TRANSPARENT | TE_SELECTABLE;

// Builds the read-only text over the whole client area at E_CREATE and keeps its id as the
// window's data. Each event, creation included, then goes on to the toolkit's text handling.
std::int32_t long_doc_eh(win_id win, event* ev)
{
    if (ev->type == E_CREATE) {
        rect client{};
        tk_win_client_rect(win, &client);
        const font_desc font = tk_font_make(DOC_FONT_FAMILY, DOC_FONT_STYLE, DOC_FONT_SIZE);
        const te_id te = tk_te_create(win, &client, long_doc_text, &font, 0, 0);
        tk_win_set_data(win, te);
        // The appends stand between suspend and resume as one batch; a way out of the loop that
        // skipped the resume would leave the text suspended.
        tk_te_suspend(te);
        for (const QString& l : *fill_lines)
            tk_te_append(te, l.toLatin1().constData());
        tk_te_resume(te);
    }
    tk_te_process_event(win, ev);
    return 0;
}

void long_documents(int runs, bool distinct)
{
    for (int count : {300, 3000, 30000}) {
        const QStringList lines = long_lines(count, distinct);
        const QString text = lines.join(QLatin1Char('\n'));
        fill_lines = &lines;
        // Where the program puts its first document window.
        const rect task = client_of(tk_task_window());
        const rect place{70, 10, static_cast<std::int16_t>(task.bottom - 50), static_cast<std::int16_t>(task.right - 10)};
        bench_pairs p;
        const int n = count >= 30000 ? std::max(3, runs / 4) : runs;
        for (int i = 0; i < n; ++i) {
            win_id win = NULL_WIN;
            p.ours.push_back(bench_time_ms([&] {
                win = tk_win_create(W_DOC, &place, "long", 0, tk_task_window(), long_doc_flags, -1, long_doc_eh, 0);
                settle();
            }));
            tk_win_destroy(win);
            settle();
            QMdiSubWindow* sub = nullptr;
            p.anchor.push_back(bench_time_ms([&] {
                sub = plain_doc_open(text, place.right - place.left, place.bottom - place.top);
                settle();
            }));
            plain_doc_close(sub);
            settle();
        }
        if (distinct)
            row("opening " + std::to_string(count) + " distinct lines until painted",
                "setPlainText in a QMdiSubWindow", p, "<= 1.2");
        else
            row("opening " + std::to_string(count) + " lines, the review repeated, until painted",
                "setPlainText in a QMdiSubWindow", p, "");
    }
}

// Font change and resize relayout on the longest document.
void font_and_resize(int runs)
{
    const int doc = DOC_FIRST_REVIEW;
    const win_id win = doc_open(doc);
    const rect c = client_of(win);
    QMdiSubWindow* sub = plain_doc_open(doc_lines(doc).join(QLatin1Char('\n')), c.right, c.bottom);
    settle();
    const win_id sizes = toolbar_get_ctl_window(doc_entry_get(doc).toolbar_win, DOC_LIST_SIZE);
    bench_pairs font, resize;
    for (int i = 0; i < runs; ++i) {
        const int pos = i % 2 == 0 ? 1 : 0; // 12 points, then back to 10
        font.ours.push_back(bench_time_ms([&] {
            tk_list_select(sizes, pos, true);
            doc_font_change(win, DOC_LIST_SIZE);
            settle();
        }));
        font.anchor.push_back(bench_time_ms([&] {
            plain_doc_font(sub, pos == 1 ? 12 : 10);
            settle();
        }));
        const std::int16_t w = static_cast<std::int16_t>(i % 2 == 0 ? 400 : 560);
        const std::int16_t h = static_cast<std::int16_t>(i % 2 == 0 ? 260 : 330);
        resize.ours.push_back(bench_time_ms([&] { tk_test_resize(win, w, h); }));
        resize.anchor.push_back(bench_time_ms([&] {
            plain_doc_resize(sub, w, h);
            settle();
        }));
    }
    row("font change of the longest document", "QPlainTextEdit::setFont", font, "<= 1.0");
    row("resize relayout of the longest document", "QMdiSubWindow resized", resize, "<= 1.1");
    plain_doc_close(sub);
    doc_close(doc);
}

// A find of a word far down the 30,000-line document of distinct lines,
// from its start, and a wrap toggle of the longest review.
void find_and_wrap(int runs)
{
    const QStringList lines = long_lines(30000, true);
    fill_lines = &lines;
    const rect task = client_of(tk_task_window());
    const rect place{70, 10, static_cast<std::int16_t>(task.bottom - 50), static_cast<std::int16_t>(task.right - 10)};
    const win_id win = tk_win_create(W_DOC, &place, "long", 0, tk_task_window(), long_doc_flags, -1, long_doc_eh, 0);
    QMdiSubWindow* sub = plain_doc_open(lines.join(QLatin1Char('\n')), place.right - place.left, place.bottom - place.top);
    settle();
    const te_id te = static_cast<te_id>(tk_win_get_data(win));
    // Its line's own number: one place, nine tenths of the way down.
    const QString word = QStringLiteral("27001 ");
    bench_pairs find;
    for (int i = 0; i < runs; ++i) {
        tk_te_home(te);
        settle();
        find.ours.push_back(bench_time_ms([&] {
            tk_te_find(te, word.toLatin1().constData(), true, true);
            settle();
        }));
        find.anchor.push_back(bench_time_ms([&] {
            plain_doc_find(sub, word);
            settle();
        }));
    }
    row("find of a word in 30000 distinct lines, shown", "QPlainTextEdit::find", find, "<= 1.5");
    tk_win_destroy(win);
    plain_doc_close(sub);
    settle();

    const int doc = DOC_FIRST_REVIEW;
    const win_id review = doc_open(doc);
    const rect c = client_of(review);
    QMdiSubWindow* plain = plain_doc_open(doc_lines(doc).join(QLatin1Char('\n')), c.right, c.bottom);
    settle();
    bench_pairs wrap;
    for (int i = 0; i < runs * 2; ++i) {
        const bool on = i % 2 == 0;
        wrap.ours.push_back(bench_time_ms([&] {
            doc_wrap(review, on);
            settle();
        }));
        wrap.anchor.push_back(bench_time_ms([&] {
            plain_doc_wrap(plain, on);
            settle();
        }));
    }
    row("wrap toggle of the longest document", "QPlainTextEdit::setLineWrapMode", wrap, "<= 1.5");
    plain_doc_close(plain);
    doc_close(doc);
}

void printing(int runs, const QString& folder)
{
    const int doc = DOC_FIRST_REVIEW;
    const win_id win = doc_open(doc);
    const QStringList lines = doc_lines(doc);
    bench_pairs p, size;
    for (int i = 0; i < runs; ++i) {
        p.ours.push_back(bench_time_ms([&] {
            doc_print(win);
            settle();
        }));
        const char* file = tk_print_record_file(print_record_get());
        size.ours.push_back(file != nullptr ? static_cast<double>(QFileInfo(QString::fromLocal8Bit(file)).size()) / 1024 : 0);
        if (file != nullptr)
            QFile::remove(QString::fromLocal8Bit(file));
        const QString plain = folder + QStringLiteral("/plain.pdf");
        qint64 bytes = 0;
        p.anchor.push_back(bench_time_ms([&] { bytes = plain_print(lines, plain, TK_PRINT_DPI); }));
        size.anchor.push_back(static_cast<double>(bytes) / 1024);
        QFile::remove(plain);
    }
    row("printing the longest document to PDF", "QPdfWriter, drawText, same resolution", p, "");
    bench_print(bench_row{"PDF file of the longest document", "QPdfWriter, drawText, same resolution", "KiB",
                          bench_median(size.ours), bench_median(size.anchor), bench_median_ratio(size), ""});
    doc_close(doc);
}

// The handout's pages for the anchor: the same pictures and texts on the
// same pages, header and footer included.
QList<plain_handout_page> handout_pages()
{
    const auto text = [](int id) {
        char buf[256] = "";
        tk_string_load(id, buf, sizeof buf);
        return QString::fromLatin1(buf);
    };
    const int count = handout_page_count(HANDOUT_TWO);
    QList<plain_handout_page> pages;
    for (int n = 0; n < count; ++n) {
        plain_handout_page page;
        page.texts << text(HANDOUT_TITLE_STRING) + QStringLiteral("  ") + text(PRINT_PRODUCT_STRING);
        QList<int> slides;
        if (n == 0)
            slides = {0};
        else if (n + 1 == count)
            slides = {SLIDE_COUNT - 1};
        else
            slides = {1 + 2 * (n - 1), 2 + 2 * (n - 1)};
        for (int s : slides) {
            page.slides << s;
            page.texts << QStringLiteral("Slide %1 of %2").arg(s + 1).arg(SLIDE_COUNT);
            for (int i = 0; i < 2; ++i)
                page.texts << text(CAPTION_FIRST_STRING + 2 * s + i);
        }
        if (n == 0)
            page.texts << text(HANDOUT_TAGLINE_STRING);
        if (n + 1 == count)
            for (int i = 0; i < HANDOUT_CONTACT_LINES; ++i)
                page.texts << text(HANDOUT_CONTACT_FIRST + i);
        page.texts << text(PRINT_VENDOR_STRING) + QStringLiteral("  ") + text(PRINT_PHONE_STRING) +
                          QStringLiteral("  Page %1 of %2").arg(n + 1).arg(count);
        pages << page;
    }
    return pages;
}

void handout_printing(int runs, const QString& folder)
{
    const QList<plain_handout_page> pages = handout_pages();
    bench_pairs p, size;
    for (int i = 0; i < runs; ++i) {
        p.ours.push_back(bench_time_ms([&] {
            handout_print(HANDOUT_TWO);
            settle();
        }));
        const char* file = tk_print_record_file(print_record_get());
        size.ours.push_back(file != nullptr ? static_cast<double>(QFileInfo(QString::fromLocal8Bit(file)).size()) / 1024 : 0);
        if (file != nullptr)
            QFile::remove(QString::fromLocal8Bit(file));
        const QString plain = folder + QStringLiteral("/plain-handout.pdf");
        qint64 bytes = 0;
        p.anchor.push_back(bench_time_ms([&] { bytes = plain_print_handout(pages, plain, TK_PRINT_DPI); }));
        size.anchor.push_back(static_cast<double>(bytes) / 1024);
        QFile::remove(plain);
    }
    row("printing the show's handout to PDF (two slides a page)", "QPdfWriter, the same images and texts", p,
        "<= 1.5");
    bench_print(bench_row{"PDF file of the show's handout", "QPdfWriter, the same images and texts", "KiB",
                          bench_median(size.ours), bench_median(size.anchor), bench_median_ratio(size), "<= 1.2"});
}

// Tile and Cascade of the six documents against QMdiArea's of six windows
// like the program's: the same toolbar (two buttons, two lists) above the
// text, which each arrangement moves and paints too.
void arrangements(int runs)
{
    std::array<QMdiSubWindow*, DOC_COUNT> subs{};
    for (int doc = 0; doc < DOC_COUNT; ++doc) {
        const win_id win = doc_open(doc);
        const rect c = client_of(win);
        subs[static_cast<std::size_t>(doc)] =
            plain_doc_window_open(doc_lines(doc).join(QLatin1Char('\n')), c.right, c.bottom);
    }
    settle();
    // Taken in turn, so that each one moves every window.
    struct arrangement {
        const char* measure;
        const char* anchor;
        std::int16_t command;
        void (*plain)();
        bench_pairs pairs;
    };
    std::array<arrangement, 2> kinds = {{
        {"Tile of six documents", "QMdiArea::tileSubWindows of six with the toolbar", CMD_TILE, plain_tile, {}},
        {"Cascade of six documents", "QMdiArea::cascadeSubWindows of six with the toolbar", CMD_CASCADE, plain_cascade,
         {}},
    }};
    for (int i = 0; i < runs; ++i)
        for (arrangement& a : kinds) {
            a.pairs.ours.push_back(bench_time_ms([&] {
                menu_command(tk_task_window(), a.command);
                settle();
            }));
            a.pairs.anchor.push_back(bench_time_ms([&] {
                a.plain();
                settle();
            }));
        }
    for (const arrangement& a : kinds)
        row(a.measure, a.anchor, a.pairs, a.command == CMD_CASCADE ? "<= 1.0" : "");
    for (int doc = 0; doc < DOC_COUNT; ++doc) {
        plain_doc_close(subs[static_cast<std::size_t>(doc)]);
        doc_close(doc);
    }
}

double resident_mib()
{
    // The first two fields of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 2560 resident pages make 10 MiB. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every document opened and closed again, over and over, each cycle paired
// with a plain-Qt cycle of six document windows, so that the load of the
// machine, which drifts over a long run, falls out of the ratio: the ratio
// late in the run against the one at cycle 10 shows whether anything grows.
void document_cycles(int cycles)
{
    std::vector<QString> texts;
    for (int doc = 0; doc < DOC_COUNT; ++doc)
        texts.push_back(doc_lines(doc).join(QLatin1Char('\n')));
    // Ten cycles are sampled round each point: 6 to 15 for cycle 10 and, with 1000 cycles, 996 to
    // 1005 for the last, which is why the loop runs five past the count. The two samples stay
    // apart as long as cycles is at least 20, the minimum main sets.
    const int window = 10;
    bench_pairs early, late;
    double early_mib = 0, late_mib = 0;
    for (int c = 1; c <= cycles + window / 2; ++c) {
        const double ours = bench_time_ms([] {
            for (int doc = 0; doc < DOC_COUNT; ++doc)
                doc_open(doc);
            for (int doc = 0; doc < DOC_COUNT; ++doc)
                doc_close(doc);
        });
        const double plain = bench_time_ms([&] {
            std::array<QMdiSubWindow*, DOC_COUNT> subs{};
            for (int doc = 0; doc < DOC_COUNT; ++doc) {
                subs[static_cast<std::size_t>(doc)] = plain_doc_open(texts[static_cast<std::size_t>(doc)], 600, 300);
                settle();
            }
            for (QMdiSubWindow* sub : subs) {
                plain_doc_close(sub);
                settle();
            }
        });
        if (c > 10 - window / 2 && c <= 10 + window / 2) {
            early.ours.push_back(ours);
            early.anchor.push_back(plain);
        }
        if (c > cycles - window / 2) {
            late.ours.push_back(ours);
            late.anchor.push_back(plain);
        }
        // Memory is read once both sides have closed their windows, so it shows what stays behind
        // after whole cycles of the program and the anchor together.
        if (c == 10)
            early_mib = resident_mib();
        if (c == cycles)
            late_mib = resident_mib();
    }
    const std::string anchor = "six QMdiSubWindows opened and closed";
    row("one document cycle (six opened and closed) at cycle 10", anchor, early, "");
    row("one document cycle (six opened and closed) at cycle " + std::to_string(cycles), anchor, late, "");
    // The earlier figure fills the anchor's column here, so the ratio is the growth: 66 MiB after
    // 60 gives 1.1. An early figure of 0 gives a ratio of 0 instead of a division by zero.
    bench_print(bench_row{"resident memory at cycle " + std::to_string(cycles), "the same at cycle 10", "MiB", late_mib,
                          early_mib, early_mib > 0 ? late_mib / early_mib : 0, ""});
}

// The program's first screen beside the plain-Qt window, the show stopped,
// on `platform`. Printing goes into PDF files in the folder `home`, never to
// a printer of the machine.
bool open_both(const char* platform, const QTemporaryDir& home)
{
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    tk_test_set_message_sink([](const tk_message&) {});
    tk_test_set_modal_hook([](const char*) { return true; });

    tk_test_init(platform);
    app_prepare();
    if (tk_test_app_open(0, task_eh, &app_config) == NULL_WIN)
        return false;
    settle();
    plain_show();
    settle();
    slide_timer_stop();
    return true;
}

const char* platform_asked()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform != nullptr ? platform : "offscreen";
}

} // namespace

bool bench_scaled_steps(int runs)
{
    // Offscreen, a screen of 1920 x 1080 pixels; on X11, the server's.
    const std::string config = "/tmp/tav3demo_bench_screen." + std::to_string(getpid()) + ".json";
    std::string platform = platform_asked();
    if (platform == "offscreen") {
        std::ofstream(config) << "{\"screens\": [{\"name\": \"screen0\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                                 "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
        platform += ":configfile=" + config;
    }
    // As the stand draws: the largest whole factor at which the task window
    // fits the screen, and the plain-Qt window drawn at the same factor.
    tk_app_set_scale(TK_SCALE_FIT_SCREEN);
    QTemporaryDir home;
    const bool opened = open_both(platform.c_str(), home);
    std::remove(config.c_str());
    if (!opened)
        return false;
    const bench_pairs p = step_pairs(std::max(3, runs / SLIDE_COUNT + 1));
    row("scaled slide step (the factor of a 1920 x 1080 screen)", "QLabel picture and caption, same factor", p, "< 1.67 ms");
    row("scaled slide step against plain Qt", "QLabel picture and caption, same factor", p, "<= 1.2");
    return true;
}

bool bench_in_process(int runs, int cycles, const std::string& only)
{
    QTemporaryDir home;
    if (!open_both(platform_asked(), home))
        return false;

    const QString folder = home.path();
    const std::array<std::pair<const char*, std::function<void()>>, 9> measures = {{
        {"steps", [] { slide_steps(3); }},
        {"opens", [&] { document_opens(runs); }},
        {"long", [&] {
             long_documents(runs, false);
             long_documents(runs, true);
         }},
        {"font", [&] { font_and_resize(runs); }},
        {"find", [&] { find_and_wrap(runs); }},
        {"print", [&] { printing(std::max(3, runs / 6), folder); }},
        {"handout", [&] { handout_printing(std::max(3, runs / 6), folder); }},
        {"arrange", [&] { arrangements(runs); }},
        {"cycles", [&] { document_cycles(cycles); }},
    }};
    bool found = only.empty();
    for (const auto& [name, measure] : measures)
        if (only.empty() || only == name) {
            measure();
            found = true;
        }
    return found;
}
