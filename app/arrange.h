// The Window menu's arrangements of the open document windows: Tile fits
// them into a grid filling the task window's client area, Cascade stacks
// them with a constant step from one to the next. Both lay each window's
// text area and scroll bars out again and bring its text back to its start.
#pragma once

void docs_tile();
void docs_cascade();
// After the task window changed its size: every document window and
// dialog goes back to the rectangle where the user, an arrangement or its
// opening put it, as far as that fits the arrangement area. Where it does
// not, a document window keeps its place and gives up size first (down to
// the least size), then moves up and left; it is never larger than the
// area. A dialog only moves. Two document windows never end on one
// rectangle by it.
void docs_keep_inside();
// Forgets where the windows belong, as a new task window finds none.
void arrange_reset();
