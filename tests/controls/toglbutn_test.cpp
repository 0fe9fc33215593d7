/*
 * Drives the toggle button control through its public calls and through simulated mouse, key,
 * focus and screen reader input, then checks what can be observed: grabbed pixels, the state, the
 * notices sent to the parent and the messages reported. The drawing tests build the wanted picture
 * from a small table of bevels and shifts and compare it with the grabbed window point by point.
 * The input tests are tables of steps, sent one at a time with the event queue emptied after each,
 * so a state is read after its input has been handled. The parent window and the lists of notices
 * and messages come from the fixture and are shared within a test, so a test that loops over cases
 * has to clear the notices between them.
 */
#include "controls_fixture.h"

#include "controls/statbar.h"
#include "controls/toglbutn.h"
#include "controls/toglbutn_model.h"
#include "toolkit/tk_controls.h"

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t EXIT_ICON = 202; // 20 by 20 pixels

// Holds the property store beside the button because toglbutn_create gets a bare count and list. A
// second make_button in one test replaces the store and frees the first one while the first button
// may still be alive, so these tests also rely on a button not reading its list after creation.
class Toglbutn : public ControlsTest {
protected:
    // A button placed in pixels as the toolbar places its buttons.
    win_id make_button(std::vector<std::string> extra, std::int16_t width = 30,
                       std::int16_t height = 30, const char* title = "Go")
    {
        // The title has to be the first entry; the keywords follow it. For the defaults the list
        // is "Go", "POS=20,20", "SIZE=30x30" and then the extras.
        std::vector<std::string> entries{title, "POS=20,20",
                                         "SIZE=" + std::to_string(width) + "x" +
                                             std::to_string(height)};
        entries.insert(entries.end(), extra.begin(), extra.end());
        props = std::make_unique<prop_store>(entries);
        return toglbutn_create(7, 0, 0, 0, 0, props->count(), props->list(), parent, 0, 0,
                               "");
    }

    std::unique_ptr<prop_store> props;
};

// ---- The face, pixel by pixel -----------------------------------------------

// The look of each state as the eye sees it: content shift, highlight
// along the top and left, shadow along the bottom and right.
struct expected_look {
    // Pixels the content moves both right and down, so a shift of 2 puts the content point (0,0)
    // at (cx + 2, cy + 2).
    int shift;
    // Counted inside the black frame: a width of 2 colours columns and rows 1 and 2. With 0 just
    // the frame line would be touched, and the frame is painted over it later.
    int highlight_width;
    std::uint32_t highlight;
    // Also counted inside the frame. On a 30 pixel wide button a width of 2 colours columns 27 and
    // 28, and column 29 is frame.
    int shadow_width;
    std::uint32_t shadow;
};
// Indexed by the state number, so the rows must stay in the order of the state constants, and a
// new state needs a row here.
constexpr expected_look looks[TOGLBUTN_STATE_COUNT] = {
    {0, 1, RGB_WHITE, 2, RGB_GRAY},    // UP: raised
    {2, 2, RGB_GRAY, 0, RGB_DK_GRAY},  // MOUSE_DOWN: sunk by 2
    {1, 1, RGB_DK_GRAY, 1, RGB_WHITE}, // DOWN: sunk by 1
    {0, 0, RGB_WHITE, 0, RGB_GRAY},    // INDETERMINATE: flat
    {0, 1, RGB_WHITE, 2, RGB_GRAY},    // DISABLED: raised, hatched
    {1, 1, RGB_GRAY, 1, RGB_WHITE},    // DOWN_DISABLED: sunk, hatched
};

// What a w by h button in `state` must show: the content image at
// (cx, cy) before the shift on a face of `fill`, the hatch, the bevels, the
// black frame and the corners in `back`.
tk_image expected_face(int w, int h, int state, std::uint32_t fill, std::uint32_t back,
                       const tk_image& content, int cx, int cy)
{
    // The layers below are applied from the bottom up and each later test overrides the earlier
    // ones: fill, content, hatch, highlight, shadow, frame, corners. Reordering them changes the
    // expected picture where two layers meet.
    const expected_look& look = looks[state];
    const bool hatched = state == DISABLED || state == DOWN_DISABLED;
    tk_image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<std::size_t>(w) * h, fill);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t c = fill;
            // Maps the face pixel back into the content image. With cx 3 and a shift of 2, face
            // column 5 shows content column 0; results outside the image leave the fill colour.
            const int bx = x - cx - look.shift;
            const int by = y - cy - look.shift;
            if (bx >= 0 && by >= 0 && bx < content.width && by < content.height)
                c = content.at(bx, by);
            // The hatch is a checkerboard: (3,4) has an odd sum and shows the fill, (3,3) has an
            // even sum and keeps the content.
            if (hatched && (x + y) % 2 == 1)
                c = fill;
            // Column and row 0 are included here without harm, since the frame covers them below.
            if (x <= look.highlight_width || y <= look.highlight_width)
                c = look.highlight;
            // Coming after the highlight, the shadow wins where both reach. On a raised button the
            // point (1, h - 2) is therefore gray and not white.
            if (x >= w - 1 - look.shadow_width || y >= h - 1 - look.shadow_width)
                c = look.shadow;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                c = RGB_BLACK;
            // Exactly one pixel at each corner is replaced, which makes the black frame look
            // rounded.
            if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1))
                c = back;
            img.pixels[static_cast<std::size_t>(y) * w + x] = c;
        }
    }
    return img;
}

// The first few pixels that differ, or an empty text.
std::string differences(const tk_image& got, const tk_image& want)
{
    // Returning here keeps the loops below from reading outside the smaller image. The text gives
    // the size that was grabbed.
    if (got.width != want.width || got.height != want.height)
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height);
    std::ostringstream out;
    int shown = 0;
    // Both loops test the count, so the report stops at five pixels even when a whole face is
    // wrong. The scan runs row by row, so the topmost differences are named.
    for (int y = 0; y < want.height && shown < 5; ++y)
        for (int x = 0; x < want.width && shown < 5; ++x)
            if (got.at(x, y) != want.at(x, y)) {
                // Colours are printed in hexadecimal, and the stream is set back to decimal so
                // that the coordinates of the next pixel stay readable.
                out << "(" << x << "," << y << ") got " << std::hex << got.at(x, y) << " want "
                    << want.at(x, y) << std::dec << "; ";
                ++shown;
            }
    return out.str();
}

// The exit icon drawn by the toolkit into a w by h rectangle.
tk_image icon_drawn_at(win_id owner, int w, int h)
{
    // The picture is drawn by the toolkit itself into a scratch window, so the expected image has
    // the toolkit's own scaling in it and the comparison tests where the button puts the picture,
    // not how it is resampled.
    const win_id ref = ControlsTest::make_window(owner, static_cast<std::int16_t>(w),
                                                 static_cast<std::int16_t>(h), 0, 0);
    // Events still pending for the new window are handled before the drawing, so that a late
    // repaint does not wipe it out.
    tk_test_process_events();
    const bitmap_handle icon = bitmap_load_resource(EXIT_ICON);
    rect dest{};
    tk_rect_set(&dest, 0, 0, static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
    tk_draw_bitmap(ref, static_cast<std::uint16_t>(icon), &dest);
    // The pixels are in the window by now, so the bitmap can go before the grab. The window goes
    // after it, and the returned image depends on neither.
    tk_bitmap_release(static_cast<std::uint16_t>(icon));
    tk_image img = tk_test_grab(ref);
    tk_win_destroy(ref);
    return img;
}

// One size and justification to check in all the states. The text in `what` appears in the failure
// output to tell the cases apart.
struct face_case {
    const char* what;
    std::int16_t width;
    std::int16_t height;
    std::uint32_t justify;
    // Whether the 20 by 20 icon is expected to be scaled to the face; it selects both the
    // reference image and the origin used for it.
    bool stretched;
};

TEST_F(Toglbutn, EachStateDrawsItsFacePixelByPixel)
{
    // The sizes surround the limit at which the icon fits: 22 - 4 = 18 and 23 - 4 = 19 are less
    // than 20 and stretch, 24 - 4 = 20 just fits and keeps its natural size.
    const face_case cases[] = {
        {"wider than the face minus 4: stretched", 22, 22, JUSTIFY_CENTER, true},
        {"one pixel too big: stretched", 23, 23, JUSTIFY_CENTER, true},
        {"fits the face minus 4: natural, centred", 24, 24, JUSTIFY_CENTER, false},
        {"natural, centred", 40, 30, JUSTIFY_CENTER, false},
        {"natural, left", 40, 30, JUSTIFY_LEFT, false},
        {"natural, right", 40, 30, JUSTIFY_RIGHT, false},
    };
    for (const auto& c : cases) {
        // Magenta and cyan occur in none of the bevels, so a wrong fill or a wrong corner cannot
        // be mistaken for a highlight, shadow or frame pixel.
        const win_id button = make_button({"FILL_COLOR=MAGENTA", "BACK_COLOR=CYAN"}, c.width,
                                          c.height, "#202");
        ASSERT_NE(button, NULL_WIN) << c.what;
        toglbutn_set_justify(button, c.justify);
        const int inset = 2;
        // A stretched icon is smaller than the face by the inset on both sides and 3 more pixels:
        // a 22 pixel button gives 22 - 4 - 3 = 15, drawn from (3,3) before the shift.
        const tk_image content = c.stretched
                                     ? icon_drawn_at(parent, c.width - 2 * inset - 3,
                                                     c.height - 2 * inset - 3)
                                     : icon_drawn_at(parent, 20, 20);
        // The content must show through the hatch for the check to mean anything.
        ASSERT_NE(std::count(content.pixels.begin(), content.pixels.end(), RGB_MAGENTA),
                  static_cast<long>(content.pixels.size()));
        // The same button goes through the states in turn, so a remnant of the previous look would
        // show up as a difference as well.
        for (int state = 0; state < TOGLBUTN_STATE_COUNT; ++state) {
            toglbutn_set_state(button, static_cast<std::int16_t>(state));
            const expected_look& look = looks[state];
            int cx = inset + 1;
            int cy = inset + 1;
            if (!c.stretched) {
                // Half the height less half the icon, and one pixel up to allow for the wider
                // shadow at the bottom. A height of 30 gives 15 - 10 - 1 = 4.
                cy = c.height / 2 - 10 - 1;
                // At the left and right the distance is measured from the bevel, so it changes
                // with the state. For a raised button 40 wide the left origin is 1 + 2 = 3 and the
                // right one 40 - 20 - (2 + 2) = 16; centred it is 20 - 10 - 1 = 9.
                if (c.justify == JUSTIFY_LEFT)
                    cx = look.highlight_width + 2;
                else if (c.justify == JUSTIFY_RIGHT)
                    cx = c.width - 20 - (look.shadow_width + 2);
                else
                    cx = c.width / 2 - 10 - 1;
            }
            const tk_image want = expected_face(c.width, c.height, state, RGB_MAGENTA,
                                                RGB_CYAN, content, cx, cy);
            EXPECT_EQ(differences(tk_test_grab(button), want), "")
                << c.what << ", state " << state;
        }
        tk_win_destroy(button);
    }
    EXPECT_TRUE(messages.empty());
}

// The focus mark is the only change a focused button shows: a dotted frame
// of black and white inside the face, the frame and bevels of each state
// exactly as without the focus.
TEST_F(Toglbutn, TheFocusMarkLiesInsideTheFaceAndLeavesEachStatesLook)
{
    const win_id button = make_button({"FILL_COLOR=MAGENTA", "BACK_COLOR=CYAN"}, 31, 31, "#202");
    ASSERT_NE(button, NULL_WIN);
    // A second button is needed as somewhere for the focus to go, so that the first can be grabbed
    // without its mark.
    const win_id other = make_button({}, 22, 22);
    constexpr int in = TOGLBUTN_FOCUS_INSET;
    // True for points on the outline of a square whose corners are (in, in) and (30 - in, 30 -
    // in). The range tests keep the lines from running on past those corners.
    const auto on_mark = [](int x, int y) {
        const bool across = x >= in && x <= 31 - in - 1;
        const bool down = y >= in && y <= 31 - in - 1;
        return (across && (y == in || y == 31 - in - 1)) || (down && (x == in || x == 31 - in - 1));
    };
    for (int state = 0; state < TOGLBUTN_STATE_COUNT; ++state) {
        toglbutn_set_state(button, static_cast<std::int16_t>(state));
        // Both images are taken in the same state, first without and then with the focus, so the
        // mark is the one thing that may differ between them.
        tk_win_set_focus(other);
        tk_test_process_events();
        const tk_image plain = tk_test_grab(button);
        tk_win_set_focus(button);
        tk_test_process_events();
        // Without the focus the second image would have no mark, and the failures below would
        // point at the drawing instead of the missing focus.
        ASSERT_EQ(tk_win_focus(), button);
        const tk_image marked = tk_test_grab(button);
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x) {
                // On the outline either colour is accepted, because the dots are not traced all
                // the way round; the first three pixels are checked exactly after the loop.
                if (on_mark(x, y))
                    EXPECT_TRUE(marked.at(x, y) == RGB_BLACK || marked.at(x, y) == RGB_WHITE)
                        << "state " << state << " at " << x << "," << y;
                else
                    ASSERT_EQ(marked.at(x, y), plain.at(x, y)) << "state " << state << " at " << x << "," << y;
            }
        // Fixes where the dots begin: black at the corner, then white, then black along the top
        // edge.
        EXPECT_EQ(marked.at(in, in), RGB_BLACK);
        EXPECT_EQ(marked.at(in + 1, in), RGB_WHITE);
        EXPECT_EQ(marked.at(in + 2, in), RGB_BLACK);
    }
    EXPECT_TRUE(messages.empty());
}

// A screen reader names a picture by its description and a title by
// itself, and hears the description besides only when it says more; the
// description is also the tip. A push button is a button, a toggle a
// check box, checked while down; either is pressed through its Press.
TEST_F(Toglbutn, TellsAScreenReaderItsNameRoleStateAndShowsItsDescriptionAsATip)
{
    struct tell_case {
        const char* title;
        std::vector<std::string> extra;
        const char* role;
        const char* name;
        const char* description;
        const char* tip;
    };
    // In the first row the description becomes the name, so it is left out as a description but
    // kept as the tip. In the last row there is no description, and the name falls back to the
    // title as written, "#202". The rows without STATE=PUSH are toggles and so are check boxes.
    const tell_case cases[] = {
        {"#202", {"DESC=\"Exit\"", "STATE=PUSH"}, "button", "Exit", "", "Exit"},
        {"Info", {"DESC=\"Opens the information\""}, "check box", "Info", "Opens the information",
         "Opens the information"},
        {"Info", {}, "check box", "Info", "", ""},
        {"#202", {"STATE=PUSH"}, "button", "#202", "", ""},
    };
    for (const auto& c : cases) {
        const win_id button = make_button(c.extra, 30, 30, c.title);
        ASSERT_NE(button, NULL_WIN) << c.title;
        const tk_accessible_info info = tk_test_accessible(button);
        EXPECT_EQ(info.role, c.role) << c.title;
        EXPECT_EQ(info.name, c.name) << c.title;
        EXPECT_EQ(info.description, c.description) << c.title;
        // Press has to be the first action offered, not merely one of them.
        EXPECT_EQ(info.actions.front(), "Press") << c.title;
        EXPECT_FALSE(info.checked) << c.title;
        EXPECT_EQ(tk_test_tooltip(button), c.tip) << c.title;
        tk_win_destroy(button);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Toglbutn, PressFromAScreenReaderClicksItAndTheStateFollows)
{
    const win_id toggle = make_button({});
    ASSERT_TRUE(tk_test_accessible_do(toggle, "Press"));
    // The state is read after the queue has been emptied, so the check holds whether the click is
    // handled at once or through events.
    tk_test_process_events();
    EXPECT_EQ(toglbutn_get_state(toggle), DOWN) << "a whole click, as Space makes";
    EXPECT_TRUE(tk_test_accessible(toggle).checked);
    toglbutn_set_state(toggle, UP);
    EXPECT_FALSE(tk_test_accessible(toggle).checked) << "a state the application sets shows too";
    // The button is up at this point and becomes DISABLED. Its Press action then disappears from
    // the list, and asking for it by name is refused with false.
    toglbutn_toggle_disabled(toggle);
    const tk_accessible_info disabled = tk_test_accessible(toggle);
    EXPECT_EQ(std::count(disabled.actions.begin(), disabled.actions.end(), "Press"), 0) << "a disabled one takes no press";
    EXPECT_FALSE(tk_test_accessible_do(toggle, "Press"));
}

TEST_F(Toglbutn, CornersTakeTheParentsBackgroundAtEveryRepaint)
{
    const win_id button = make_button({}, 22, 22);
    ASSERT_NE(button, NULL_WIN);
    tk_image img = tk_test_grab(button);
    EXPECT_EQ(img.at(0, 0), RGB_WHITE);
    // The button was given no BACK_COLOR, so its corners come from the parent. Nothing is set on
    // the button itself; it is only invalidated, which shows that the colour is looked up again
    // when painting and not kept from creation.
    tk_back_color_set(parent, COLOR_RED);
    tk_win_invalidate(button, nullptr);
    img = tk_test_grab(button);
    for (const auto& [x, y] : {std::pair{0, 0}, {21, 0}, {21, 21}, {0, 21}})
        EXPECT_EQ(img.at(x, y), RGB_RED) << x << "," << y;
    // The neighbour of the corner is still frame, so a single pixel is cut off and no more.
    EXPECT_EQ(img.at(1, 0), RGB_BLACK);
}

// The ink of the black title on the grey face inside the bevels, as left,
// top, right, bottom.
std::array<int, 4> title_box(const tk_image& img)
{
    // Starts inside out, with left and top past the image and right and bottom at -1, so the first
    // ink pixel sets all four values. If there is no ink the right edge stays -1, which the caller
    // tests for.
    std::array<int, 4> box{img.width, img.height, -1, -1};
    // Skips the frame and the widest bevel, 1 + 2 = 3 pixels on each side, so the black frame is
    // not taken for text.
    for (int y = 3; y < img.height - 3; ++y)
        for (int x = 3; x < img.width - 3; ++x)
            if (is_ink(img.at(x, y), RGB_BLACK, RGB_LT_GRAY)) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
    return box;
}

TEST_F(Toglbutn, TitleTextSitsByJustificationAndSinksWithTheState)
{
    const win_id button = make_button({}, 80, 24, "Ab");
    ASSERT_NE(button, NULL_WIN);
    const auto up = title_box(tk_test_grab(button));
    ASSERT_GE(up[2], 0) << "the title is drawn";
    const int width = tk_text_width(button, "Ab");
    // The centre is one pixel left of the middle, 39 for a width of 80. The tolerance of 2 allows
    // for the blank space beside the letters, which the ink box leaves out.
    EXPECT_NEAR((up[0] + up[2]) / 2.0, 80 / 2.0 - 1, 2.0) << "centred";

    // The shifts are those of the looks table. Comparing all four edges shows that the title moves
    // as a whole and is neither resized nor cut.
    for (const auto& [state, shift] : {std::pair{MOUSE_DOWN, 2}, {DOWN, 1}}) {
        toglbutn_set_state(button, state);
        const auto box = title_box(tk_test_grab(button));
        EXPECT_EQ(box[0], up[0] + shift) << state;
        EXPECT_EQ(box[1], up[1] + shift) << state;
        EXPECT_EQ(box[2], up[2] + shift) << state;
        EXPECT_EQ(box[3], up[3] + shift) << state;
    }

    // Back to the raised look, so the margins below are measured without a shift.
    toglbutn_set_state(button, UP);
    toglbutn_set_justify(button, JUSTIFY_LEFT);
    const auto left = title_box(tk_test_grab(button));
    // The text starts after the highlight of 1 and a margin of 5, at column 6; one more column is
    // allowed for blank space in the first letter.
    EXPECT_GE(left[0], 1 + 5);
    EXPECT_LE(left[0], 1 + 5 + 1);
    toglbutn_set_justify(button, JUSTIFY_RIGHT);
    const auto right = title_box(tk_test_grab(button));
    // On the right the shadow of 2 and the margin of 5 end the text at column 80 - 7 - 1 = 72,
    // with two columns of tolerance.
    EXPECT_LE(right[2], 80 - (2 + 5) - 1);
    EXPECT_GE(right[2], 80 - (2 + 5) - 3);
    // Both boxes measure the same letters, so their blank space cancels out and the distance can
    // be exact: 80 - 7 - 6 - width, or 67 - width.
    EXPECT_EQ(right[0] - left[0], 80 - width - (2 + 5) - (1 + 5));
}

TEST_F(Toglbutn, JustificationTakesOnlyTheThreeValues)
{
    const win_id button = make_button({});
    EXPECT_EQ(toglbutn_get_justify(button), JUSTIFY_CENTER);
    // A value that is none of the three is ignored and leaves the current justification alone,
    // instead of falling back to a default.
    toglbutn_set_justify(button, 0x1000);
    EXPECT_EQ(toglbutn_get_justify(button), JUSTIFY_CENTER);
    toglbutn_set_justify(button, JUSTIFY_RIGHT);
    EXPECT_EQ(toglbutn_get_justify(button), JUSTIFY_RIGHT);
}

TEST_F(Toglbutn, AResizedButtonDrawsItsNewFaceWithoutRestretching)
{
    const win_id button = make_button({"BACK_COLOR=CYAN"}, 40, 40, "#202");
    ASSERT_NE(button, NULL_WIN);
    rect area{};
    // The right and bottom edges lie just outside the rectangle, so 20 to 70 and 20 to 42 give a
    // button of 50 by 22.
    tk_rect_set(&area, 20, 20, 70, 42);
    tk_win_move(button, &area);
    tk_test_process_events();
    const tk_image img = tk_test_grab(button);
    ASSERT_EQ(img.width, 50);
    ASSERT_EQ(img.height, 22);
    for (const auto& [x, y] : {std::pair{0, 0}, {49, 0}, {49, 21}, {0, 21}})
        EXPECT_EQ(img.at(x, y), RGB_CYAN) << x << "," << y;
    EXPECT_EQ(img.at(49, 10), RGB_BLACK) << "the frame follows the new right edge";
    EXPECT_EQ(img.at(10, 21), RGB_BLACK) << "and the new bottom edge";
    // The shadow of a raised button is 2 wide, so at a width of 50 it fills columns 47 and 48,
    // with the frame at 49.
    EXPECT_EQ(img.at(47, 10), RGB_GRAY) << "the shadow inside it";
    // The 20 by 20 picture no longer fits the face minus 4, yet keeps its size.
    EXPECT_EQ(static_cast<toglbutn_model*>(XVTCM_get_model(button, 0))->stretch, 0);
}

TEST_F(Toglbutn, SettingTheStateItHasRedrawsNothing)
{
    const win_id button = make_button({"STATE=DOWN"});
    // Lets the first paint happen before the red is put down. A paint still pending would cover
    // the red and make the check below fail for the wrong reason.
    tk_test_grab(button);
    tk_clear(button, COLOR_RED); // stays until the button paints again
    toglbutn_set_state(button, DOWN);
    EXPECT_EQ(tk_test_grab(button).at(5, 5), RGB_RED);
    // The counterpart of the check above: a real change does repaint, so the red cannot have
    // stayed just because painting had stopped working.
    toglbutn_set_state(button, UP);
    EXPECT_EQ(tk_test_grab(button).at(5, 5), RGB_LT_GRAY) << "the face, clear of bevels and title";
}

// ---- Properties -----------------------------------------------------------------

TEST_F(Toglbutn, PlacementKeywordsChooseWhetherThePictureIsStretched)
{
    struct stretch_case {
        std::vector<std::string> props;
        std::int16_t stretch;
    };
    // Looked up as AUTOSIZED, SCALED, TRANSLATED, POS, SIZE whatever the
    // order of the list; the last one present wins.
    const stretch_case cases[] = {
        {{}, 0},
        {{"AUTOSIZED"}, 0},
        {{"SCALED"}, 1},
        {{"TRANSLATED"}, 0},
        {{"POS=5,5"}, 1},
        {{"SIZE=30x30"}, 0},
        {{"SCALED", "AUTOSIZED"}, 1},
        {{"SIZE=30x30", "POS=5,5"}, 0},
        {{"SCALED", "TRANSLATED"}, 1},
    };
    // Creates the button in character units this time, without make_button, because that one adds
    // POS and SIZE itself and would decide the result.
    for (const auto& c : cases) {
        std::vector<std::string> entries{"Go"};
        entries.insert(entries.end(), c.props.begin(), c.props.end());
        prop_store p(entries);
        const win_id button =
            toglbutn_create(1, 1, 1, 6, 3, p.count(), p.list(), parent, 0, 0, "");
        ASSERT_NE(button, NULL_WIN);
        // Read from the model because the flag has no visible effect on a button with a text
        // title.
        EXPECT_EQ(static_cast<toglbutn_model*>(XVTCM_get_model(button, 0))->stretch, c.stretch)
            << testing::PrintToString(c.props);
        tk_win_destroy(button);
    }
}

TEST_F(Toglbutn, UnknownStateNamesGiveUpAndPushMakesAPushButton)
{
    struct state_case {
        const char* prop;
        std::int16_t state;
        std::int16_t toggle;
    };
    // An unknown name and an empty value both give an ordinary raised toggle, with no message
    // asked for here. PUSHED, which merely begins with PUSH, still makes a push button, and that
    // one rests in UP.
    const state_case cases[] = {
        {"STATE=MOUSE_DOWN", MOUSE_DOWN, 1},
        {"STATE=SIDEWAYS", UP, 1},
        {"STATE=", UP, 1},
        {"STATE=PUSHED", UP, 0},
    };
    for (const auto& c : cases) {
        const win_id button = make_button({c.prop});
        ASSERT_NE(button, NULL_WIN) << c.prop;
        EXPECT_EQ(toglbutn_get_state(button), c.state) << c.prop;
        EXPECT_EQ(toglbutn_is_toggle(button), c.toggle) << c.prop;
        tk_win_destroy(button);
    }
}

// ---- Press and release --------------------------------------------------------

enum class act { press, release, move_out, move_in, release_out, dbl, space, ret };

// One input and the state the button must be in once it has been handled.
struct step {
    act what;
    std::int16_t state_after;
};

// The steps run in order on one new button. `notices` lists the values the parent must have
// received by the end, in order; an empty list means that no click may have been reported.
struct press_case {
    const char* what;
    std::vector<std::string> props;
    std::vector<step> steps;
    std::vector<std::int16_t> notices;
};

void perform(win_id button, act what)
{
    // The outside point is beyond the 30 by 30 button in both directions, one coordinate being
    // negative and the other over 30.
    const pnt inside{10, 10};
    const pnt outside{-10, 45};
    switch (what) {
    case act::press:
        tk_test_mouse(button, E_MOUSE_DOWN, inside);
        break;
    case act::release:
        tk_test_mouse(button, E_MOUSE_UP, inside);
        break;
    case act::move_out:
        tk_test_mouse(button, E_MOUSE_MOVE, outside);
        break;
    case act::move_in:
        tk_test_mouse(button, E_MOUSE_MOVE, inside);
        break;
    case act::release_out:
        tk_test_mouse(button, E_MOUSE_UP, outside);
        break;
    case act::dbl:
        tk_test_mouse(button, E_MOUSE_DBL, inside);
        break;
    case act::space:
        // One key call stands for a whole click, press and release together, so MOUSE_DOWN is not
        // seen as the state after it.
        tk_test_key(button, ' ');
        break;
    case act::ret:
        tk_test_key(button, '\r');
        break;
    }
    tk_test_process_events();
}

TEST_F(Toglbutn, FollowsTheMouseAndTheSpaceAndReturnKeys)
{
    using enum act;
    // A notice is sent on the release inside and tells the state reached: 102 for down, 101 for
    // up. The latching toggle goes UP, MOUSE_DOWN, DOWN with 102, then MOUSE_DOWN, UP with 101,
    // while a push button ends up and sends 101 each time. A double-click event takes the place of
    // the second press, so it still needs its own release. With DEBUG the double-click changes the
    // state directly and sends nothing.
    const press_case cases[] = {
        {"push button springs back", {"STATE=PUSH"},
         {{press, MOUSE_DOWN}, {release, UP}, {press, MOUSE_DOWN}, {release, UP}}, {101, 101}},
        {"toggle latches and comes up", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {release, DOWN}, {press, MOUSE_DOWN}, {release, UP}}, {102, 101}},
        {"indeterminate goes down", {"STATE=INDETERMINATE"},
         {{press, MOUSE_DOWN}, {release, DOWN}}, {102}},
        {"released outside: no click", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {move_out, UP}, {release_out, UP}}, {}},
        {"dragged out a down button shows down", {"STATE=DOWN"},
         {{press, MOUSE_DOWN}, {move_out, DOWN}, {move_out, DOWN}, {release_out, DOWN}}, {}},
        {"dragged back in, the click completes", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {move_out, UP}, {move_in, MOUSE_DOWN}, {release, DOWN}}, {102}},
        {"a move without a press does nothing", {"STATE=UP"}, {{move_in, UP}}, {}},
        {"a whole double-click is two clicks", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {release, DOWN}, {dbl, MOUSE_DOWN}, {release, UP}}, {102, 101}},
        {"a double-click on a push button is two clicks", {"STATE=PUSH"},
         {{press, MOUSE_DOWN}, {release, UP}, {dbl, MOUSE_DOWN}, {release, UP}}, {101, 101}},
        {"a double-click during a press changes nothing", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {dbl, MOUSE_DOWN}, {release, DOWN}}, {102}},
        {"a double-click dragged out is no click", {"STATE=UP"},
         {{dbl, MOUSE_DOWN}, {move_out, UP}, {release_out, UP}}, {}},
        {"with DEBUG double-clicks cycle until disabled", {"STATE=UP", "DEBUG"},
         {{dbl, DOWN}, {dbl, DISABLED}, {dbl, DISABLED}, {press, DISABLED}}, {}},
        {"with DEBUG indeterminate cycles to up", {"STATE=INDETERMINATE", "DEBUG"},
         {{dbl, UP}}, {}},
        {"space clicks", {"STATE=UP"}, {{space, DOWN}, {space, UP}}, {102, 101}},
        {"space on a push button", {"STATE=PUSH"}, {{space, UP}}, {101}},
        {"return clicks as space does", {"STATE=UP"}, {{ret, DOWN}, {ret, UP}}, {102, 101}},
        {"space during a press does nothing", {"STATE=UP"},
         {{press, MOUSE_DOWN}, {space, MOUSE_DOWN}, {release, DOWN}}, {102}},
        {"disabled ignores everything", {"STATE=DISABLED"},
         {{press, DISABLED}, {release, DISABLED}, {dbl, DISABLED}, {space, DISABLED}, {ret, DISABLED}}, {}},
        {"down-disabled ignores everything", {"STATE=DOWN_DISABLED", "DEBUG"},
         {{press, DOWN_DISABLED}, {release, DOWN_DISABLED}, {dbl, DOWN_DISABLED},
          {space, DOWN_DISABLED}}, {}},
        {"push-disabled is a disabled push button", {"STATE=PUSH_DISABLED"},
         {{press, DISABLED}, {space, DISABLED}}, {}},
    };
    for (const auto& c : cases) {
        // The list belongs to the fixture and would otherwise still hold the notices of the
        // previous case.
        notices.clear();
        const win_id button = make_button(c.props);
        ASSERT_NE(button, NULL_WIN) << c.what;
        int i = 0;
        for (const step& s : c.steps) {
            perform(button, s.what);
            EXPECT_EQ(toglbutn_get_state(button), s.state_after) << c.what << ", step " << i;
            ++i;
        }
        // Only the values are compared here; the sender and the other fields have a test of their
        // own.
        std::vector<std::int16_t> values;
        for (const auto& n : notices)
            values.push_back(n.value);
        EXPECT_EQ(values, c.notices) << c.what;
        tk_win_destroy(button);
    }
    EXPECT_EQ(message_texts(), std::vector<std::string>{});
}

TEST_F(Toglbutn, TheParentGetsTheNoticeOfTheButton)
{
    const win_id button = make_button({"STATE=UP"});
    perform(button, act::press);
    EXPECT_TRUE(notices.empty()) << "a press alone tells nothing";
    perform(button, act::release);
    ASSERT_EQ(notices.size(), 1u);
    // The control id that make_button passes to toglbutn_create.
    EXPECT_EQ(notices[0].id, 7);
    EXPECT_EQ(notices[0].window, button);
    EXPECT_EQ(notices[0].kind, NOTICE_KIND);
    EXPECT_EQ(notices[0].value, TOGLBUTN_NOTICE_DOWN);
    EXPECT_EQ(notices[0].class_name, "toglbutn");
    EXPECT_EQ(toglbutn_is_toggle(button), 1);
    const win_id push = make_button({"STATE=PUSH"});
    EXPECT_EQ(toglbutn_is_toggle(push), 0);
}

// The parent closing the button on its notice, as a document window's
// Close button does, must not leave the button working on a freed model.
TEST_F(Toglbutn, AParentMayDestroyTheButtonOnItsNotice)
{
    // Static because the window handler below is a lambda without captures, as a plain function
    // pointer requires, and so cannot see a local variable of the test.
    static win_id doomed = NULL_WIN;
    rect area{};
    tk_rect_set(&area, 0, 0, 100, 100);
    // A window with its own handler, since the fixture's parent merely records notices. The notice
    // arrives as E_USER, so the button is destroyed while it is still inside its own click.
    const win_id owner = tk_win_create(
        W_PLAIN, &area, "", 0, task, WSF_NO_MENUBAR, -1,
        [](win_id, event* ev) -> std::int32_t {
            if (ev->type == E_USER)
                tk_win_destroy(doomed);
            return 0;
        },
        0);
    prop_store p{"Close", "STATE=PUSH"};
    doomed = toglbutn_create(3, 0, 0, 0, 0, p.count(), p.list(), owner, 0, 0, "");
    ASSERT_NE(doomed, NULL_WIN);
    // The space key makes a whole click and so reaches the notice in one call; whatever the button
    // does after the notice runs with its window already gone.
    tk_test_key(doomed, ' ');
    tk_test_process_events();
    EXPECT_FALSE(tk_win_is_valid(doomed));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Toglbutn, SetStateAndToggleDisabledActOnADisabledButton)
{
    const win_id button = make_button({"STATE=DISABLED"});
    // Disabling remembers what to go back to. A button created disabled has no earlier state and
    // comes up as UP; DOWN pairs with DOWN_DISABLED; INDETERMINATE shares the DISABLED look with
    // UP and yet returns to INDETERMINATE.
    toglbutn_toggle_disabled(button);
    EXPECT_EQ(toglbutn_get_state(button), UP);
    toglbutn_set_state(button, DOWN);
    EXPECT_EQ(toglbutn_get_state(button), DOWN);
    toglbutn_toggle_disabled(button);
    EXPECT_EQ(toglbutn_get_state(button), DOWN_DISABLED);
    toglbutn_toggle_disabled(button);
    EXPECT_EQ(toglbutn_get_state(button), DOWN);
    toglbutn_set_state(button, INDETERMINATE);
    toglbutn_toggle_disabled(button);
    EXPECT_EQ(toglbutn_get_state(button), DISABLED);
    toglbutn_toggle_disabled(button);
    EXPECT_EQ(toglbutn_get_state(button), INDETERMINATE);
    toglbutn_set_state(button, DOWN_DISABLED);
    EXPECT_EQ(toglbutn_get_state(button), DOWN_DISABLED);
    // The value lies past the last row of the looks table, so there would be nothing to draw for
    // it. The state before it is kept.
    toglbutn_set_state(button, 9);
    EXPECT_EQ(toglbutn_get_state(button), DOWN_DISABLED) << "a state without a look is refused";
    // Changes made by the application are not clicks, so the parent is not told about any of them.
    EXPECT_TRUE(notices.empty());
}

TEST_F(Toglbutn, ChangingTheStateEndsAPressWithoutANotice)
{
    // Both targets differ from MOUSE_DOWN, the state during the press, so each call is a real
    // change even though UP was also the state before it.
    for (const std::int16_t state : {DOWN, UP}) {
        const win_id button = make_button({"STATE=UP"});
        perform(button, act::press);
        toglbutn_set_state(button, state);
        EXPECT_EQ(toglbutn_get_state(button), state);
        // The look follows: the pressed face is gone.
        EXPECT_EQ(tk_test_grab(button).at(1, 5), state == UP ? RGB_WHITE : RGB_DK_GRAY);
        // The press has been dropped, so moving in must not sink the button again and the release
        // must not complete a click.
        perform(button, act::move_in);
        perform(button, act::release);
        EXPECT_EQ(toglbutn_get_state(button), state);
        tk_win_destroy(button);
    }
    {
        const win_id button = make_button({"STATE=UP"});
        perform(button, act::press);
        // Disabled in the middle of a press, the button must not remember MOUSE_DOWN as its state,
        // or enabling it would leave it sunk with no button held.
        toglbutn_toggle_disabled(button);
        EXPECT_EQ(toglbutn_get_state(button), DISABLED);
        perform(button, act::release);
        toglbutn_toggle_disabled(button);
        EXPECT_EQ(toglbutn_get_state(button), UP) << "the state before the press";
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(Toglbutn, WithoutPropertiesItSaysSoAndShowsNoTitle)
{
    // A missing property list is reported but is not fatal: the button is created with the
    // defaults, an upright toggle.
    const win_id button = toglbutn_create(1, 0, 0, 0, 0, 0, nullptr, parent, 0, 0, "");
    ASSERT_NE(button, NULL_WIN);
    EXPECT_EQ(message_texts(), std::vector<std::string>{"Could not get properties for toglbutn!"});
    char buf[20];
    EXPECT_STREQ(toglbutn_get_title(button, buf, sizeof buf), "no title");
    EXPECT_EQ(toglbutn_get_state(button), UP);
    EXPECT_EQ(toglbutn_is_toggle(button), 1);
}

TEST_F(Toglbutn, ANoticeFromAWindowThatIsNoControlFails)
{
    // The parent is a valid window but not a control, so the notice cannot be passed on. This is
    // reported, unlike the calls in the next test, which fail silently.
    toglbutn_notify(parent, TOGLBUTN_NOTICE_UP);
    EXPECT_EQ(message_texts(), std::vector<std::string>{"XVTCM_notify failed in toglbutn notify"});
    EXPECT_TRUE(notices.empty());
}

TEST_F(Toglbutn, OperationsOnAWindowThatIsNoButtonDoNothing)
{
    char buf[8] = "x";
    font_desc f{};
    // Covers a null window as well as a real window of another kind. The getters answer with
    // values that cannot be taken for a result: -1 is no state, and 0 is none of the
    // justifications.
    for (const win_id w : {NULL_WIN, parent}) {
        EXPECT_EQ(toglbutn_get_state(w), -1);
        toglbutn_set_state(w, DOWN);
        toglbutn_toggle_disabled(w);
        toglbutn_click(w);
        EXPECT_EQ(toglbutn_is_toggle(w), 0);
        EXPECT_EQ(toglbutn_get_justify(w), 0u);
        EXPECT_EQ(toglbutn_set_title(w, "x"), nullptr);
        EXPECT_EQ(toglbutn_get_title(w, buf, 8), nullptr);
        EXPECT_EQ(toglbutn_set_font(w, &f), nullptr);
        EXPECT_EQ(toglbutn_get_font(w, &f), nullptr);
    }
    EXPECT_TRUE(messages.empty());
}

// ---- Titles, bitmaps and fonts ----------------------------------------------------

TEST_F(Toglbutn, TitleIsCutAndCopiedOutBounded)
{
    prop_store none{""};
    const win_id untitled = toglbutn_create(1, 0, 0, 0, 0, none.count(), none.list(), parent, 0,
                                            0, "");
    char buf[120];
    EXPECT_STREQ(toglbutn_get_title(untitled, buf, sizeof buf), "no title");
    // The size counts the terminating zero: 1 leaves room for an empty string, and 3 for the two
    // letters "no".
    EXPECT_STREQ(toglbutn_get_title(untitled, buf, 1), "");
    EXPECT_STREQ(toglbutn_get_title(untitled, buf, 3), "no");

    const std::string long_title(150, 'T');
    // Success is shown by returning the caller's own pointer, not the stored copy. The copy is cut
    // to 100 characters, as reading it back shows.
    EXPECT_EQ(toglbutn_set_title(untitled, long_title.c_str()), long_title.c_str());
    EXPECT_EQ(std::string(toglbutn_get_title(untitled, buf, sizeof buf)),
              long_title.substr(0, 100));

    // Titles that name no bitmap are shown as written.
    for (const char* text : {"Info", "#0", "#", "#-3", "#x1"}) {
        // A bitmap title is a # followed by a positive number. Zero, a negative number, a letter
        // or nothing after the # makes it plain text, with no bitmap loaded and no message.
        EXPECT_NE(toglbutn_set_title(untitled, text), nullptr) << text;
        EXPECT_EQ(static_cast<toglbutn_model*>(XVTCM_get_model(untitled, 0))->bitmap, 0u) << text;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Toglbutn, AMissingBitmapIsReportedAndTheButtonDestroysItself)
{
    prop_store p{"#999", "STATE=PUSH"};
    // At creation a missing bitmap is fatal: the half-made button removes itself and the caller
    // gets NULL_WIN. Changing the title later is treated more gently, as the next test shows.
    EXPECT_EQ(toglbutn_create(5, 0, 0, 0, 0, p.count(), p.list(), parent, 0, 0, "toolbar"),
              NULL_WIN);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, tk_message_kind::error);
    EXPECT_EQ(messages[0].text,
              "Could not find bitmap #999 in resource.  Make sure you have included this bitmap "
              "and defined the resource_id in your resource properly!");
    // Looks through all windows for a child of the parent, since the returned NULL_WIN alone would
    // not reveal a window left behind. The list belongs to the caller and has to be destroyed
    // here.
    tk_slist* windows = tk_win_list();
    for (int i = 0; i < tk_slist_count(windows); ++i) {
        tk_data w = 0;
        tk_slist_get(windows, i, &w);
        EXPECT_NE(tk_win_parent(static_cast<win_id>(w)), parent) << "no button is left";
    }
    tk_slist_destroy(windows);
    EXPECT_EQ(XVTCM_get_ctl_window(parent, 5), NULL_WIN);
}

TEST_F(Toglbutn, ReTitlingToAMissingBitmapFailsButKeepsTheButton)
{
    const win_id button = make_button({}, 30, 30, "#202");
    ASSERT_NE(button, NULL_WIN);
    EXPECT_EQ(toglbutn_set_title(button, "#999"), nullptr);
    EXPECT_EQ(message_texts().size(), 1u);
    EXPECT_TRUE(tk_win_is_valid(button));
    // The number of the old picture is not kept after the failure, so the button no longer claims
    // to show #202.
    EXPECT_EQ(static_cast<toglbutn_model*>(XVTCM_get_model(button, 0))->resource_id, 0);
}

TEST_F(Toglbutn, ABitmapIsReleasedWhenReplacedAndWithTheButton)
{
    const win_id button = make_button({}, 30, 30, "#202");
    const bitmap_handle first = static_cast<toglbutn_model*>(XVTCM_get_model(button, 0))->bitmap;
    rect r{};
    // Asking for the rectangle serves as the test for a live handle: it succeeds before the
    // release and returns null after it. The first call shows that the later null means something.
    ASSERT_NE(bitmap_get_rect(first, &r), nullptr);
    ASSERT_NE(toglbutn_set_title(button, "#201"), nullptr);
    EXPECT_EQ(bitmap_get_rect(first, &r), nullptr) << "the first bitmap is released";
    const bitmap_handle second = static_cast<toglbutn_model*>(XVTCM_get_model(button, 0))->bitmap;
    ASSERT_NE(bitmap_get_rect(second, &r), nullptr);
    tk_win_destroy(button);
    // The destruction may finish through events, so they are handled before the handle is tested.
    tk_test_process_events();
    EXPECT_EQ(bitmap_get_rect(second, &r), nullptr) << "released with the button";
}

TEST_F(Toglbutn, FontComesFromFontsizeAndCanBeChanged)
{
    const win_id plain = make_button({});
    font_desc f{};
    ASSERT_EQ(toglbutn_get_font(plain, &f), &f);
    // Without FONTSIZE the button uses the default family at size 10. Giving a size changes the
    // family too, to Helvetica, as the second button shows.
    const font_desc default_font = tk_font_make(FONT_FAMILY_DEFAULT, FONT_STYLE_DEFAULT, 10);
    EXPECT_EQ(f.family, default_font.family);
    EXPECT_EQ(f.size, default_font.size);
    const win_id sized = make_button({"FONTSIZE=14"});
    toglbutn_get_font(sized, &f);
    const font_desc helvetica = tk_font_make(FONT_FAMILY_HELVETICA, FONT_STYLE_DEFAULT, 14);
    EXPECT_EQ(f.family, helvetica.family);
    EXPECT_EQ(f.size, helvetica.size);
    const font_desc big = tk_font_make(FONT_FAMILY_TIMES, FONT_STYLE_BOLD, 18);
    EXPECT_EQ(toglbutn_set_font(sized, &big), &big);
    toglbutn_get_font(sized, &f);
    EXPECT_EQ(f.family, big.family);
    EXPECT_EQ(f.style, big.style);
    // A null font is refused in both directions with a null result.
    EXPECT_EQ(toglbutn_set_font(sized, nullptr), nullptr);
    EXPECT_EQ(toglbutn_get_font(sized, nullptr), nullptr);
}

// ---- Placement ----------------------------------------------------------------

TEST_F(Toglbutn, AutomaticPlacementMakesA22PixelSquareFromTheCorner)
{
    prop_store automatic{"Go"};
    // The position is converted from character units, while the given size of 99 by 99 is ignored
    // in favour of the fixed 22 pixel square.
    const win_id a = toglbutn_create(1, 4, 2, 99, 99, automatic.count(), automatic.list(), parent,
                                     0, 0, "");
    rect r{};
    tk_win_outer_rect(a, &r);
    EXPECT_EQ(r.left, XVTCM_scale_x(4));
    EXPECT_EQ(r.top, XVTCM_scale_y(2));
    EXPECT_EQ(r.right - r.left, 22);
    EXPECT_EQ(r.bottom - r.top, 22);

    // POS and SIZE are taken as pixels and replace the zeros passed as arguments: 5 + 40 = 45 for
    // the right edge and 6 + 24 = 30 for the bottom.
    prop_store pixels{"Go", "POS=5,6", "SIZE=40x24"};
    const win_id b = toglbutn_create(2, 0, 0, 0, 0, pixels.count(), pixels.list(), parent, 0, 0,
                                     "");
    tk_win_outer_rect(b, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right, 45);
    EXPECT_EQ(r.bottom, 30);
}

// ---- The description in the status bar ------------------------------------------

TEST_F(Toglbutn, ShowsItsDescriptionInTheStatusBarWhilePressed)
{
    prop_store bar_props{"", "DEFAULT_TEXT=Ready"};
    const win_id bar = statbar_create(1, 0, 0, 0, 0, bar_props.count(), bar_props.list(), parent,
                                      0, 0, "");
    ASSERT_NE(bar, NULL_WIN);
    // The button sits in a toolbar-like window inside the bar's owner.
    const win_id strip = make_window(parent, 200, 40);
    prop_store p{"Print", "POS=2,2", "SIZE=30x30", "STATE=PUSH", "DESC=\"Print the document\""};
    const win_id button = toglbutn_create(9, 0, 0, 0, 0, p.count(), p.list(), strip, 0, 0,
                                          "toolbar");
    ASSERT_NE(button, NULL_WIN);
    char shown[120];
    perform(button, act::press);
    EXPECT_STREQ(statbar_get_title(parent, shown, sizeof shown), "Print the document");
    // Dragging out raises the button but does not end the press, so the description stays until
    // the release brings the default text back.
    perform(button, act::move_out);
    EXPECT_STREQ(statbar_get_title(parent, shown, sizeof shown), "Print the document");
    perform(button, act::release_out);
    EXPECT_STREQ(statbar_get_title(parent, shown, sizeof shown), "Ready");
    EXPECT_TRUE(notices.empty()) << "released outside";
    // No events are processed before the checks, so the text must be restored and the notice
    // delivered by the time the key call returns.
    tk_test_key(button, ' ');
    EXPECT_STREQ(statbar_get_title(parent, shown, sizeof shown), "Ready");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].window, button);
}

} // namespace
