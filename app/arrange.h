// The Window menu's arrangements of the open document windows: Tile fits
// them into a grid filling the task window's client area, Cascade stacks
// them with a constant step from one to the next. Both lay each window's
// text area and scroll bars out again and bring its text back to its start.
#pragma once

void docs_tile();
void docs_cascade();
// After the task window shrank: every document window and dialog in it
// that no longer lies wholly in the arrangement area is moved back in,
// up and left as far as needed; a document window larger than the area
// is shrunk to it.
void docs_keep_inside();
