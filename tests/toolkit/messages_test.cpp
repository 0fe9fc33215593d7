/*
 * Checks where the toolkit's texts go: to the test's sink, to stderr, into a modal dialog or into
 * a banner. The fixture's sink appends to messages; once it is taken out, errors and notes open a
 * dialog, which the modal hook answers. The tests capture stderr either to read it or to keep the
 * texts out of the test log. A capture has to be ended before the next begins, since gtest holds
 * one at a time.
 */
#include "event_log.h"

#include <string>

namespace {

using MessagesTest = ToolkitTest;

TEST_F(MessagesTest, SinkGetsKindAndExactText)
{
    const std::string long_text(5000, 'x');
    testing::internal::CaptureStderr(); // the long one floods the log
    tk_error("Cannot load bitmap picture %d", 300);
    tk_note("Cannot draw this picture");
    tk_note("Could not get model in %s!", "toolbar_draw");
    // The bar is the last of 5001 characters, so a text cut short anywhere would be noticed.
    tk_error("%s|", long_text.c_str());
    tk_internal_error(1234);
    tk_internal_error(-7);
    testing::internal::GetCapturedStderr();
    const std::vector<tk_message> expected = {
        {tk_message_kind::error, "Cannot load bitmap picture 300"},
        {tk_message_kind::note, "Cannot draw this picture"},
        {tk_message_kind::note, "Could not get model in toolbar_draw!"},
        {tk_message_kind::error, long_text + "|"},
        {tk_message_kind::internal, "1234"},
        {tk_message_kind::internal, "-7"},
    };
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].kind, expected[i].kind) << i;
        EXPECT_EQ(messages[i].text, expected[i].text) << i;
    }
}

TEST_F(MessagesTest, EveryTextAlsoGoesToStderr)
{
    testing::internal::CaptureStderr();
    tk_error("unable to create %s window", "toolbar");
    tk_note("The printing function is already used by an other window");
    tk_debug("TOOLBAR created @ win=%ld with %d controls", 5L, 3);
    tk_debug("ends its own line\n");
    tk_internal_error(42);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unable to create toolbar window\n"), std::string::npos) << err;
    EXPECT_NE(err.find("The printing function is already used by an other window\n"), std::string::npos) << err;
    EXPECT_NE(err.find("TOOLBAR created @ win=5 with 3 controls\n"), std::string::npos) << err;
    EXPECT_NE(err.find("ends its own line\n"), std::string::npos) << err;
    // A text that brings its own newline gets no second one, while the texts above, which have
    // none, get one added.
    EXPECT_EQ(err.find("ends its own line\n\n"), std::string::npos) << "one line, not two";
    EXPECT_NE(err.find("42"), std::string::npos) << err;
    // Five calls were made; the two to tk_debug reach stderr but not the sink.
    EXPECT_EQ(messages.size(), 3u) << "debug output is no message";
}

TEST_F(MessagesTest, WithoutASinkTheBoxIsAModalDialog)
{
    tk_test_set_message_sink(nullptr);
    static std::vector<std::string> titles;
    // A static outlives the test, so titles from an earlier run in the same process have to be
    // dropped.
    titles.clear();
    tk_test_set_modal_hook([](const char* title) {
        titles.emplace_back(title);
        return true;
    });
    testing::internal::CaptureStderr();
    tk_error("first");
    tk_note("second");
    tk_internal_error(9); // reported, never shown
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(titles, (std::vector<std::string>{"TkTest", "TkTest"})) << "titled with the application's name";
    EXPECT_TRUE(messages.empty());
}

// A banner asks nothing of anyone: no box, no dialog, no timer of a window;
// it shows for eight seconds on the toolkit's clock, and a later one takes
// its place for eight seconds of its own.
TEST_F(MessagesTest, ABannerShowsForEightSecondsAndStopsNothing)
{
    static int dialogs = 0;
    dialogs = 0;
    tk_test_set_modal_hook([](const char*) { return ++dialogs, true; });
    // Compared before and after, as timers may already be running that have nothing to do with the
    // banner.
    const int timers = tk_test_timer_count();
    testing::internal::CaptureStderr();
    tk_banner("Printed \"%s\" to %s", "Questions about Tavimor", "/tmp/Questions about Tavimor.pdf");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tk_test_banner(), "Printed \"Questions about Tavimor\" to /tmp/Questions about Tavimor.pdf");
    EXPECT_NE(err.find("Printed \"Questions about Tavimor\" to /tmp/Questions about Tavimor.pdf\n"),
              std::string::npos) << err;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(tk_test_timer_count(), timers);

    tk_test_advance_clock(5000);
    EXPECT_FALSE(tk_test_banner().empty());
    testing::internal::CaptureStderr();
    tk_banner("Could not print \"%s\": %s", "Questions about Tavimor", "the printer PDF cannot be reached");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(tk_test_banner(), "Could not print \"Questions about Tavimor\": the printer PDF cannot be reached");
    // The clock now stands 12,999 ms after the first banner, whose own time ended at 8000. The
    // second began at 5000 and ends at 13,000, so one more millisecond takes it away.
    tk_test_advance_clock(7999);
    EXPECT_FALSE(tk_test_banner().empty()) << "the second banner has its own eight seconds";
    tk_test_advance_clock(1);
    EXPECT_EQ(tk_test_banner(), "");

    // Without a task window it is a line on stderr and nothing else.
    tk_test_app_close();
    testing::internal::CaptureStderr();
    tk_banner("alone");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("alone"), std::string::npos);
    // The text went to stderr, yet no banner is kept for a window opened later.
    EXPECT_EQ(tk_test_banner(), "");
}

} // namespace
