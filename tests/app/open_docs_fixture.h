// Document windows opened the ways the visitor opens them: the Info and
// Questions buttons and the reviews dialog, with what the screen shows of
// them.
#pragma once

#include "app/probes.h"
#include "app/reviews.h"
#include "doc_fixture.h"

#include <string>
#include <vector>

class OpenDocsTest : public DocTest {
protected:
    static int windows_of_type(std::int16_t type)
    {
        tk_slist* all = tk_win_list();
        int count = 0;
        tk_data data = 0;
        for (int i = 0; tk_slist_get(all, i, &data) != nullptr; ++i)
            count += tk_win_type(static_cast<win_id>(data)) == type ? 1 : 0;
        tk_slist_destroy(all);
        return count;
    }

    // Opens the reviews dialog from the toolbar, selects the list positions
    // given and presses OK.
    static void choose(const std::vector<int>& positions)
    {
        press(MAIN_BUTTON_REVIEWS);
        ASSERT_NE(reviews_dialog_get(), NULL_WIN);
        const win_id list = tk_ctl_find(reviews_dialog_get(), REVIEWS_LIST);
        // It opens with the first review selected.
        tk_list_select(list, 0, false);
        for (int p : positions)
            tk_list_select(list, p, true);
        click(tk_ctl_find(reviews_dialog_get(), REVIEWS_OK));
    }

    // Documents 0 to n - 1, in that order: information, questions, then the
    // reviews from the dialog.
    static void open_docs(int n)
    {
        if (n > DOC_INFO)
            press(MAIN_BUTTON_INFO);
        if (n > DOC_QUESTIONS)
            press(MAIN_BUTTON_QUESTIONS);
        std::vector<int> reviews;
        for (int doc = DOC_FIRST_REVIEW; doc < n; ++doc)
            reviews.push_back(doc - DOC_FIRST_REVIEW);
        if (!reviews.empty())
            choose(reviews);
    }

    static std::string title_of(win_id win)
    {
        char buf[64] = "";
        tk_win_get_title(win, buf, sizeof buf);
        return buf;
    }

    // Whether the task window shows window `win` at `spot` (task window
    // coordinates, inside `win`): no other window lies over it there.
    bool shows_window(win_id win, pnt spot) const
    {
        const rect r = in_task(win);
        const tk_image all = tk_test_grab(task);
        const tk_image own = tk_test_grab(win);
        for (int dv = 0; dv < 4; ++dv)
            for (int dh = 0; dh < 4; ++dh)
                if (all.at(spot.h + dh, spot.v + dv) != own.at(spot.h - r.left + dh, spot.v - r.top + dv))
                    return false;
        return true;
    }
};
