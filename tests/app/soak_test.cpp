// A day on a stand in one process, on the test clock: ten thousand slide
// steps and a thousand openings and closings of all six documents must
// leave behind no framework record, window, timer, text-edit object, block
// or heap that was not there before.
#include "cm/registry_private.h"
#include "app/kiosk.h"
#include "app/probes.h"
#include "app/win_list.h"
#include "cm/registry.h"
#include "open_docs_fixture.h"

#include <malloc.h>

namespace {

struct live_counts {
    std::size_t records;
    int windows;
    int timers;
    long text_edits;
    long blocks;
    std::size_t heap; // bytes in use

    bool operator==(const live_counts&) const = default;
};

void PrintTo(const live_counts& c, std::ostream* os)
{
    *os << c.records << " records, " << c.windows << " windows, " << c.timers << " timers, "
        << c.text_edits << " text-edit objects, " << c.blocks << " blocks";
}

class Soak : public OpenDocsTest {
protected:
    static live_counts counts()
    {
        tk_slist* all = tk_win_list();
        const int windows = tk_slist_count(all);
        tk_slist_destroy(all);
        const struct mallinfo2 heap = mallinfo2();
        return live_counts{XVTCM_live_records(), windows, tk_test_timer_count(),
                           tk_test_te_count(), tk_test_live_blocks(), heap.uordblks + heap.hblkhd};
    }

    // The show moves on by its timer while it runs, by Next once it has
    // stopped at the last slide.
    void slide_step()
    {
        const std::int16_t before = slide_index_get();
        if (timer_running()) {
            tk_test_advance_clock(SLIDE_INTERVAL_MS);
            tk_test_process_events();
        } else {
            press(MAIN_BUTTON_NEXT);
        }
        ASSERT_NE(slide_index_get(), before);
    }

    void document_cycle()
    {
        open_docs(DOC_COUNT);
        for (int doc = 0; doc < DOC_COUNT; ++doc) {
            ASSERT_NE(doc_window(doc), NULL_WIN) << doc;
            tk_test_close_box(doc_window(doc));
        }
        if (reviews_dialog_get() != NULL_WIN)
            tk_test_close_box(reviews_dialog_get());
        tk_test_process_events();
        for (int doc = 0; doc < DOC_COUNT; ++doc)
            ASSERT_EQ(doc_window(doc), NULL_WIN) << doc;
    }
};

TEST_F(Soak, ADayOfSlidesAndDocumentsLeavesNothingBehind)
{
    // The first few fill what is filled once: fonts, the design measure,
    // the slide pictures' decoding.
    for (int i = 0; i < 20; ++i)
        ASSERT_NO_FATAL_FAILURE(slide_step());
    for (int i = 0; i < 10; ++i)
        ASSERT_NO_FATAL_FAILURE(document_cycle());
    const live_counts start = counts();

    for (int i = 0; i < 10000; ++i)
        ASSERT_NO_FATAL_FAILURE(slide_step());
    for (int i = 0; i < 1000; ++i)
        ASSERT_NO_FATAL_FAILURE(document_cycle());

    live_counts end = counts();
    // The heap moves with the allocator's own bookkeeping; what a leak of
    // one block a cycle would add is far beyond this.
    EXPECT_LE(end.heap, start.heap + 256 * 1024)
        << "heap in use grew from " << start.heap << " to " << end.heap;
    end.heap = start.heap;
    EXPECT_EQ(end, start);
    EXPECT_TRUE(messages.empty());
}

// A thousand reviews dialogs opened at once, far beyond any bound the
// program sets: a fresh start closes every one, and leaves the memory
// where it was.
TEST_F(Soak, AThousandDialogsAndAFreshStartLeaveNothingBehind)
{
    constexpr int dialogs = 1000;
    reviews_set_bound(dialogs);
    // The first thousand size what keeps its size: the toolkit's tables,
    // Qt's caches.
    for (int i = 0; i < dialogs; ++i)
        tk_test_menu(task, CMD_REVIEWS);
    kiosk_restart();
    tk_test_process_events();
    const live_counts start = counts();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < dialogs; ++i)
            tk_test_menu(task, CMD_REVIEWS);
        tk_test_process_events();
        int open = 0;
        for (const win_id win : win_list())
            open += tk_win_get_handler(win) == reviews_eh ? 1 : 0;
        ASSERT_EQ(open, dialogs);
        kiosk_restart();
        tk_test_process_events();
    }
    live_counts end = counts();
    reviews_set_bound(REVIEWS_DIALOGS_MAX);
    EXPECT_LE(end.heap, start.heap + 1024 * 1024)
        << "heap in use grew from " << start.heap << " to " << end.heap;
    end.heap = start.heap;
    EXPECT_EQ(end, start);
}

} // namespace
