// The slide show: fourteen pictures centred between the toolbar band and a
// two-line caption at the bottom of the task window, stepped by the slide
// timer.
#pragma once

#include "resources/ids.h"
#include "toolkit/tk_types.h"

#include <cstdint>

inline constexpr int SLIDE_COUNT = 14;
inline constexpr std::int16_t SLIDE_FIRST_BITMAP = ID_BITMAP_FIRST_SLIDE;
inline constexpr std::int32_t CAPTION_FIRST_STRING = ID_STRING_CAPTIONS_FIRST;
// What slide s shows, in a few words, for a screen reader: string
// ID_STRING_SLIDE_TITLES_FIRST + s.
inline constexpr std::int32_t SLIDE_TITLE_FIRST_STRING = ID_STRING_SLIDE_TITLES_FIRST;
// The grey around the pictures: the task window's background.
inline constexpr color TASK_BACK_COLOR = COLOR_GRAY;
inline constexpr std::int32_t SLIDE_INTERVAL_MS = 20000;

// Starts the show again at the first slide, its pictures 300 ... 313, with
// no timer, as a new task window finds it.
void slides_reset();

std::int32_t slide_timer_get(); // 0 while none runs

// Creates the caption area, a text-edit object kept as the task window's
// application data; caption_destroy ends it with the task window.
void caption_create(win_id task);
void caption_destroy(win_id task);

void slide_draw();
// Draws bitmap `picture` on the grey as the current slide; a message box
// when it cannot.
void slide_picture_draw(std::int16_t picture);
void caption_show(win_id task);
// Puts the caption area where the current slide has it in the task window
// as it is now; a caption without text stays out of sight.
void caption_place(win_id task);

// Back to the first slide with a new slide timer, as a fresh start shows it.
void slides_restart();

void slide_previous(); // the Previous button
void slide_next();     // the Next button
void slide_advance();  // the timer
// Shows slide `index` (0 to 13) as Previous and Next show theirs: the slide
// timer starts again, unless it is the last slide, where the show stops.
void slide_go_to(std::int16_t index);

// Whether the picture drawn last covers `where`, in the task window's
// client coordinates.
bool slide_picture_covers(pnt where);

// There is never more than one slide timer: starting stops the running one.
void slide_timer_start();
void slide_timer_stop();
