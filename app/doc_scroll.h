// Scrolling of a document window's text and the layout of its text area and
// scroll bars, which a resize, Tile and Cascade all redo.
#pragma once

#include "toolkit/tk_controls.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr std::int16_t DOC_VBAR_ID = 30; // always there
inline constexpr std::int16_t DOC_HBAR_ID = 40; // only while the window is narrow

// The horizontal bar sits at the very bottom of a client area lower than
// this; a relayout of a widened window uses DOC_HBAR_LOW_GROWN instead.
inline constexpr std::int16_t DOC_HBAR_LOW = 50;
inline constexpr std::int16_t DOC_HBAR_LOW_GROWN = 60;

// The pieces of a document window with client rectangle `client`: the top
// 40 pixels stay free for the window's toolbar.
rect doc_text_area(const rect& client, bool hbar);
rect doc_vbar_area(const rect& client, bool hbar);
rect doc_hbar_area(const rect& client, std::int16_t low_threshold);

// Adds, moves or removes window `win`'s horizontal bar for client rectangle
// `client`, judged against the text area as last set: a window that did not
// grow by 10 pixels gets the bar; one that did loses it above 600 pixels,
// else the bar moves using `grown_threshold`. Returns whether a bar is there
// afterwards. Removing it does not touch the text's view.
bool doc_hbar_fit(win_id win, const rect& client, std::int16_t grown_threshold);
// Moves the text-edit object and the vertical bar to their places in `client`.
void doc_areas_move(win_id win, const rect& client, bool hbar);

// Scrolls the text for an E_CONTROL of scroll bar 30 or 40.
void doc_scroll(te_id te, const control_info& ctl);
// Brings the scroll bars in step with the text; -1 leaves a value alone.
// Also the text-edit object's scroll callback.
void doc_scrollbars_update(te_id te, std::int32_t v_origin, std::int32_t lines,
                           std::int32_t h_origin);
// Lays a resized document window out again.
void doc_relayout(win_id win);
