// The task window (the main window): its handler, its menu commands, the
// slide timer and the print record.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_print.h"

// Menu commands of the task window's menu bar.
enum : std::int16_t {
    CMD_REVIEWS = 601,
    CMD_ABOUT = 602,
    CMD_EXIT = 603,
    CMD_PRINT_SETUP = 604,
    CMD_TILE = 606,
    CMD_CASCADE = 607,
};

inline constexpr color TASK_BACK_COLOR = COLOR_GRAY;
inline constexpr std::int32_t SLIDE_INTERVAL_MS = 20000;

extern tk_config app_config;
extern std::int32_t slide_timer;
extern tk_print_record* print_record;

// Everything the main routine does before it starts the application: the
// two process-wide attributes and the configuration.
void app_prepare();

std::int32_t task_eh(win_id win, event* ev);
void menu_command(win_id win, std::int16_t command);

// There is never more than one slide timer: starting stops the running one.
void slide_timer_start();
void slide_timer_stop();
