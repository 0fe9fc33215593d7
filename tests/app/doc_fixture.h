// The task window with its main toolbar, pressed as the visitor presses it,
// and the document windows that its buttons open.
#pragma once

#include "app/doc_scroll.h"
#include "app/documents.h"
#include "app/main_toolbar.h"
#include "app/probes.h"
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

    // Window `win`'s frame lies wholly in the arrangement area, below the
    // main toolbar.
    static testing::AssertionResult inside_area(win_id win)
    {
        rect f{};
        tk_win_outer_rect(win, &f);
        const rect a = doc_arrange_area();
        if (f.top >= a.top && f.left >= a.left && f.bottom <= a.bottom && f.right <= a.right && a.top >= 37)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "frame " << f.top << "," << f.left << "," << f.bottom << ","
                                           << f.right << " outside " << a.top << "," << a.left << ","
                                           << a.bottom << "," << a.right;
    }

    // `next` is one step of attributes 408 and 409 right and down from
    // `prev`, as large or shrunk at its right and bottom, never below the
    // least usable size.
    static testing::AssertionResult one_step_on(const rect& prev, const rect& next)
    {
        const auto dh = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_H));
        const auto dv = static_cast<int>(tk_attr_get(NULL_WIN, ATTR_CASCADE_V));
        if (dh <= 0 || dv <= 0)
            return testing::AssertionFailure() << "no step";
        if (next.top != prev.top + dv || next.left != prev.left + dh)
            return testing::AssertionFailure() << "top-left " << next.top << "," << next.left << " after "
                                               << prev.top << "," << prev.left;
        if (next.bottom > prev.bottom + dv || next.right > prev.right + dh)
            return testing::AssertionFailure() << "grew";
        if (next.right - next.left < DOC_LEAST_WIDTH || next.bottom - next.top < DOC_LEAST_HEIGHT)
            return testing::AssertionFailure() << "too small";
        return testing::AssertionSuccess();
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
