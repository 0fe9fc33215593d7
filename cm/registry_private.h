// The registry's records of parents and controls, and the calls the
// framework makes on them; for the framework's files and the tests that
// look into the registry, never for a control or the application.
#pragma once

#include "cm/registry.h"
#include "toolkit/tk_types.h"

#include <cstddef>
#include <cstdint>

struct control_record {
    control_record* next; // next control of the same parent, older
    win_id window;
    void* model;          // null until first requested with a size
    std::int16_t id;
    std::int16_t prop_count;
    prop_list props;      // the creator's; never copied or freed here
};

struct parent_record {
    parent_record* next;  // next parent, older
    win_id window;
    control_record* controls; // newest first
};

parent_record* XVTCM_find_parent(win_id win);
parent_record* XVTCM_add_parent(win_id win);
// Also done when a parent's last control goes. Controls still listed are
// reported as an internal error and released with their models.
void XVTCM_remove_parent(win_id win);
control_record* XVTCM_find_control(win_id win);
bool XVTCM_register_control(win_id win);
void XVTCM_unregister_control(win_id win);
// Parent and control records alive; a parent's record lives only while it
// lists controls, so this counts live windows only.
std::size_t XVTCM_live_records();
