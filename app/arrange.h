// The Window menu's arrangements of the open document windows: Tile fits
// them into a grid filling the task window's client area, Cascade stacks
// them with a constant step from one to the next. Both lay each window's
// text area and scroll bars out again and bring its text back to its start.
#pragma once

void docs_tile();
void docs_cascade();
