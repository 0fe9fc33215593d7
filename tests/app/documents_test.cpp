#include "doc_fixture.h"

#include "resources/ids.h"
#include "toolkit/tk_draw.h"

namespace {

// Gives the task window's client area with its edges moved inwards, in the order top, left,
// bottom, right. A client area 640 wide and 400 high, less 70, 10 and 50, becomes top 70, left 10,
// bottom 350, right 630.
rect task_client_less(win_id task, int top, int side, int bottom)
{
    rect r{};
    tk_win_client_rect(task, &r);
    return rect{static_cast<std::int16_t>(r.top + top), static_cast<std::int16_t>(r.left + side),
                static_cast<std::int16_t>(r.bottom - bottom), static_cast<std::int16_t>(r.right - side)};
}

void expect_rect(const rect& got, const rect& want, const char* what)
{
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
    EXPECT_EQ(got.right, want.right) << what;
}

TEST_F(DocTest, InfoOpensTheInformationWindowFilledAndEquipped)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);
    ASSERT_NE(w, NULL_WIN);
    ASSERT_TRUE(tk_win_is_valid(w));
    EXPECT_EQ(tk_win_type(w), W_DOC);
    EXPECT_EQ(tk_win_parent(w), task);
    char title[64] = "";
    tk_win_get_title(w, title, sizeof title);
    EXPECT_STREQ(title, "Information about Tavimor ");

    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), DOWN);
    EXPECT_EQ(entry(DOC_INFO).closed, 0);
    EXPECT_EQ(entry(DOC_INFO).command, MAIN_BUTTON_INFO);
    EXPECT_EQ(last_doc_get(), DOC_INFO);
    EXPECT_EQ(tk_test_timer_count(), 0) << "the show halts while the visitor reads";

    // Strings 700 to 729, one paragraph each, the last one empty.
    const te_id te = text_of(DOC_INFO);
    ASSERT_NE(te, NULL_TE);
    ASSERT_EQ(tk_te_line_count(te), 30);
    for (int line : {0, 1, 15, 28, 29})
        EXPECT_EQ(line_of(te, line), string_resource(ID_STRING_INFO_FIRST + line)) << line;
    EXPECT_EQ(line_of(te, 29), "");
    const font_desc font = tk_te_get_font(te);
    EXPECT_EQ(font.family, FONT_FAMILY_HELVETICA);
    EXPECT_EQ(font.size, 10);

    // The first window takes the task window's client area less 70 at the
    // top, 10 at the sides and 50 at the bottom.
    expect_rect(in_task(w), task_client_less(task, 70, 10, 50), "placement");

    rect client{};
    tk_win_client_rect(w, &client);
    rect area{};
    tk_te_get_rect(te, &area);
    expect_rect(area, doc_text_area(client, false), "text area");
    const win_id vbar = tk_ctl_find(w, DOC_VBAR_ID);
    ASSERT_NE(vbar, NULL_WIN);
    EXPECT_EQ(tk_win_type(vbar), WC_VSCROLL);
    EXPECT_EQ(tk_ctl_find(w, DOC_HBAR_ID), NULL_WIN);

    ASSERT_NE(entry(DOC_INFO).toolbar_win, NULL_WIN);
    EXPECT_EQ(tk_win_parent(entry(DOC_INFO).toolbar_win), w);
    for (std::int16_t id : {DOC_BUTTON_CLOSE, DOC_BUTTON_PRINT, DOC_LIST_SIZE, DOC_LIST_FAMILY})
        EXPECT_NE(doc_control(DOC_INFO, id), NULL_WIN) << id;
    EXPECT_EQ(tk_list_count(doc_control(DOC_INFO, DOC_LIST_SIZE)), 8);
    EXPECT_EQ(tk_list_count(doc_control(DOC_INFO, DOC_LIST_FAMILY)), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, EveryWayOfClosingBringsTheButtonUpAndTheShowBack)
{
    enum class way { info_button, close_button, close_box };
    // The three ways run one after another in the same program, so each round also proves that the
    // window can be opened again after the close before it.
    for (way how : {way::info_button, way::close_button, way::close_box}) {
        press(MAIN_BUTTON_INFO);
        const win_id w = doc_window(DOC_INFO);
        ASSERT_NE(w, NULL_WIN);
        ASSERT_EQ(tk_test_timer_count(), 0);
        switch (how) {
        case way::info_button:
            press(MAIN_BUTTON_INFO);
            break;
        case way::close_button:
            click(doc_control(DOC_INFO, DOC_BUTTON_CLOSE));
            break;
        case way::close_box:
            tk_test_close_box(w);
            tk_test_process_events();
            break;
        }
        const int n = static_cast<int>(how);
        // w still holds the old id, so this asks about the window itself, while the next two
        // checks ask about the table entry, which has to be cleared separately.
        EXPECT_FALSE(tk_win_is_valid(w)) << n;
        EXPECT_EQ(doc_window(DOC_INFO), NULL_WIN) << n;
        EXPECT_EQ(entry(DOC_INFO).closed, 1) << n;
        EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), UP) << n;
        EXPECT_TRUE(timer_running()) << n;
    }

    // With no window left to place it by, the next one goes where the first did.
    press(MAIN_BUTTON_INFO);
    expect_rect(in_task(doc_window(DOC_INFO)), task_client_less(task, 70, 10, 50), "reopened");
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), DOWN);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, SecondWindowSitsOneStepFromTheFirstAndTheShowWaitsForBoth)
{
    press(MAIN_BUTTON_INFO);
    press(MAIN_BUTTON_QUESTIONS);
    const win_id info = doc_window(DOC_INFO);
    const win_id questions = doc_window(DOC_QUESTIONS);
    ASSERT_NE(questions, NULL_WIN);
    EXPECT_EQ(last_doc_get(), DOC_QUESTIONS);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), DOWN);
    EXPECT_EQ(tk_te_line_count(text_of(DOC_QUESTIONS)), 77);
    EXPECT_EQ(line_of(text_of(DOC_QUESTIONS), 0), string_resource(ID_STRING_QUESTIONS_FIRST));

    EXPECT_TRUE(one_step_on(in_task(info), in_task(questions)));
    EXPECT_TRUE(inside_area(info));
    EXPECT_TRUE(inside_area(questions));

    tk_test_close_box(info);
    tk_test_process_events();
    EXPECT_EQ(tk_test_timer_count(), 0) << "one document is still open";
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_INFO)), UP);
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_QUESTIONS)), DOWN);
    click(doc_control(DOC_QUESTIONS, DOC_BUTTON_CLOSE));
    EXPECT_TRUE(timer_running());
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, ClosingLeavesLastDocSoTheReopenedWindowGoesBesideTheOneStillOpen)
{
    enum class way { info_button, close_button };
    for (way how : {way::info_button, way::close_button}) {
        press(MAIN_BUTTON_INFO);
        press(MAIN_BUTTON_QUESTIONS);
        ASSERT_EQ(last_doc_get(), DOC_QUESTIONS);
        // Taken while both windows are open. Closing the information must leave the questions as
        // the last document; only then can the reopened window be placed one step from this
        // rectangle instead of at the first window's place.
        const rect q = in_task(doc_window(DOC_QUESTIONS));
        if (how == way::info_button)
            press(MAIN_BUTTON_INFO);
        else
            click(doc_control(DOC_INFO, DOC_BUTTON_CLOSE));
        const int n = static_cast<int>(how);
        ASSERT_EQ(doc_window(DOC_INFO), NULL_WIN) << n;
        EXPECT_EQ(last_doc_get(), DOC_QUESTIONS) << n;

        press(MAIN_BUTTON_INFO);
        EXPECT_TRUE(one_step_on(q, in_task(doc_window(DOC_INFO)))) << n;
        EXPECT_EQ(last_doc_get(), DOC_INFO) << n;
        // Both windows are closed again, because a document left open would turn the next round's
        // first press into a close.
        press(MAIN_BUTTON_INFO);
        press(MAIN_BUTTON_QUESTIONS);
        ASSERT_EQ(tk_test_timer_count(), 1) << "both closed for the next round";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, QuitInADocumentWindowAnswersTheQueryAndOtherwiseEndsTheProgram)
{
    press(MAIN_BUTTON_INFO);
    const win_id w = doc_window(DOC_INFO);
    ASSERT_NE(w, NULL_WIN);
    event ev{};
    ev.type = E_QUIT;
    // With query set, the event only asks whether quitting is possible, so both windows have to
    // survive it. The same event with query 0 ends the program, and the document window goes
    // together with the task window.
    ev.v.quit.query = 1;
    tk_win_dispatch(w, &ev);
    tk_test_process_events();
    EXPECT_TRUE(tk_win_is_valid(w)) << "the query closes nothing by itself";
    EXPECT_TRUE(tk_win_is_valid(task));

    ev.v.quit.query = 0;
    tk_win_dispatch(w, &ev);
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(task));
    EXPECT_FALSE(tk_win_is_valid(w));
}

TEST_F(DocTest, FontListsChangeOnlyTheirOwnDocument)
{
    press(MAIN_BUTTON_INFO);
    press(MAIN_BUTTON_QUESTIONS);

    // Typing an item's first letter chooses it, as the visitor would; a
    // second letter soon after would search on, so later choices are made
    // by selecting the item and reporting it as the list does.
    const struct {
        // The steps build on each other, and want holds the result of both lists so far: size 20,
        // then Courier at 20, Times at 20, Times at 12, Times at 24, Helvetica at 24. A choice in
        // one list must therefore keep what the other one set.
        std::int16_t list;
        char key; // 0: select `pos` instead
        int pos;
        font_desc want;
    } steps[] = {
        {DOC_LIST_SIZE, '2', 0, {FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 20}},
        {DOC_LIST_FAMILY, 'C', 0, {FONT_FAMILY_COURIER, FONT_STYLE_PLAIN, 20}},
        {DOC_LIST_FAMILY, 0, 1, {FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 20}},
        {DOC_LIST_SIZE, 0, 1, {FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 12}},
        {DOC_LIST_SIZE, 0, 7, {FONT_FAMILY_TIMES, FONT_STYLE_PLAIN, 24}},
        {DOC_LIST_FAMILY, 0, 0, {FONT_FAMILY_HELVETICA, FONT_STYLE_PLAIN, 24}},
    };
    for (const auto& s : steps) {
        const win_id list = doc_control(DOC_INFO, s.list);
        if (s.key != 0) {
            tk_win_set_focus(list);
            tk_test_key(list, s.key);
        } else {
            tk_list_select(list, s.pos, true);
            event ev{};
            ev.type = E_CONTROL;
            ev.v.ctl.id = s.list;
            ev.v.ctl.type = WC_LISTBUTTON;
            ev.v.ctl.win = list;
            ev.v.ctl.v.choice.sel = static_cast<std::int16_t>(s.pos);
            tk_win_dispatch(entry(DOC_INFO).toolbar_win, &ev);
        }
        tk_test_process_events();
        // The font is kept in two places, in the text and in the document's own record, and both
        // have to follow each choice.
        const font_desc got = tk_te_get_font(text_of(DOC_INFO));
        EXPECT_EQ(got.family, s.want.family) << s.list << " " << s.pos;
        EXPECT_EQ(got.size, s.want.size) << s.list << " " << s.pos;
        EXPECT_EQ(doc_font_get(DOC_INFO).family, s.want.family) << s.list << " " << s.pos;
        EXPECT_EQ(doc_font_get(DOC_INFO).size, s.want.size) << s.list << " " << s.pos;
        EXPECT_EQ(doc_font_get(DOC_INFO).style, FONT_STYLE_PLAIN);
    }
    const font_desc other = tk_te_get_font(text_of(DOC_QUESTIONS));
    EXPECT_EQ(other.family, FONT_FAMILY_HELVETICA);
    EXPECT_EQ(other.size, 10);
    EXPECT_EQ(doc_font_get(DOC_QUESTIONS).size, 10);

    // A reopened window starts again at the default font.
    press(MAIN_BUTTON_INFO);
    // The first press closes the window and this one opens it anew, so the 24 points chosen above
    // must be gone.
    press(MAIN_BUTTON_INFO);
    const font_desc fresh = tk_te_get_font(text_of(DOC_INFO));
    EXPECT_EQ(fresh.family, FONT_FAMILY_HELVETICA);
    EXPECT_EQ(fresh.size, 10);
    EXPECT_EQ(doc_font_get(DOC_INFO).size, 10);
    EXPECT_EQ(doc_font_get(DOC_INFO).family, FONT_FAMILY_HELVETICA);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, ReviewWindowShowsItsWholeRangeAndRaisesTheReviewsButton)
{
    // The button is put down by hand because the review is opened directly through doc_show;
    // otherwise the check for UP below would prove nothing.
    main_button_set(MAIN_BUTTON_REVIEWS, DOWN);
    // A reference, not a copy, so the checks after the close read the entry's new values.
    const doc_entry& review = entry(DOC_FIRST_REVIEW);
    doc_show(DOC_FIRST_REVIEW, "Review");
    ASSERT_NE(review.window, NULL_WIN);
    EXPECT_EQ(tk_te_line_count(text_of(DOC_FIRST_REVIEW)), 323);
    EXPECT_EQ(line_of(text_of(DOC_FIRST_REVIEW), 322), "");
    EXPECT_EQ(toglbutn_get_state(main_button(MAIN_BUTTON_REVIEWS)), UP);

    // No main toolbar button follows a review.
    click(doc_control(DOC_FIRST_REVIEW, DOC_BUTTON_CLOSE));
    EXPECT_EQ(review.window, NULL_WIN);
    EXPECT_EQ(review.closed, 1);
    // The task window is no document, and looking it up has to give -1 instead of an index.
    EXPECT_EQ(doc_find(task), -1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(DocTest, DocumentWindowLooksRight)
{
    press(MAIN_BUTTON_INFO);
    tk_test_process_events();
    const tk_image img = tk_test_grab(task);
    ASSERT_GT(img.width, 0);
    tk_image_save_png(img, (testing::TempDir() + "doc_window.png").c_str());

    // White window background around the text, the grey slide show
    // background outside the document window.
    const rect r = in_task(doc_window(DOC_INFO));
    // The rectangle is in the task window's client coordinates, which also serve as pixel
    // positions in the picture of that window.
    EXPECT_EQ(img.at(r.left + 4, r.top + 60), 0xFFFFFFu);
    // The column is held at 0 or above so that it stays inside the picture. With the window's left
    // edge at 10 it is column 2, and 20 below the bottom edge lies within the 50 pixels left free
    // there.
    EXPECT_EQ(img.at(r.left - 8 > 0 ? r.left - 8 : 0, r.bottom + 20), 0x808080u);
    // Some dark text pixels in the first lines of the text area.
    int dark = 0;
    // Searches 40 rows of 190 columns, 7600 pixels, and counts those whose lowest colour byte is
    // below half. More than 50 means that text was drawn, without depending on the exact shapes of
    // the letters.
    for (int y = r.top + 40; y < r.top + 80; ++y)
        for (int x = r.left + 10; x < r.left + 200; ++x)
            dark += (img.at(x, y) & 0xFF) < 0x80;
    EXPECT_GT(dark, 50);
}

} // namespace
