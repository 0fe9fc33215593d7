#include "toolkit/tk_app.h"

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
        tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, reinterpret_cast<std::intptr_t>(&count_hook));
        tk_set_last_error(TK_ERR_NONE);
    }
    void TearDown() override { tk_attr_set(NULL_WIN, ATTR_MEMORY_LOW_HOOK, 0); }
};

} // namespace

TEST_F(MemoryTest, BlocksComeZeroFilledWithoutTheHook)
{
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
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer stops the program at a request this large";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer stops the program at a request this large";
#endif
#endif
    const std::size_t huge = std::numeric_limits<std::size_t>::max() / 2;
    EXPECT_EQ(tk_zalloc(huge), nullptr);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(hook_size, huge);
    EXPECT_EQ(tk_last_error(), TK_ERR_NO_MEMORY);
}

TEST(LastErrorTest, KeepsTheCodeItIsGiven)
{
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
    EXPECT_FALSE(tk_match(nullptr, "*", false));
    EXPECT_FALSE(tk_match("a", nullptr, false));
}
