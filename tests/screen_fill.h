// Whether a task window covers the whole screen without a frame, for the
// tests of the toolkit's flag and of the program's kiosk mode.
#pragma once

#include "toolkit/tk_app.h"

#include <gtest/gtest.h>

inline void expect_fills_the_screen(win_id task)
{
    rect screen{};
    tk_win_client_rect(static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)), &screen);
    rect outer{};
    tk_win_outer_rect(task, &outer);
    EXPECT_EQ(outer.top, screen.top);
    EXPECT_EQ(outer.left, screen.left);
    EXPECT_EQ(outer.bottom, screen.bottom);
    EXPECT_EQ(outer.right, screen.right);
    rect client{};
    tk_win_client_rect(task, &client);
    EXPECT_EQ(client.right, screen.right) << "no frame at the sides";
}
