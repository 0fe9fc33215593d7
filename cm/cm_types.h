// The records the framework shares with every custom control: property
// lists, the notice a control sends its parent, and the records that carry
// a control's id and properties through its creation.
#pragma once

#include "toolkit/tk_types.h"

#include <cstdint>

// A counted array of NUL-terminated strings: entry 0 is the control's title,
// every further entry a NAME or NAME=value property. The strings must be
// writable, because the property search cuts values in place.
using prop_list = char**;

// Every notice carries this kind; XVTCM_notify writes it.
inline constexpr std::int16_t NOTICE_KIND = 7;
inline constexpr int NOTICE_CLASS_SIZE = 10;

// What a control hands its parent through XVTCM_notify. A control that sends
// more declares its own record with a notice as its first member.
struct notice {
    std::int16_t kind;    // written by XVTCM_notify
    win_id window;        // the notifying control; written by XVTCM_notify
    std::int16_t value;   // control-defined
    char class_name[NOTICE_CLASS_SIZE]; // "toglbutn", "toolbar", NUL-terminated
};

// Attached to a new control window as its application data while the window
// is being created; the control's registration at E_CREATE reads and
// detaches it.
struct creation_data {
    std::int16_t id;
    std::int16_t prop_count; // entries, title included
    prop_list props;
};

// The creator's wishes, which a control's set_creation_args hook may rewrite
// before the window exists.
struct creation_args {
    std::int16_t type;      // window type, W_NO_BORDER unless the hook says otherwise
    rect win_rect;          // as the creator gave it until the hook places it
    win_id parent;          // a hook clears it to refuse the control
    std::uint32_t flags;
    std::int32_t event_mask; // all bits set: every event
    event_handler eh;
    std::int16_t id;
    std::int16_t prop_count;
    prop_list props;
};

using set_creation_args_hook = void (*)(creation_args* args);
