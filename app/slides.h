// The slide show: fourteen pictures centred between the toolbar band and a
// two-line caption at the bottom of the task window, stepped by the slide
// timer.
#pragma once

#include "toolkit/tk_types.h"

#include <array>
#include <cstdint>

inline constexpr int SLIDE_COUNT = 14;
inline constexpr std::int16_t SLIDE_FIRST_BITMAP = 300;
inline constexpr std::int32_t CAPTION_FIRST_STRING = 500;
// The grey around the pictures: the task window's background.
inline constexpr color TASK_BACK_COLOR = COLOR_GRAY;
inline constexpr std::int32_t SLIDE_INTERVAL_MS = 20000;

extern std::array<std::int16_t, SLIDE_COUNT> slide_list;
extern std::int16_t slide_index;   // 0 to 13
extern std::int16_t caption_index; // always 2 * slide_index
extern std::int32_t slide_timer;

// Fills slide_list with 300 ... 313 and starts at the first slide.
void slides_init();

// Creates the caption area, a text-edit object kept as the task window's
// application data.
void caption_create(win_id task);

void slide_draw();
void caption_show(win_id task);

void slide_previous(); // the Previous button
void slide_next();     // the Next button
void slide_advance();  // the timer

// There is never more than one slide timer: starting stops the running one.
void slide_timer_start();
void slide_timer_stop();
