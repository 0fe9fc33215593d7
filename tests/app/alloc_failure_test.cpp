// The whole show with one allocation failing, once for every allocation a
// run makes: start-up, the main toolbar, all six documents, the reviews
// dialog, Tile, Cascade and closing everything. Every run must end without
// a crash, say what failed, release what it took, and leave a program whose
// Next still steps the show.
#include "cm/registry_private.h"
#include "app/arrange.h"
#include "app/probes.h"
#include "cm/registry.h"
#include "open_docs_fixture.h"

namespace {

class AllocFailure : public OpenDocsTest {
protected:
    // The show is opened by each run, not by the fixture.
    void SetUp() override
    {
        messages.clear();
        tk_test_set_message_sink([](const tk_message& m) { messages.push_back(m); });
        tk_test_set_modal_hook([](const char*) { return true; });
    }

    void TearDown() override
    {
        tk_test_fail_allocation(0);
        OpenDocsTest::TearDown();
    }

    // What one run found once everything but the task window was closed.
    struct run_result {
        bool next_there = false;
        bool next_stepped = false;
    };

    run_result run_show()
    {
        run_result r;
        app_prepare();
        task = tk_test_app_open(0, task_eh, &app_config);
        if (task == NULL_WIN)
            return r;
        tk_test_process_events();
        // The buttons that a failure took leave their menu items.
        press(MAIN_BUTTON_INFO);
        press(MAIN_BUTTON_QUESTIONS);
        if (main_button(MAIN_BUTTON_REVIEWS) != NULL_WIN)
            press(MAIN_BUTTON_REVIEWS);
        else
            tk_test_menu(task, CMD_REVIEWS);
        tk_test_process_events();
        if (const win_id dlg = reviews_dialog_get(); dlg != NULL_WIN) {
            for (int p = 0; p < REVIEWS_COUNT; ++p)
                tk_list_select(tk_ctl_find(dlg, REVIEWS_LIST), p, true);
            click(tk_ctl_find(dlg, REVIEWS_OK));
        }
        tk_test_menu(task, CMD_TILE);
        tk_test_process_events();
        tk_test_menu(task, CMD_CASCADE);
        tk_test_process_events();
        for (int doc = 0; doc < DOC_COUNT; ++doc)
            if (doc_window(doc) != NULL_WIN)
                tk_test_close_box(doc_window(doc));
        if (reviews_dialog_get() != NULL_WIN)
            tk_test_close_box(reviews_dialog_get());
        tk_test_process_events();

        const win_id next = main_button(MAIN_BUTTON_NEXT);
        r.next_there = next != NULL_WIN;
        if (r.next_there) {
            const std::int16_t before = slide_index_get();
            click(next);
            r.next_stepped = slide_index_get() == before + 1;
        }
        tk_test_app_close();
        return r;
    }

};

TEST_F(AllocFailure, EveryAllocationOfTheShowMayFailAndTheShowGoesOn)
{
    // The first run of a process also measures the design font, once.
    run_show();
    const long blocks = tk_test_live_blocks();
    const long start = tk_test_allocation_count();
    const run_result clean = run_show();
    const long total = tk_test_allocation_count() - start;
    ASSERT_TRUE(clean.next_stepped);
    ASSERT_TRUE(messages.empty());
    ASSERT_GT(total, 50) << "the run makes the allocations it should";
    EXPECT_EQ(tk_test_live_blocks(), blocks);

    for (long n = 1; n <= total; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
        messages.clear();
        const long before = tk_test_allocation_count();
        tk_test_fail_allocation(n);
        const run_result r = run_show();
        tk_test_fail_allocation(0);
        ASSERT_GE(tk_test_allocation_count() - before, n) << "the run reached the failure";
        EXPECT_FALSE(messages.empty()) << "a failure is said";
        // A failure that took the Next button itself leaves the show to its
        // timer; any other leaves Next working.
        if (r.next_there) {
            EXPECT_TRUE(r.next_stepped);
        }
        EXPECT_EQ(tk_test_live_blocks(), blocks) << "everything taken is released";
        EXPECT_EQ(XVTCM_live_records(), 0u);
    }

    // And the program still starts whole afterwards.
    messages.clear();
    EXPECT_TRUE(run_show().next_stepped);
    EXPECT_TRUE(messages.empty());
}

} // namespace
