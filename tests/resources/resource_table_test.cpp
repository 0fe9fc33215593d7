// The resources linked into the program: the menu and dialogs as the
// application expects them, and the string and bitmap content it reads.
#include "resources/ids.h"
#include "resources/tav3demo_resources.h"
#include "toolkit/core/bmp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A plain scan, so that these checks do not lean on the sorting that the
// toolkit's bisection needs and that a test below checks.
template <typename T>
const T* find_by_id(const T* items, std::size_t count, std::int32_t id)
{
    for (std::size_t i = 0; i < count; ++i)
        if (items[i].id == id)
            return &items[i];
    return nullptr;
}

const tk_res_string* find_string(std::int32_t id)
{
    return find_by_id(tav3demo_resources.strings, tav3demo_resources.string_count, id);
}

const tk_res_bitmap* find_bitmap(std::int32_t id)
{
    return find_by_id(tav3demo_resources.bitmaps, tav3demo_resources.bitmap_count, id);
}

const tk_res_dialog* find_dialog(std::int16_t id)
{
    return find_by_id(tav3demo_resources.dialogs, tav3demo_resources.dialog_count, id);
}

template <typename T>
void expect_strictly_sorted(const T* items, std::size_t count, const char* what)
{
    for (std::size_t i = 1; i < count; ++i)
        EXPECT_LT(items[i - 1].id, items[i].id) << what << " at index " << i;
}

// The toolkit looks resources up by bisection.
TEST(resource_table, every_array_is_sorted_by_id)
{
    const tk_resource_table& t = tav3demo_resources;
    expect_strictly_sorted(t.strings, t.string_count, "strings");
    expect_strictly_sorted(t.menus, t.menu_count, "menus");
    expect_strictly_sorted(t.dialogs, t.dialog_count, "dialogs");
    expect_strictly_sorted(t.bitmaps, t.bitmap_count, "bitmaps");
}

TEST(resource_table, menu_1_holds_file_and_window_in_order)
{
    const tk_res_menu* menu = find_by_id(tav3demo_resources.menus, tav3demo_resources.menu_count, 1);
    ASSERT_NE(menu, nullptr);
    struct item {
        std::int16_t level;
        const char* text;
        std::int16_t tag;
    };
    const item want[] = {
        {0, "&File", 0},   {1, "Reviews", ID_CMD_REVIEWS}, {1, "About...", ID_CMD_ABOUT}, {1, "Exit", ID_CMD_EXIT},
        {1, "Print setup", ID_CMD_PRINT_SETUP}, {1, "Print show handout", ID_CMD_PRINT_HANDOUT},
        {0, "&Window", 0}, {1, "Tile", ID_CMD_TILE}, {1, "Cascade", ID_CMD_CASCADE}, {1, "Close all", ID_CMD_CLOSE_ALL},
    };
    ASSERT_EQ(menu->count, std::size(want));
    for (std::size_t i = 0; i < menu->count; ++i) {
        const tk_res_menu_item& got = menu->items[i];
        EXPECT_EQ(got.level, want[i].level) << i;
        ASSERT_NE(got.text, nullptr) << i;
        EXPECT_STREQ(got.text, want[i].text) << i;
        EXPECT_EQ(got.tag, want[i].tag) << i;
        EXPECT_EQ(got.flags, 0) << want[i].text << " must start enabled";
    }
}

struct control_want {
    tk_res_ctl_kind kind;
    const char* text; // null: any text
    std::int16_t id, x, y, cx, cy;
};

void expect_controls(const tk_res_dialog& d, const std::vector<control_want>& want)
{
    ASSERT_EQ(d.count, want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const tk_res_control& c = d.controls[i];
        EXPECT_EQ(c.kind, want[i].kind) << i;
        if (want[i].text) {
            EXPECT_STREQ(c.text, want[i].text) << i;
        }
        EXPECT_EQ(c.id, want[i].id) << i;
        EXPECT_EQ(c.x, want[i].x) << i;
        EXPECT_EQ(c.y, want[i].y) << i;
        EXPECT_EQ(c.cx, want[i].cx) << i;
        EXPECT_EQ(c.cy, want[i].cy) << i;
    }
}

TEST(resource_table, dialog_100_is_the_about_box)
{
    const tk_res_dialog* d = find_dialog(100);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cx, 120);
    EXPECT_EQ(d->cy, 146);
    EXPECT_STREQ(d->caption, "About ...");
    EXPECT_TRUE(d->style & TK_RES_WS_CAPTION);
    using k = tk_res_ctl_kind;
    expect_controls(*d, {
                            {k::defpushbutton, "OK", 2, 40, 130, 34, 12},
                            {k::ctext, "Tavimor Demo Ver 3.0", -1, 0, 16, 120, 8},
                            {k::ctext, nullptr, -1, 0, 54, 120, 8},
                            {k::ctext, nullptr, -1, 0, 70, 120, 8},
                            {k::ctext, nullptr, -1, 0, 80, 120, 8},
                            {k::ctext, nullptr, -1, 0, 90, 120, 8},
                            {k::ctext, nullptr, -1, 0, 100, 120, 8},
                            {k::ctext, nullptr, -1, 0, 110, 120, 8},
                        });
    // 120 dialog units hold about 28 characters of the dialog font.
    for (std::size_t i = 1; i < d->count; ++i) {
        EXPECT_GT(std::strlen(d->controls[i].text), 0u) << "line at y " << d->controls[i].y;
        EXPECT_LE(std::strlen(d->controls[i].text), 28u) << d->controls[i].text;
    }
}

TEST(resource_table, dialog_110_lists_the_reviews)
{
    const tk_res_dialog* d = find_dialog(ID_DIALOG_REVIEWS);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x, 1);
    EXPECT_EQ(d->y, 28);
    EXPECT_EQ(d->cx, 140);
    EXPECT_EQ(d->cy, 120);
    EXPECT_STREQ(d->caption, "Lists of Reviews");
    EXPECT_EQ(d->style, TK_RES_WS_CAPTION | TK_RES_WS_SYSMENU);
    using k = tk_res_ctl_kind;
    expect_controls(*d, {
                            {k::defpushbutton, "OK", 1, 28, 92, 31, 14},
                            {k::pushbutton, "Cancel", 2, 80, 92, 31, 14},
                            {k::listbox, nullptr, 40, 20, 20, 100, 56},
                        });
    ASSERT_EQ(d->count, 3u);
    EXPECT_EQ(d->controls[2].style,
              TK_RES_WS_BORDER | TK_RES_WS_VSCROLL | TK_RES_LBS_EXTENDEDSEL | TK_RES_LBS_NOTIFY);
}

// The content the application reads: these cases turn green as the
// writers of the texts and pictures deliver.
struct string_range {
    const char* name;
    std::int32_t first, last;
    std::size_t max_length;
    // A document: one empty line between paragraphs and one at the end,
    // and no word broken across two lines.
    bool document;
    bool all_filled; // every number holds text
};

void PrintTo(const string_range& r, std::ostream* os)
{
    *os << r.name << " " << r.first << "-" << r.last;
}

class string_content : public testing::TestWithParam<string_range> {};

TEST_P(string_content, range_is_complete)
{
    const string_range& r = GetParam();
    for (std::int32_t id = r.first; id <= r.last; ++id) {
        const tk_res_string* s = find_string(id);
        if (!s) {
            ADD_FAILURE() << "string " << id << " missing";
            continue;
        }
        std::size_t len = std::strlen(s->text);
        EXPECT_LE(len, r.max_length) << "string " << id << ": " << s->text;
        if (r.all_filled) {
            EXPECT_GT(len, 0u) << "string " << id << " is empty";
        }
    }
    if (!r.document)
        return;
    if (const tk_res_string* last = find_string(r.last)) {
        EXPECT_STREQ(last->text, "") << "string " << r.last << " must end the document";
    }
    if (const tk_res_string* first = find_string(r.first)) {
        EXPECT_STRNE(first->text, "") << "string " << r.first << " must open the document";
    }
    for (std::int32_t id = r.first + 1; id <= r.last; ++id) {
        const tk_res_string* above = find_string(id - 1);
        const tk_res_string* s = find_string(id);
        if (!above || !s)
            continue;
        EXPECT_FALSE(above->text[0] == '\0' && s->text[0] == '\0')
            << "strings " << id - 1 << " and " << id << ": two empty lines in a row";
        // The window does not wrap, so a hyphen at the end of a line splits
        // a word for the reader; a dash (" --") is fine.
        std::size_t len = std::strlen(above->text);
        if (len >= 2 && above->text[len - 1] == '-') {
            EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(above->text[len - 2])))
                << "string " << id - 1 << " breaks a word: " << above->text;
        }
    }
}

const string_range string_ranges[] = {
    {"captions", 500, 527, 93, false, false},
    {"information", 700, 729, 93, true, false},
    {"questions", 800, 876, 93, true, false},
    {"review_titles", 1100, 1103, 16, false, true},
    {"review_1", 1200, 1522, 93, true, false},
    {"review_2", 1800, 1822, 93, true, false},
    {"review_3", 2100, 2193, 93, true, false},
    {"review_4", 2400, 2437, 93, true, false},
};

INSTANTIATE_TEST_SUITE_P(strings, string_content, testing::ValuesIn(string_ranges),
                         [](const testing::TestParamInfo<string_range>& p) { return p.param.name; });

// The program loads every string into a 256-byte buffer and its windows
// show lines of up to 93 characters.
TEST(string_content_all, no_string_is_longer_than_a_line)
{
    const tk_resource_table& t = tav3demo_resources;
    for (std::size_t i = 0; i < t.string_count; ++i)
        EXPECT_LE(std::strlen(t.strings[i].text), 93u) << "string " << t.strings[i].id;
}

// Slides 1, 2 and 13 have no caption; 9, 10 and 11 a first line only.
TEST(string_content_all, caption_lines_are_filled_as_the_slides_expect)
{
    struct line {
        std::int32_t id;
        bool filled;
    };
    const line lines[] = {
        {502, false}, {503, false}, {504, false}, {505, false}, {526, false}, {527, false},
        {518, true},  {519, false}, {520, true},  {521, false}, {522, true},  {523, false},
    };
    for (const line& l : lines) {
        const tk_res_string* s = find_string(l.id);
        if (!s) {
            ADD_FAILURE() << "caption " << l.id << " missing";
            continue;
        }
        if (l.filled)
            EXPECT_STRNE(s->text, "") << "caption " << l.id;
        else
            EXPECT_STREQ(s->text, "") << "caption " << l.id;
    }
}

struct bitmap_want {
    std::int32_t id;
    std::int32_t width, height;
};

void PrintTo(const bitmap_want& w, std::ostream* os)
{
    *os << "bitmap " << w.id << " of " << w.width << "x" << w.height;
}

std::uint32_t le(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

class bitmap_content : public testing::TestWithParam<bitmap_want> {};

// Each picture is a 4-bit BMP with a full info header and at most 16
// palette entries, at the size the layout of the windows was made for.
TEST_P(bitmap_content, is_a_16_colour_bmp_of_its_size)
{
    const bitmap_want& w = GetParam();
    const tk_res_bitmap* b = find_bitmap(w.id);
    ASSERT_NE(b, nullptr) << "bitmap " << w.id << " missing";
    ASSERT_GE(b->size, 54u);
    const unsigned char* p = b->data;
    EXPECT_EQ(p[0], 'B');
    EXPECT_EQ(p[1], 'M');
    EXPECT_EQ(le(p + 2, 4), b->size);
    ASSERT_GE(le(p + 14, 4), 40u) << "info header";
    EXPECT_EQ(static_cast<std::int32_t>(le(p + 18, 4)), w.width);
    EXPECT_EQ(std::abs(static_cast<std::int32_t>(le(p + 22, 4))), w.height);
    EXPECT_EQ(le(p + 28, 2), 4u) << "bits per pixel";
    EXPECT_LE(le(p + 46, 4), 16u) << "colours used";
}

const bitmap_want bitmaps[] = {
    {201, 32, 32},  {202, 20, 20},  {203, 32, 32},  {204, 32, 32},  {205, 32, 32},
    {206, 32, 32},  {211, 15, 15},  {212, 15, 15},  {300, 628, 362}, {301, 415, 275},
    {302, 510, 278}, {303, 594, 326}, {304, 602, 363}, {305, 588, 353}, {306, 615, 366},
    {307, 550, 368}, {308, 500, 293}, {309, 503, 294}, {310, 288, 239}, {311, 402, 325},
    {312, 567, 349}, {313, 509, 345}, {900, 16, 16},   {901, 22, 22},   {902, 24, 24},
    {903, 32, 32},   {904, 48, 48},   {905, 64, 64},   {906, 128, 128}, {907, 256, 256},
};

INSTANTIATE_TEST_SUITE_P(bitmaps, bitmap_content, testing::ValuesIn(bitmaps),
                         [](const testing::TestParamInfo<bitmap_want>& p) {
                             return "bitmap_" + std::to_string(p.param.id);
                         });

// The 0xRRGGBB colour of pixel (x, y), counted from the top left, of a
// 4-bit BMP, compressed or not; -1 when it cannot be read or holds no such
// pixel.
long bmp4_pixel(const tk_res_bitmap& b, std::int32_t x, std::int32_t y)
{
    tkcore::bmp_image img;
    if (!tkcore::bmp_decode(b.data, b.size, &img) || x < 0 || y < 0 || x >= img.width || y >= img.height)
        return -1;
    const std::uint8_t index = img.pixels[static_cast<std::size_t>(y) * img.width + x];
    return static_cast<long>(img.palette[index] & 0xFFFFFFu);
}

// The buttons draw their icons on a light grey face, with no transparent
// colour: an icon whose background is another colour shows as a patch.
TEST(bitmap_content_icons, sit_on_the_light_grey_button_face)
{
    for (const bitmap_want& w : bitmaps) {
        if (w.id >= 300)
            continue;
        const tk_res_bitmap* b = find_bitmap(w.id);
        if (!b || b->size < 54) {
            ADD_FAILURE() << "bitmap " << w.id << " missing";
            continue;
        }
        const std::int32_t corners[][2] = {
            {0, 0}, {w.width - 1, 0}, {0, w.height - 1}, {w.width - 1, w.height - 1}};
        for (const auto& c : corners)
            EXPECT_EQ(bmp4_pixel(*b, c[0], c[1]), 0xC0C0C0L)
                << "bitmap " << w.id << " at " << c[0] << "," << c[1];
    }
}

} // namespace
