#include "app/documents.h"

#include "app/doc_scroll.h"
#include "app/doc_text.h"
#include "app/find_bar.h"
#include "app/geometry.h"
#include "app/main_buttons.h"
#include "app/printing.h"
#include "app/probes.h"
#include "app/slides.h"
#include "app/toolbar_def.h"
#include "app/win_list.h"
#include "controls/pixels.h"
#include "resources/ids.h"
#include "controls/toglbutn.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_input.h"
#include "toolkit/tk_resources.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The string range of each document: its lines run from the first number
// as long as the numbers follow without a gap.
struct doc_range {
    std::int16_t first;
    std::int16_t last;
};
constexpr std::array<doc_range, DOC_COUNT> doc_ranges = {{
    {ID_STRING_INFO_FIRST, ID_STRING_INFO_LAST},
    {ID_STRING_QUESTIONS_FIRST, ID_STRING_QUESTIONS_LAST},
    // the reviews, in the order of the reviews dialog
    {ID_STRING_REVIEW1_FIRST, ID_STRING_REVIEW1_LAST},
    {ID_STRING_REVIEW2_FIRST, ID_STRING_REVIEW2_LAST},
    {ID_STRING_REVIEW3_FIRST, ID_STRING_REVIEW3_LAST},
    {ID_STRING_REVIEW4_FIRST, ID_STRING_REVIEW4_LAST},
}};

std::array<doc_entry, DOC_COUNT> doc_table{};
std::array<font_desc, DOC_COUNT> doc_fonts{};
std::int16_t last_doc = 0;
std::int16_t doc_size_seen = 0;

constexpr std::uint32_t DOC_WIN_FLAGS = WSF_SIZE | WSF_CLOSE | WSF_TITLE | WSF_NO_MENUBAR;
constexpr std::uint32_t DOC_TEXT_ATTRS =
    TE_READONLY | TE_NO_WRAP | TE_BORDER | TE_TRANSPARENT | TE_SELECTABLE;
constexpr int LINE_BUFFER = TK_RES_LINE_BUFFER;

// The first document window leaves more room at the foot of the task
// window than Cascade does.
constexpr int PLACE_BOTTOM = 50;

// By item position of the two lists of the document toolbar.
constexpr std::array<std::int16_t, 8> font_sizes = {10, 12, 14, 16, 18, 20, 22, 24};
constexpr std::array<std::int16_t, 3> font_families = {FONT_FAMILY_HELVETICA, FONT_FAMILY_TIMES,
                                                      FONT_FAMILY_COURIER};

// The value for a list position; `keep` for a position the list cannot have.
template <std::size_t N>
std::int16_t value_at(const std::array<std::int16_t, N>& values, int pos, std::int16_t keep)
{
    return pos >= 0 && pos < static_cast<int>(N) ? values[static_cast<std::size_t>(pos)] : keep;
}

constexpr font_desc default_font{DOC_FONT_FAMILY, DOC_FONT_STYLE, DOC_FONT_SIZE};

doc_entry& entry_of(int doc) { return doc_table[static_cast<std::size_t>(doc)]; }

void doc_zoom_eh(te_id te, int steps);

void doc_keys(win_id win)
{
    tk_key_command_in(win, "Ctrl++", CMD_ZOOM_IN);
    tk_key_command_in(win, "Ctrl+=", CMD_ZOOM_IN);       // the plus key without Shift
    tk_key_command_in(win, "Ctrl+Shift++", CMD_ZOOM_IN); // and with it, where plus is shifted
    tk_key_command_in(win, "Ctrl+-", CMD_ZOOM_OUT);
    tk_key_command_in(win, "Ctrl+0", CMD_ZOOM_RESET);
    // In the window's own menu, with its keys shown beside it.
    tk_win_menu_add(win, CMD_WRAP, "Wrap lines");
    tk_menu_check(win, CMD_WRAP, false);
    tk_key_command_in(win, "Ctrl+Shift+W", CMD_WRAP);
    find_bar_keys(win);
}

// The entry's window is gone or about to go: the button that opened it
// comes back up.
void doc_forget(int doc)
{
    doc_entry& entry = entry_of(doc);
    entry.window = NULL_WIN;
    if (entry.command != -1)
        main_button_set(entry.command, UP);
    entry.closed = 1;
}

// Its picture buttons name themselves; the lists are named by what they
// choose, for a screen reader.
static void doc_toolbar_describe(win_id toolbar)
{
    tk_win_set_accessible(toolbar, TK_ROLE_TOOLBAR, "Document toolbar", "Closes, prints and sets the font of the document");
    tk_win_set_accessible(toolbar_get_ctl_window(toolbar, DOC_LIST_SIZE), TK_ROLE_NONE, "Font size",
                          "The size of the document's letters, in points");
    tk_win_set_accessible(toolbar_get_ctl_window(toolbar, DOC_LIST_FAMILY), TK_ROLE_NONE, "Font family",
                          "The typeface of the document");
}

// A screen reader names the text after its document, the window's title
// without the blank it ends with.
void doc_text_describe(win_id win, te_id te)
{
    char title[128];
    if (tk_win_get_title(win, title, sizeof title) == nullptr)
        return;
    for (std::size_t n = std::strlen(title); n > 0 && title[n - 1] == ' '; --n)
        title[n - 1] = '\0';
    tk_te_set_accessible(te, TK_ROLE_TEXT, title);
}

void doc_create(win_id win)
{
    doc_size_seen = 0;
    rect client{};
    tk_win_client_rect(win, &client);

    const rect vbar = doc_vbar_area(client, false);
    const win_id bar = tk_ctl_create(WC_VSCROLL, &vbar, "", win, 0, 0, DOC_VBAR_ID);
    tk_win_set_accessible(bar, TK_ROLE_NONE, "Scroll up and down", "Scrolls the document's lines");
    const rect area = doc_text_area(client, false);
    const font_desc font = tk_font_make(DOC_FONT_FAMILY, DOC_FONT_STYLE, DOC_FONT_SIZE);
    const te_id te = tk_te_create(win, &area, DOC_TEXT_ATTRS, &font, 0, 0);
    tk_win_set_data(win, te);
    tk_te_set_scroll_callback(te, doc_scrollbars_update);
    tk_te_set_zoom_callback(te, doc_zoom_eh);
    doc_keys(win);
    // The reader scrolls the text from the keyboard too.
    tk_te_set_tab_stop(te, true);
    doc_text_describe(win, te);
    tk_te_suspend(te);
    tk_te_clear(te);

    const int doc = doc_find(win);
    if (doc >= DOC_FIRST_REVIEW)
        main_button_set(MAIN_BUTTON_REVIEWS, UP);
    if (doc >= 0) {
        doc_entry& entry = entry_of(doc);
        doc_fonts[static_cast<std::size_t>(doc)] = default_font;
        entry.toolbar_win = app_toolbar_create(DOC_TOOLBAR_ID, doc_toolbar_def, win);
        if (entry.toolbar_win == NULL_WIN)
            tk_error("unable to create toolbar window");
        else
            doc_toolbar_describe(entry.toolbar_win);
        // The document's lines go in with one call, as one insertion.
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(entry.line_count) + 1);
        char line[LINE_BUFFER];
        for (int j = entry.first_string; j <= entry.first_string + entry.line_count; ++j)
            if (const char* text = tk_string_load(j, line, sizeof line))
                texts.emplace_back(text);
        std::vector<te_line> lines;
        lines.reserve(texts.size());
        for (const std::string& text : texts)
            lines.push_back({text.c_str(), doc_line_whole(text.c_str())});
        tk_te_append_lines(te, lines.data(), static_cast<std::int32_t>(lines.size()));
    }
    tk_te_resume(te);
    // Lines too wide for the window get the horizontal bar at once.
    doc_relayout(win);
}

void doc_destroy(win_id win)
{
    const te_id te = doc_text(win);
    if (te != NULL_TE) {
        tk_te_destroy(te);
        tk_win_set_data(win, 0);
    }
    // The show resumes once no document is left to read.
    if (doc_window_count(win) == 0)
        slide_timer_start();
}

void doc_close(win_id win)
{
    const int doc = doc_find(win);
    if (doc < 0)
        return;
    // The scroll bars are child windows and go with it.
    doc_forget(doc);
    tk_win_destroy(win);
}

// Job titles, by document.
const char* doc_print_title(int doc)
{
    switch (doc) {
    case DOC_INFO:
        return "Printing informations on Tavimor ";
    case DOC_QUESTIONS:
        return "Printing Questions on Tavimor ";
    default:
        return "Printing review on Tavimor";
    }
}

// Where a new document window goes: a client rectangle in the task window's
// coordinates. The first one leaves room for the main toolbar and a margin;
// each later one is a step right and down from the last one opened,
// shrunk at its right and bottom where its frame would leave the
// arrangement area, and back on the first place where that would leave it
// too small to use or its frame would still stick out.
rect doc_place()
{
    const win_id task = tk_task_window();
    rect r{};
    tk_win_client_rect(task, &r);
    const rect first{controls_px(r.top + DOC_BASE_TOP), controls_px(r.left + DOC_BASE_SIDE),
                     controls_px(r.bottom - PLACE_BOTTOM), controls_px(r.right - DOC_BASE_SIDE)};
    const win_id last = entry_of(last_doc).window;
    if (last == NULL_WIN || !tk_win_is_valid(last))
        return first;

    rect own{};
    tk_win_client_rect(last, &own);
    const rect t = rect_translate(last, task, own);
    const frame_sides frame = frame_sides_of(last);
    const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
    const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));
    const rect area = doc_arrange_area();
    const int top = t.top + dv;
    const int left = t.left + dh;
    const int bottom = std::min(t.bottom + dv, area.bottom - frame.bottom);
    const int right = std::min(t.right + dh, area.right - frame.right);
    if (top - frame.top < area.top || left - frame.left < area.left || right - left < DOC_LEAST_WIDTH ||
        bottom - top < DOC_LEAST_HEIGHT)
        return first;
    return rect{controls_px(top), controls_px(left), controls_px(bottom), controls_px(right)};
}

// The reader goes on in the text of the document now in front: the keys
// that scroll it work at once.
void doc_focus_text(win_id win)
{
    if (win != NULL_WIN && tk_win_is_valid(win))
        tk_te_focus(doc_text(win));
}

// Creates a document window with that client rectangle and title; NULL_WIN
// when it cannot be made.
win_id doc_window_create(const rect& client, const char* title)
{
    return tk_win_create(W_DOC, &client, title, 0, tk_task_window(), DOC_WIN_FLAGS, -1, doc_eh, 0);
}

// Opens the entry's window under `title` next to the last document; the
// window's own creation events find the entry while the call runs.
win_id doc_open(doc_entry& entry, const char* title)
{
    const rect client = doc_place();
    entry.window = DOC_CREATING;
    entry.window = doc_window_create(client, title);
    doc_focus_text(entry.window);
    return entry.window;
}

} // namespace

void documents_reset()
{
    for (std::size_t doc = 0; doc < doc_table.size(); ++doc) {
        const doc_range range = doc_ranges[doc];
        const auto last = static_cast<std::int16_t>(tk_string_run_last(range.first, range.last));
        doc_table[doc] = doc_entry{NULL_WIN, NULL_WIN, -1, 1, range.first,
                                   static_cast<std::int16_t>(last - range.first)};
    }
    doc_fonts.fill(default_font);
    last_doc = 0;
    doc_size_seen = 0;
}

// For the tests (app/probes.h).
const doc_entry& doc_entry_get(int doc) { return entry_of(doc); }
const font_desc& doc_font_get(int doc) { return doc_fonts[static_cast<std::size_t>(doc)]; }
std::int16_t last_doc_get() { return last_doc; }
std::int16_t doc_size_seen_get() { return doc_size_seen; }

void docs_close_all()
{
    for (int doc = 0; doc < DOC_COUNT; ++doc)
        if (const win_id win = entry_of(doc).window; win != NULL_WIN && win != DOC_CREATING)
            doc_close(win);
    documents_reset();
}

void doc_toggle(std::int16_t command, const char* title, int doc)
{
    doc_entry& entry = entry_of(doc);
    entry.command = command;
    if (entry.window != NULL_WIN) {
        tk_win_destroy(entry.window);
        entry.window = NULL_WIN;
        return;
    }
    if (doc_open(entry, title) == NULL_WIN)
        tk_error("unable to create order window");
    last_doc = static_cast<std::int16_t>(doc);
}

void doc_show(int doc, const char* title)
{
    doc_entry& entry = entry_of(doc);
    if (entry.window != NULL_WIN) {
        tk_win_raise(entry.window);
        doc_focus_text(entry.window);
    } else {
        entry.closed = 0;
        if (doc_open(entry, title) == NULL_WIN)
            tk_error("unable to create window");
    }
    last_doc = static_cast<std::int16_t>(doc);
}

void doc_button_sync(std::int16_t button, int doc)
{
    doc_entry& entry = entry_of(doc);
    main_button_set(button, entry.closed == 1 ? DOWN : UP);
    entry.closed = static_cast<std::int16_t>(1 - entry.closed);
}

int doc_find(win_id win)
{
    for (int i = 0; i < DOC_COUNT; ++i) {
        const win_id w = entry_of(i).window;
        if (w == win || w == DOC_CREATING)
            return i;
    }
    return -1;
}

bool doc_is_window(win_id win) { return win != tk_task_window() && tk_win_type(win) == W_DOC; }

rect doc_arrange_area()
{
    rect r{};
    tk_win_client_rect(tk_task_window(), &r);
    const win_id toolbar = main_toolbar_get();
    if (toolbar != NULL_WIN && tk_win_is_valid(toolbar)) {
        rect band{};
        tk_win_outer_rect(toolbar, &band);
        r.top = std::clamp(band.bottom, r.top, r.bottom);
    }
    return r;
}

int doc_window_count(win_id except)
{
    int count = 0;
    for (const win_id win : win_list())
        if (win != except && doc_is_window(win))
            ++count;
    return count;
}

void doc_move_without_relayout(win_id win, const rect& r)
{
    // A move that keeps the size sends no size event, and the flag stays
    // as it was.
    const std::int16_t seen = doc_size_seen;
    doc_size_seen = 0;
    tk_win_move(win, &r);
    doc_size_seen = static_cast<std::int16_t>(doc_size_seen | seen);
}

void doc_zoom(win_id win, int steps)
{
    const int doc = doc_find(win);
    if (doc < 0)
        return;
    const win_id list = toolbar_get_ctl_window(entry_of(doc).toolbar_win, DOC_LIST_SIZE);
    const int now = tk_list_sel_index(list);
    const int last = static_cast<int>(font_sizes.size()) - 1;
    const int pos = steps == 0 ? 0 : std::clamp(std::max(now, 0) + steps, 0, last);
    if (list == NULL_WIN || pos == now)
        return;
    // As if the size had been chosen from the list.
    tk_list_select(list, pos, true);
    doc_font_change(win, DOC_LIST_SIZE);
}

void doc_wrap(win_id win, bool wrap)
{
    const te_id te = doc_text(win);
    if (te == NULL_TE || tk_te_window(te) != win)
        return;
    // The paragraph at the top stays there.
    const std::int32_t top = tk_te_top_paragraph(te);
    tk_te_set_wrap(te, wrap);
    tk_menu_check(win, CMD_WRAP, wrap);
    // The horizontal bar goes while no line is wider than the window.
    doc_relayout(win);
    tk_te_show_paragraph(te, top);
}

namespace {

void doc_zoom_eh(te_id te, int steps)
{
    if (steps != 0)
        doc_zoom(tk_te_window(te), steps);
}

void doc_command(win_id win, std::int16_t command)
{
    switch (command) {
    case CMD_ZOOM_IN:
        doc_zoom(win, 1);
        break;
    case CMD_ZOOM_OUT:
        doc_zoom(win, -1);
        break;
    case CMD_ZOOM_RESET:
        doc_zoom(win, 0);
        break;
    case CMD_WRAP:
        doc_wrap(win, !tk_te_get_wrap(doc_text(win)));
        break;
    default:
        break;
    }
}

} // namespace

std::int32_t doc_eh(win_id win, event* ev)
{
    switch (ev->type) {
    case E_CREATE:
        doc_create(win);
        break;
    case E_DESTROY:
        doc_destroy(win);
        break;
    case E_SIZE:
        if (doc_size_seen != 0)
            doc_relayout(win);
        doc_size_seen = 1;
        break;
    case E_UPDATE:
        tk_clear(win, DOC_BACK_COLOR);
        break;
    case E_CLOSE:
        doc_close(win);
        break;
    case E_CONTROL:
        if (ev->v.ctl.id == DOC_VBAR_ID || ev->v.ctl.id == DOC_HBAR_ID)
            doc_scroll(doc_text(win), ev->v.ctl);
        else
            find_bar_control(win, ev->v.ctl);
        break;
    case E_COMMAND:
        if (!find_bar_command(win, ev->v.cmd.tag))
            doc_command(win, ev->v.cmd.tag);
        break;
    case E_QUIT:
        if (ev->v.quit.query)
            tk_app_allow_quit();
        else
            tk_win_destroy(tk_task_window());
        break;
    case E_USER:
        if (ev->v.user.id == DOC_TOOLBAR_ID)
            doc_toolbar_pressed(ev, win);
        break;
    default:
        break;
    }
    tk_te_process_event(win, ev);
    return 0;
}

void doc_toolbar_pressed(event* ev, win_id win)
{
    const auto* note = static_cast<const toolbar_notice*>(ev->v.user.ptr);
    if (note == nullptr)
        return;
    switch (note->ctl_id) {
    case DOC_BUTTON_PRINT:
        doc_print(win);
        break;
    case DOC_BUTTON_CLOSE: {
        const int doc = doc_find(win);
        if (doc >= 0)
            doc_forget(doc);
        tk_win_destroy(win);
        break;
    }
    case DOC_LIST_SIZE:
    case DOC_LIST_FAMILY:
        doc_font_change(win, note->ctl_id);
        break;
    default:
        break;
    }
}

bool doc_print(win_id win)
{
    // A window that is not set matches no document: a closed entry's
    // window is not set either.
    const int doc = win == NULL_WIN ? -1 : doc_find(win);
    if (doc < 0)
        return print_document(win, nullptr);
    const doc_entry& entry = entry_of(doc);
    const print_text text{doc_print_title(doc), entry.first_string, entry.line_count};
    return print_document(win, &text);
}

void doc_font_change(win_id win, std::int16_t list_id)
{
    const int doc = doc_find(win);
    if (doc < 0)
        return;
    const win_id list = toolbar_get_ctl_window(entry_of(doc).toolbar_win, list_id);
    tk_list_suspend(list);
    const int pos = tk_list_sel_index(list);
    tk_list_resume(list);

    if (pos < 0)
        return;
    font_desc& font = doc_fonts[static_cast<std::size_t>(doc)];
    if (list_id == DOC_LIST_SIZE)
        font.size = value_at(font_sizes, pos, font.size);
    else
        font.family = value_at(font_families, pos, font.family);
    const font_desc made = tk_font_make(font.family, font.style, font.size);
    tk_te_set_font(doc_text(win), &made);
    // Other lines fit now, or no longer do: laid out as after a resize.
    doc_relayout(win);
    // The choice made, the keys scroll the text again.
    doc_focus_text(win);
}
