// Native controls, string lists and text-edit objects.
#pragma once

#include "toolkit/tk_types.h"

// ---- Native controls ------------------------------------------------------
// A control is a window of its own (push button, scroll bars, list box,
// list button, list edit) that reports activity to its parent's handler as
// E_CONTROL with its id. Scroll bars do not move by themselves: the parent
// sets the position it wants.

win_id tk_ctl_create(std::int16_t type, const rect* r, const char* title, win_id parent,
                     std::uint32_t flags, tk_data data, std::int16_t id);
win_id tk_ctl_find(win_id parent, std::int16_t id); // NULL_WIN when none
void tk_ctl_set_text(win_id ctl, const char* text);
char* tk_ctl_get_text(win_id ctl, char* buf, int size);

// Scroll bars.
void tk_sbar_set_range(win_id ctl, std::int16_t min, std::int16_t max);
void tk_sbar_get_range(win_id ctl, std::int16_t* min, std::int16_t* max);
void tk_sbar_set_proportion(win_id ctl, std::int16_t thumb); // thumb size in range units
std::int16_t tk_sbar_get_proportion(win_id ctl);
void tk_sbar_set_pos(win_id ctl, std::int16_t pos);
std::int16_t tk_sbar_get_pos(win_id ctl);

// String lists: ordered texts, each with a data word.
struct tk_slist;
tk_slist* tk_slist_create();
void tk_slist_destroy(tk_slist* list);
bool tk_slist_add(tk_slist* list, const char* text, tk_data data);
int tk_slist_count(const tk_slist* list);
const char* tk_slist_get(const tk_slist* list, int index, tk_data* data); // null past the end
void tk_slist_debug(const tk_slist* list); // one debug line per item

// Lists: list box, list button and list edit. Position -1 appends.
bool tk_list_add(win_id ctl, int pos, const char* text);
bool tk_list_add_all(win_id ctl, int pos, const tk_slist* items);
int tk_list_count(win_id ctl);
void tk_list_select(win_id ctl, int index, bool selected);
int tk_list_sel_index(win_id ctl); // first selected item, -1 for none
// The selected items, each with its text and, as data word, its position.
tk_slist* tk_list_get_selection(win_id ctl);
void tk_list_suspend(win_id ctl);
void tk_list_resume(win_id ctl);

// ---- Text-edit objects ----------------------------------------------------
// A read-only block of paragraphs drawn inside a rectangle of its window,
// one paragraph per line (no wrapping), scrolled by lines vertically and by
// pixels horizontally.
using te_id = std::uint16_t;
inline constexpr te_id NULL_TE = 0;

// Attribute bits of a text-edit object.
enum : std::uint32_t {
    TE_READONLY = 0x0001,
    TE_NO_WRAP = 0x0002,
    TE_BORDER = 0x0010,
    TE_TRANSPARENT = 0x0100, // shows the window's background behind the text
    TE_SELECTABLE = 0x0800,  // text can be selected and copied
};

// Called as callback(te, first line shown, total lines, horizontal origin),
// with -1 for a value that did not change.
using te_scroll_callback = void (*)(te_id te, std::int32_t v_origin, std::int32_t lines,
                                    std::int32_t h_origin);

te_id tk_te_create(win_id win, const rect* r, std::uint32_t attrs, const font_desc* font,
                   std::int16_t margin, std::int16_t char_limit);
void tk_te_destroy(te_id te);
bool tk_te_append(te_id te, const char* text); // a new paragraph at the end
// The same for a paragraph that is never wrapped, as a row of a table.
bool tk_te_append_whole(te_id te, const char* text);
// Many paragraphs at the end in one call, each wrapped or kept whole, as
// one insertion; none of them if together they pass the object's limit.
struct te_line {
    const char* text;
    bool whole;
};
bool tk_te_append_lines(te_id te, const te_line* lines, std::int32_t count);
void tk_te_clear(te_id te);
void tk_te_suspend(te_id te);
void tk_te_resume(te_id te);
void tk_te_move(te_id te, const rect* r);
rect* tk_te_get_rect(te_id te, rect* out); // as last set
void tk_te_set_font(te_id te, const font_desc* font);
font_desc tk_te_get_font(te_id te);
win_id tk_te_window(te_id te);
std::int32_t tk_te_line_count(te_id te);
std::int32_t tk_te_lines_shown(te_id te); // whole lines its rectangle holds
// The width a rectangle needs for the object to show its widest line whole;
// the horizontal origin goes up to this width less the rectangle's width.
std::int32_t tk_te_text_width(te_id te);
std::int32_t tk_te_v_origin(te_id te); // first line shown
std::int32_t tk_te_h_origin(te_id te); // pixels scrolled to the left
// Positive amounts move the view toward the beginning (up or left).
void tk_te_scroll_lines(te_id te, std::int32_t lines);
void tk_te_scroll_pixels(te_id te, std::int32_t pixels);
void tk_te_home(te_id te); // back to the start of the text
void tk_te_set_scroll_callback(te_id te, te_scroll_callback callback);
// Whether Tab stops at the object (see tk_input.h); there the arrows,
// PageUp, PageDown, Ctrl+Home and Ctrl+End scroll its text.
void tk_te_set_tab_stop(te_id te, bool tab_stop);
// What a screen reader tells of the object: TK_ROLE_LABEL, whose name is
// its text, or TK_ROLE_TEXT (as made), read-only text of many lines named
// `name`, whose lines it reads.
void tk_te_set_accessible(te_id te, std::int16_t role, const char* name);
char* tk_te_get_line(te_id te, std::int32_t line, char* buf, int size);

// Whether paragraphs wrap at the object's right edge (off as created):
// those appended whole never do. While they wrap, the object's lines are
// the lines it shows (tk_te_line_count, the vertical origin, the scroll
// callback) and its width (tk_te_text_width) is that of the widest
// paragraph kept whole. A paragraph is still one line for tk_te_get_line.
void tk_te_set_wrap(te_id te, bool wrap);
bool tk_te_get_wrap(te_id te);
// The paragraph at the top of the view, and a view with paragraph `p` at
// its top (as far as the text goes).
std::int32_t tk_te_top_paragraph(te_id te);
void tk_te_show_paragraph(te_id te, std::int32_t p);

// Finding a text in the object, letter case aside. The search starts at
// the selection: at its start when `again` is false (so that a word typed
// further keeps its match where it is), after it going forward or before
// it going back when true; with nothing found that way it goes on from the
// other end of the text. The match is selected and scrolled into view, and
// from then on every place in view that shows the text is marked (as
// tk_te_mark). An empty text finds nothing.
enum : std::int16_t {
    TE_NOT_FOUND = 0,
    TE_FOUND = 1,
    TE_FOUND_WRAPPED = 2, // found only past the end (or the start) of the text
};
std::int16_t tk_te_find(te_id te, const char* text, bool forward, bool again);
// Marks every place in view where `text` stands, letter case aside; null
// or empty: no marks. The selection stays as it is.
void tk_te_mark(te_id te, const char* text);
// Gives the object the keyboard focus; while it has it, a mark runs around
// its text.
void tk_te_focus(te_id te);
// Called as callback(te, steps) when the wheel is turned over the object
// with Ctrl held: positive steps for a larger text, negative for a smaller.
// Without a callback such a turn does nothing.
using te_zoom_callback = void (*)(te_id te, int steps);
void tk_te_set_zoom_callback(te_id te, te_zoom_callback callback);

// Text-edit processing of a window's event: draws and operates the window's
// text-edit objects. Returns true when an object used the event.
bool tk_te_process_event(win_id win, event* ev);
