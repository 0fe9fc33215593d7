/*
 * Drives the toolkit's string list through its plain C calls: each test creates a list, appends
 * items with a text and a data word, reads them back by index and destroys the list itself. The
 * first test covers accepted items, the second what happens with bad indexes, null texts and null
 * lists.
 */
#include "toolkit/tk_app.h"
#include "toolkit/tk_controls.h"

#include <gtest/gtest.h>

#include <string>

TEST(SlistTest, KeepsOrderTextsAndDataWords)
{
    tk_slist* list = tk_slist_create();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(tk_slist_count(list), 0);

    std::string reused = "10";
    EXPECT_TRUE(tk_slist_add(list, reused.c_str(), 7));
    reused = "12"; // the list keeps its own copy of the first text
    EXPECT_TRUE(tk_slist_add(list, reused.c_str(), -1));
    EXPECT_TRUE(tk_slist_add(list, "", 0x7FFFFFFF)); // an empty item is an item

    ASSERT_EQ(tk_slist_count(list), 3);
    const struct {
        const char* text;
        tk_data data;
    } expected[] = {{"10", 7}, {"12", -1}, {"", 0x7FFFFFFF}};
    for (int i = 0; i < 3; ++i) {
        // Reset for each item: a lookup that left the word unwritten would show 0, which matches
        // none of the expected words.
        tk_data data = 0;
        const char* text = tk_slist_get(list, i, &data);
        ASSERT_NE(text, nullptr) << i;
        EXPECT_STREQ(text, expected[i].text) << i;
        EXPECT_EQ(data, expected[i].data) << i;
    }
    tk_slist_destroy(list);
}

TEST(SlistTest, OutOfRangeAndMissingListsAreRefused)
{
    tk_slist* list = tk_slist_create();
    ASSERT_TRUE(tk_slist_add(list, "only", 1));

    tk_data data = 42;
    // With one item only index 0 is valid, so these probe just past either end.
    EXPECT_EQ(tk_slist_get(list, 1, &data), nullptr);
    EXPECT_EQ(tk_slist_get(list, -1, &data), nullptr);
    EXPECT_EQ(data, 42) << "a refused lookup leaves the data word alone";
    EXPECT_STREQ(tk_slist_get(list, 0, nullptr), "only");

    // Cleared so that the error read below comes from the refused add.
    tk_set_last_error(TK_ERR_NONE);
    EXPECT_FALSE(tk_slist_add(list, nullptr, 0));
    EXPECT_EQ(tk_last_error(), TK_ERR_BAD_ARG);
    EXPECT_FALSE(tk_slist_add(nullptr, "x", 0));
    EXPECT_EQ(tk_slist_count(nullptr), 0);
    EXPECT_EQ(tk_slist_get(nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(tk_slist_count(list), 1);

    tk_slist_debug(list);
    tk_slist_debug(nullptr);
    tk_slist_destroy(list);
    tk_slist_destroy(nullptr);
}
