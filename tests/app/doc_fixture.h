// The task window with its main toolbar, pressed as the visitor presses it,
// and the document windows that its buttons open.
#pragma once

#include "app/doc_scroll.h"
#include "app/documents.h"
#include "app/main_toolbar.h"
#include "app_fixture.h"
#include "controls/toglbutn.h"
#include "toolbar/toolbar.h"

#include <string>

class DocTest : public AppTest {
protected:
    static win_id main_button(std::int16_t id) { return toolbar_get_ctl_window(main_toolbar_get(), id); }

    // A click in the middle of the control's window: mouse down, then up.
    static void click(win_id ctl)
    {
        rect r{};
        tk_win_client_rect(ctl, &r);
        const pnt mid{static_cast<std::int16_t>((r.top + r.bottom) / 2),
                      static_cast<std::int16_t>((r.left + r.right) / 2)};
        tk_test_mouse(ctl, E_MOUSE_DOWN, mid);
        tk_test_mouse(ctl, E_MOUSE_UP, mid);
        tk_test_process_events();
    }

    static void press(std::int16_t id) { click(main_button(id)); }

    static const doc_entry& entry(int doc) { return doc_entry_get(doc); }
    static win_id doc_window(int doc) { return entry(doc).window; }
    static te_id text_of(int doc) { return static_cast<te_id>(tk_win_get_data(doc_window(doc))); }
    static win_id doc_control(int doc, std::int16_t id)
    {
        return toolbar_get_ctl_window(entry(doc).toolbar_win, id);
    }

    // A client rectangle of window `win` in the task window's coordinates.
    rect in_task(win_id win) const
    {
        rect r{};
        tk_win_client_rect(win, &r);
        pnt corners[2] = {{r.top, r.left}, {r.bottom, r.right}};
        tk_win_translate(win, task, corners, 2);
        return rect{corners[0].v, corners[0].h, corners[1].v, corners[1].h};
    }

    static std::string line_of(te_id te, int line)
    {
        char buf[256] = "";
        tk_te_get_line(te, line, buf, sizeof buf);
        return buf;
    }

    static std::string string_resource(int id)
    {
        char buf[256] = "";
        tk_string_load(id, buf, sizeof buf);
        return buf;
    }
};
