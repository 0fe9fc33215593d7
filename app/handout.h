// The handout of the slide show, for a prospect to take home: a title page
// with the first slide, the slides two or six to a page, each picture
// enlarged by a whole factor with its number and caption beneath, and a
// last page with the closing offer and its contact lines. It prints as a
// document does, with the same running header and footer.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The handout's title (also its PDF file's name) and tagline, and the
// contact lines of the closing offer.
inline constexpr std::int32_t HANDOUT_TITLE_STRING = 1003;
inline constexpr std::int32_t HANDOUT_TAGLINE_STRING = 1004;
inline constexpr std::int32_t HANDOUT_CONTACT_FIRST = 1005;
inline constexpr int HANDOUT_CONTACT_LINES = 3;
inline constexpr const char* HANDOUT_JOB_TITLE = "Printing the show of Tavimor";

// How many slides a page of the handout holds: two or six.
inline constexpr int HANDOUT_TWO = 2;
inline constexpr int HANDOUT_SIX = 6;
bool handout_layout_valid(int per_page);

// The slides per page of the next handout, as the print dialog left it:
// two at the start of a run.
void handout_reset();
int handout_per_page_get();

// Prints the handout with `per_page` slides a page; true when the job ran
// and reported success. A banner says how it went.
bool handout_print(int per_page);
// File > Print show handout: the handout's print dialog (the printer, two
// or six slides a page), then the handout; nothing when cancelled.
void handout_print_dialog();

// The whole factor a picture of `width` by `height` is drawn at to fill a
// box of `room_width` by `room_height` without leaving it: a factor of 1
// or more enlarges, one of -2 or less shrinks by that much for a picture
// larger than the box at its own size.
int handout_scale(int width, int height, int room_width, int room_height);
// A caption line cut at blanks into lines no wider than `width`, by
// `measure`'s widths; a word wider than that stands on a line of its own.
std::vector<std::string> handout_wrap(const std::string& line, int width,
                                      const std::function<int(const std::string&)>& measure);
// How many pages the handout takes: a title page, the slides between the
// first and the last `per_page` to a page, and the closing page.
int handout_page_count(int per_page);
