// The task window (the main window): its handler and its menu commands.
#pragma once

#include "toolkit/tk_app.h"

#include <cstdint>

extern tk_config app_config;

// Everything the main routine does before it starts the application: the
// resource table, the two process-wide attributes and the configuration.
void app_prepare();

std::int32_t task_eh(win_id win, event* ev);
void menu_command(win_id win, std::int16_t command);
