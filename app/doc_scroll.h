// Scrolling of a document window's text and the layout of its text area and
// scroll bars, which a resize, Tile and Cascade all redo.
#pragma once

#include "toolkit/tk_controls.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr std::int16_t DOC_VBAR_ID = 30; // always there
inline constexpr std::int16_t DOC_HBAR_ID = 40; // only while the window is narrow

// The horizontal bar sits at the very bottom of a client area lower than
// this.
inline constexpr std::int16_t DOC_HBAR_LOW = 50;

// The find bar, a band below the toolbar while it is open: a field for the
// word, Previous, Next, Close, and a note of what the last search met.
enum : std::int16_t {
    DOC_FIND_FIELD_ID = 50,
    DOC_FIND_PREVIOUS_ID = 51,
    DOC_FIND_NEXT_ID = 52,
    DOC_FIND_CLOSE_ID = 53,
    DOC_FIND_NOTE_ID = 54,
};
struct doc_find_parts {
    rect field;
    rect previous;
    rect next;
    rect close;
    rect note;
};
doc_find_parts doc_find_layout(const rect& client);

// The pieces of a document window with client rectangle `client`: the top
// 40 pixels stay free for the window's toolbar, and the band below it for
// the find bar while it is open.
rect doc_text_area(const rect& client, bool hbar, bool find_bar = false);
rect doc_vbar_area(const rect& client, bool hbar, bool find_bar = false);
rect doc_hbar_area(const rect& client);

// Scrolls the text for an E_CONTROL of scroll bar 30 or 40; the thumb
// scrolls the text while it is dragged as well as where it is let go.
void doc_scroll(te_id te, const control_info& ctl);
// Brings the scroll bars in step with the text; -1 leaves a value alone.
// Also the text-edit object's scroll callback. Does nothing for an object
// that is gone.
void doc_scrollbars_update(te_id te, std::int32_t v_origin, std::int32_t lines,
                           std::int32_t h_origin);
// Lays document window `win` out for its client area as it is now: the
// find bar when it is open, the text area, the vertical bar and, while the text's widest line does not
// fit the text area, the horizontal bar. When that bar goes, the text
// returns to its start. Without a text-edit object only the bars are laid
// out.
void doc_relayout(win_id win);
