/*
 * Checks the toolkit's allocator and the hook it calls when memory runs out, then the memory
 * behind window images, the last error code and the pattern match. Both fixtures install
 * count_hook, which notes its calls in hook_calls and hook_size. A test provokes a failure with an
 * impossible size or with tk_test_fail_allocation, then reads the counters together with
 * tk_last_error. The counters are globals, so SetUp resets what its tests compare, and TearDown
 * takes the hook out again.
 */
#include "event_log.h"

#include "toolkit/tk_app.h"
#include "toolkit/tk_draw.h"
#include "toolkit/tk_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

int hook_calls = 0;
std::size_t hook_size = 0;

void count_hook(std::size_t size)
{
    ++hook_calls;
    hook_size = size;
}

class MemoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        hook_calls = 0;
        hook_size = 0;
        // The hook is set on NULL_WIN, not on a window of its own, and its address travels as an
        // integer. Setting 0 removes it.
        tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, reinterpret_cast<std::intptr_t>(&count_hook));
        // A code left by an earlier test would otherwise be taken for one of this test.
        tk_set_last_error(TK_ERR_NONE);
    }
    void TearDown() override { tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, 0); }
};

} // namespace

TEST_F(MemoryTest, BlocksComeZeroFilledWithoutTheHook)
{
    // Size 0 is in the list because it too must give a pointer that is not null; null stands for
    // failure.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}}) {
        auto* p = static_cast<unsigned char*>(tk_zalloc(size));
        ASSERT_NE(p, nullptr) << size;
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ(p[i], 0) << size << " at " << i;
        tk_free(p);
    }
    EXPECT_EQ(hook_calls, 0);
    EXPECT_EQ(tk_last_error(), TK_ERR_NONE);
    tk_free(nullptr);
}

TEST_F(MemoryTest, FailedRequestCallsTheHookOnceThenReportsOutOfMemory)
{
    // Under the address sanitizer this needs allocator_may_return_null,
    // which the tests' main sets.
    const std::size_t huge = std::numeric_limits<std::size_t>::max() / 2;
    // Half the range of size_t, on a 64-bit machine 2^63 - 1 bytes, is more than can be had.
    EXPECT_EQ(tk_zalloc(huge), nullptr);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(hook_size, huge);
    EXPECT_EQ(tk_last_error(), TK_ERR_NO_MEMORY);
}

TEST_F(MemoryTest, TheNthAllocationFailsOnceThroughTheHook)
{
    // Counting starts here: the first request is served, the second fails, the third is served
    // again.
    tk_test_fail_allocation(2);
    void* first = tk_zalloc(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(tk_zalloc(8), nullptr);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(hook_size, 8u);
    EXPECT_EQ(tk_last_error(), TK_ERR_NO_MEMORY);
    void* third = tk_zalloc(8); // only that one
    EXPECT_NE(third, nullptr);
    // Read while both blocks are held and compared as a difference, so that blocks held elsewhere
    // do not matter.
    const long live = tk_test_live_blocks();
    tk_free(first);
    tk_free(third);
    EXPECT_EQ(tk_test_live_blocks(), live - 2);
}

// Backing images: bounded by what a screen shows, whatever the window's
// size, freed when it shrinks, and a failure to make one is said.
class ImageMemoryTest : public ToolkitTest {
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        hook_calls = 0;
        tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, reinterpret_cast<std::intptr_t>(&count_hook));
    }
    void TearDown() override
    {
        // The hook goes before the window does, the reverse of SetUp.
        tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, 0);
        ToolkitTest::TearDown();
    }

    static std::int64_t screen_bytes()
    {
        rect screen{};
        tk_win_client_rect(static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW)), &screen);
        // Four bytes a pixel: 800 by 600 gives 1,920,000. The sum is done in 64 bits because sizes
        // up to 32767 each way would overflow 32.
        return std::int64_t{screen.right} * screen.bottom * 4;
    }
};

TEST_F(ImageMemoryTest, AWindowFarLargerThanTheScreenKeepsAnImageNoLargerThanIt)
{
    const win_id kid = child(task);
    ASSERT_NE(kid, NULL_WIN);
    tk_test_process_events();
    const std::int64_t before = tk_test_image_bytes();

    // A child moved to the largest size there is, and the task window
    // dragged out as a window manager would let it.
    const rect huge{0, 0, 32767, 32767};
    tk_win_move(kid, &huge);
    tk_test_resize(task, 32767, 32767);
    tk_test_process_events();
    rect r{};
    tk_win_client_rect(kid, &r);
    EXPECT_EQ(r.right, 32767) << "the window keeps its size";
    EXPECT_EQ(r.bottom, 32767);
    // Two windows have grown, so two screens' worth is the limit. An image of the full 32767 by
    // 32767 pixels would take 4,294,705,156 bytes for one window alone.
    EXPECT_LE(tk_test_image_bytes(), before + 2 * screen_bytes());
    rect outer{};
    tk_win_outer_rect(task, &outer);
    EXPECT_LT(outer.right - outer.left, 32767) << "no wider than the screens";

    // Drawing still lands where the screen shows it.
    tk_clear(kid, COLOR_RED);
    // The child now starts at the task window's corner, so the point 20, 20 of the grab lies
    // inside it.
    const tk_image shown = tk_test_grab(task);
    ASSERT_GT(shown.width, 20);
    EXPECT_EQ(shown.at(20, 20), 0xFF0000u);

    // Top, left, bottom, right: 60 wide and 40 high, the size child() gave it at first.
    const rect small{10, 10, 50, 70};
    tk_win_move(kid, &small);
    tk_test_resize(task, 300, 200);
    tk_test_process_events();
    EXPECT_LE(tk_test_image_bytes(), before) << "shrinking frees the images";
    EXPECT_EQ(hook_calls, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ImageMemoryTest, AnImageThatCannotBeMadeIsReportedAndComesWithTheNextSize)
{
    const win_id kid = child(task);
    tk_test_process_events();
    // Set after the first events are worked off, so that the allocation that fails is the one for
    // the move below.
    tk_test_fail_allocation(1);
    const rect bigger{10, 10, 110, 210};
    tk_win_move(kid, &bigger);
    tk_test_process_events();
    EXPECT_EQ(hook_calls, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::error);
    EXPECT_EQ(messages[0].text, "Out of memory: a window of 200 by 100 pixels cannot be drawn");
    EXPECT_EQ(tk_last_error(), TK_ERR_NO_MEMORY);

    const rect again{10, 10, 120, 220};
    tk_win_move(kid, &again);
    tk_test_process_events();
    tk_clear(kid, COLOR_BLUE);
    const tk_image shown = tk_test_grab(kid);
    ASSERT_EQ(shown.width, 210);
    // The image is now 210 by 110. The pixel at 200, 100 lies just outside the earlier 200 by 100,
    // so its colour shows that an image of the new size was made.
    EXPECT_EQ(shown.at(200, 100), 0x0000FFu);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(LastErrorTest, KeepsTheCodeItIsGiven)
{
    // TK_ERR_NONE comes last and leaves no error behind for later tests.
    for (const std::int16_t code : {TK_ERR_NO_MEMORY, TK_ERR_INVALID_OP, TK_ERR_BAD_ARG, TK_ERR_NOT_FOUND, TK_ERR_NONE}) {
        tk_set_last_error(code);
        EXPECT_EQ(tk_last_error(), code);
    }
    EXPECT_EQ(TK_ERR_NO_MEMORY, 1);
    EXPECT_EQ(TK_ERR_INVALID_OP, 3);
    EXPECT_EQ(TK_ERR_BAD_ARG, 4);
    EXPECT_EQ(TK_ERR_NOT_FOUND, 6);
}

TEST(MatchTest, StarStandsForAnyRun)
{
    struct match_case {
        const char* str;
        const char* pattern;
        bool ignore_case;
        bool matches;
    };
    // Some rows need a star that tries again further on. For "abcb" against "a*b", stopping at the
    // first b leaves "cb" over, so the star has to take "bc". In "mississippi" the two stars take
    // "i" and "issip".
    const match_case cases[] = {
        {"", "", false, true},
        {"", "*", false, true},
        {"", "a", false, false},
        {"a", "", false, false},
        {"SIZE=20,18", "SIZE=*", false, true},
        {"SIZE", "SIZE=*", false, false},
        {"size=1", "SIZE=*", false, false},
        {"size=1", "SIZE=*", true, true},
        {"abc", "a*c", false, true},
        {"ac", "a*c", false, true},
        {"abcb", "a*b", false, true},
        {"abcbd", "a*b", false, false},
        {"xaaab", "*a*b", false, true},
        {"mississippi", "m*ss*pi", false, true},
        {"mississippi", "m*ss*px", false, false},
        {"abc", "**", false, true},
        {"abc", "abc*", false, true},
        {"abc", "ab", false, false},
        {"ab", "abc", false, false},
    };
    for (const match_case& c : cases)
        EXPECT_EQ(tk_match(c.str, c.pattern, c.ignore_case), c.matches)
            << '"' << c.str << "\" against \"" << c.pattern << '"';
    // Null on either side matches nothing, not even "*", which does match an empty string.
    EXPECT_FALSE(tk_match(nullptr, "*", false));
    EXPECT_FALSE(tk_match("a", nullptr, false));
}
