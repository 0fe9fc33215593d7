// The reviews dialog, "Lists of Reviews": a small modeless dialog listing
// the four magazine reviews. The selected ones open in document windows.
// The Reviews button of the main toolbar shows DOWN while it is open.
#pragma once

#include "resources/ids.h"
#include "toolkit/tk_types.h"

#include <cstdint>

struct tk_slist;

inline constexpr std::int16_t REVIEWS_DIALOG_RES = ID_DIALOG_REVIEWS;
enum : std::int16_t {
    REVIEWS_OK = 1,
    REVIEWS_CANCEL = 2,
    REVIEWS_LIST = 40,
};
inline constexpr std::int32_t REVIEWS_FIRST_TITLE = ID_STRING_REVIEW_TITLES_FIRST;
inline constexpr int REVIEWS_COUNT = 4;

// How many reviews dialogs File > Reviews opens side by side before it
// brings the newest forward instead: each is the same list, and a few let
// a reader keep choices apart, while more only pile up where the documents
// should be. On a stand, one.
inline constexpr int REVIEWS_DIALOGS_MAX = 4;
void reviews_set_bound(int dialogs);
// The reviews dialogs open now.
int reviews_dialogs_open();
// Forgets the dialog, as a new task window finds none open.
void reviews_reset();

// The Reviews button `button`: opens the dialog when none is open, closes it
// otherwise. File > Reviews is unavailable while the button's dialog is open.
void reviews_toggle(std::int16_t button);
// File > Reviews: opens a dialog beside those open, up to the bound; at
// the bound brings the newest forward.
void reviews_menu_open();
// Closes every reviews dialog, those File > Reviews opened beside the
// button's included.
void reviews_close_all();

std::int32_t reviews_eh(win_id win, event* ev);
// Opens the reviews of a list selection (texts with their list positions),
// or brings those already open to the front.
void reviews_open(const tk_slist* selection);
