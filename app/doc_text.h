// The text-edit object a window keeps as its application data: a document
// window's text, the task window's caption.
#pragma once

#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

inline te_id doc_text(win_id win) { return static_cast<te_id>(tk_win_get_data(win)); }

// A line of a table, which wrapping must never break: one that starts with
// a blank or lines its columns up with a run of blanks.
inline bool doc_line_whole(const char* line)
{
    if (line == nullptr || line[0] == '\0')
        return false;
    if (line[0] == ' ')
        return true;
    for (const char* p = line; p[0] != '\0' && p[1] != '\0'; ++p)
        if (p[0] == ' ' && p[1] == ' ')
            return true;
    return false;
}
