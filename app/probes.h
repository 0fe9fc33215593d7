// What the tests and the benchmark read of the modules' state and the
// program never does. Each module defines its own here; the program's link
// drops them (nothing in it calls them), and the layer test fails when its
// symbols show one of the names declared below.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

struct doc_entry; // app/documents.h

// ---- slides -----------------------------------------------------------------

std::int16_t slide_index_get();   // 0 to 13
std::int16_t caption_index_get(); // always 2 * slide_index

// ---- documents --------------------------------------------------------------

// The entry of document `doc` in the document table.
const doc_entry& doc_entry_get(int doc);
// Family, style and size of document `doc`'s text.
const font_desc& doc_font_get(int doc);
// The document window opened or brought to the front last; new windows go
// next to it.
std::int16_t last_doc_get();
// Nonzero once a document window had its first E_SIZE, which passes
// without a relayout.
std::int16_t doc_size_seen_get();

// ---- reviews ----------------------------------------------------------------

// The open dialog, NULL_WIN when none is open. File > Reviews may open a
// second one; this then names the newest.
win_id reviews_dialog_get();

// ---- kiosk ------------------------------------------------------------------

std::int32_t kiosk_watch_timer_get(); // 0 while none runs
