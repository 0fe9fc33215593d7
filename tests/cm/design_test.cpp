#include "cm_fixture.h"

#include "toolkit/tk_draw.h"

#include <cstdlib>
#include <string_view>

namespace {

struct average_case {
    std::int32_t sum;
    std::int16_t width;
};

TEST(DesignUnits, TheAverageWidthRoundsHalvesUp)
{
    const average_case cases[] = {
        {435, 8}, // 7.5
        {434, 7}, // 7.48
        {464, 8}, // exactly 8
        {29, 1},  // 0.5
        {28, 0},
        {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        EXPECT_EQ(XVTCM_average_width(c.sum), c.width);
    }
}

struct scale_case {
    std::int16_t d;
    std::int16_t measure;
    std::int16_t base;
    std::int16_t pixels;
};

TEST(DesignUnits, ScalingTruncatesTowardZeroIn16Bits)
{
    const scale_case cases[] = {
        {5, 7, 8, 4},         // 35 / 8
        {-5, 7, 8, -4},
        {9, 7, 8, 7},
        {-9, 7, 8, -7},
        {-1, 7, 8, 0},
        {37, 20, 16, 46},
        {5000, 7, 8, -3817},  // the product 35000 wraps to -30536
        {12, 0, 8, 0},        // a failed measurement scales everything to 0
        {12, 7, 0, 0},        // no base to divide by
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(XVTCM_scale(c.d, c.measure, c.base), c.pixels);
    }
    // A font 8 pixels wide and 16 tall makes design units pixels.
    for (std::int16_t d : {-300, -1, 0, 1, 8, 17, 1000}) {
        EXPECT_EQ(XVTCM_scale(d, 8, 8), d);
        EXPECT_EQ(XVTCM_scale(d, 16, 16), d);
    }
}

using DesignTest = CmTest;

TEST_F(DesignTest, TheFontIsMeasuredOnAHiddenWindowThatGoesAway)
{
    const int before = windows_alive();
    const pnt m = XVTCM_measure_font();
    EXPECT_EQ(windows_alive(), before);

    // The same measurement made by hand: family 0 at 12 points, the 58
    // characters from A to z one at a time.
    rect r{};
    tk_rect_set(&r, 0, 0, 100, 100);
    const auto screen = static_cast<win_id>(tk_attr_get(NULL_WIN, ATTR_SCREEN_WINDOW));
    const win_id w = tk_win_create(W_PLAIN, &r, "", 0, screen, 0x830, 0, task_eh, 0);
    ASSERT_NE(w, NULL_WIN);
    const font_desc font = tk_font_make(0, 0, 12);
    tk_font_set(w, &font);
    const font_metrics fm = tk_font_metrics(w);
    std::int32_t sum = 0;
    for (char c = 'A'; c <= 'z'; ++c)
        sum += tk_text_width(w, &c, 1);
    tk_win_destroy(w);

    EXPECT_GT(m.v, 0);
    EXPECT_GT(m.h, 0);
    EXPECT_EQ(m.v, fm.leading + fm.ascent + fm.descent);
    EXPECT_EQ(m.h, XVTCM_average_width(sum));
    const pnt again = XVTCM_measure_font();
    EXPECT_EQ(again.v, m.v);
    EXPECT_EQ(again.h, m.h);
}

// Each scaling operation copies the design base at its own first call, so
// this runs in a process of its own where nothing has scaled yet.
TEST_F(DesignTest, ScalingKeepsTheBaseOfItsFirstCallDeathTest)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const pnt m = XVTCM_measure_font();
            int faults = 0;
            XVTCM_set_design_base(pnt{32, 16});
            faults += XVTCM_scale_x(16) != m.h;      // copies h 16
            XVTCM_set_design_base(pnt{4, 2});
            faults += XVTCM_scale_y(4) != m.v;       // copies v 4, its own first call
            faults += XVTCM_scale_x(16) != m.h;      // still h 16
            XVTCM_set_design_base(pnt{1, 1});
            faults += XVTCM_scale_y(4) != m.v;       // still v 4
            faults += XVTCM_get_design_base().v != 1; // the base itself did change
            faults += m.v <= 0 || m.h <= 0;
            std::exit(faults);
        },
        testing::ExitedWithCode(0), "");
}

// ---- Placement --------------------------------------------------------------

struct placement_case {
    std::vector<std::string_view> props; // after the title
    bool automatic;
    bool corner_scaled;
    bool extent_scaled;
};

// The creator's rectangle, in design units unless a property says pixels.
constexpr std::int16_t creator_left = 10;
constexpr std::int16_t creator_top = 4;
constexpr std::int16_t creator_right = 50;
constexpr std::int16_t creator_bottom = 20;

TEST_F(DesignTest, EveryPlacementPropertyMovesTheFlagsInItsFixedOrder)
{
    const placement_case cases[] = {
        {{}, true, true, true},
        {{"AUTOSIZED"}, true, true, false},
        {{"SCALED"}, false, true, true},
        {{"TRANSLATED"}, false, true, true},
        {{"SCALED", "TRANSLATED"}, false, true, true},
        {{"AUTOSIZED", "SCALED"}, false, true, true},
        {{"SCALED", "AUTOSIZED"}, false, true, true}, // the order of testing counts, not of the list
        {{"POS=3,5"}, false, false, true},
        {{"SIZE=30x12"}, false, true, false},
        {{"POS=3,5", "SIZE=30x12"}, false, false, false},
        {{"SIZE=30x12", "POS=3,5"}, false, false, false},
        {{"SCALED", "SIZE=30x12"}, false, true, false},
        {{"AUTOSIZED", "SIZE=30x12"}, false, true, false},
        {{"POS=3"}, true, true, true},         // not a pair: absent
        {{"SIZE=wide"}, true, true, true},
        {{"POSITION=3,5"}, true, true, true},  // taken for POS, with no value
    };
    const pnt m = XVTCM_measure_font();
    auto sx = [&](int d) { return static_cast<std::int16_t>(d * m.h / 8); };
    auto sy = [&](int d) { return static_cast<std::int16_t>(d * m.v / 16); };

    for (const auto& c : cases) {
        std::string trace;
        for (std::string_view p : c.props)
            trace.append(p).append(" ");
        SCOPED_TRACE(trace);
        std::vector<std::string> entries{"title"};
        entries.insert(entries.end(), c.props.begin(), c.props.end());
        prop_store props(entries);

        const placement p = XVTCM_read_placement(props.count(), props.list());
        EXPECT_EQ(p.automatic, c.automatic);
        EXPECT_EQ(p.corner_scaled, c.corner_scaled);
        EXPECT_EQ(p.extent_scaled, c.extent_scaled);

        creation_args args{};
        tk_rect_set(&args.win_rect, creator_left, creator_top, creator_right, creator_bottom);
        args.prop_count = props.count();
        args.props = props.list();
        const rect creator = args.win_rect;

        const pnt corner = XVTCM_place_corner(&p, &creator);
        const pnt expected_corner = c.corner_scaled ? pnt{sy(creator_top), sx(creator_left)}
                                                    : pnt{5, 3};
        EXPECT_EQ(corner.h, expected_corner.h);
        EXPECT_EQ(corner.v, expected_corner.v);

        EXPECT_EQ(XVTCM_apply_placement(&args), c.automatic);
        rect expected = creator; // automatic placement is the control's own
        if (!c.automatic) {
            expected.left = expected_corner.h;
            expected.top = expected_corner.v;
            expected.right = c.extent_scaled ? sx(creator_right) : expected.left + 30;
            expected.bottom = c.extent_scaled ? sy(creator_bottom) : expected.top + 12;
        }
        EXPECT_EQ(ltrb(args.win_rect), ltrb(expected));
    }
}

// A hook that places its control by the rule, as every control's does.
void placing_hook(creation_args* args)
{
    XVTCM_apply_placement(args);
}

TEST_F(DesignTest, AHookPlacesTheControlWindowInPixels)
{
    prop_store props{"btn", "POS=3,5", "SIZE=30x12"};
    const win_id ctl = XVTCM_create_control(1, 100, 100, 200, 200, props.count(), props.list(),
                                            parent, 0, 0, "", probe_eh, placing_hook);
    ASSERT_NE(ctl, NULL_WIN);
    EXPECT_EQ(outer_ltrb(ctl), (std::array<int, 4>{3, 5, 33, 17}));
}

} // namespace
