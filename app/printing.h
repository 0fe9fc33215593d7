// Printing a document: all of its lines in a fixed font with fixed margins,
// cut into pages by the printable height, through the toolkit's print
// facility. One job runs at a time.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// The print window of the job that is running, NULL_WIN when none runs: the
// guard against a second job started while the first one goes on.
extern win_id print_job;

// Prints the document shown in window `win`; true when the job ran and
// reported success.
bool doc_print(win_id win);
// The print job itself; `arg` is the document window.
bool doc_print_job(std::intptr_t arg);
// The pages a document needs: enough to reach the lowest pixel of its last
// line, which sits below the first baseline's margin.
int doc_print_page_count(int line_count, int line_height, int descent, int page_height);
// Draws the document's lines for one band of the page that begins `offset`
// pixels below the top of the document.
void doc_print_lines(const rect& band, int first_string, int offset, int line_count, int line_height);
