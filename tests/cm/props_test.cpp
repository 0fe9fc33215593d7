/*
 * Checks how a name is looked up in a property list and how the typed getters read the value
 * found. Lists come mostly from prop_store, as a title followed by entries. A lookup may shorten
 * an entry in place, so some tests search twice or read the entry back. The table-driven getter
 * tests build a fresh list for each row, preset the out-value, and expect either the parsed result
 * or the preset left untouched.
 */
#include "cm/props.h"
#include "cm/prop_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every getter at once, for the cases where all of them must fail.
int numeric_reads(prop_store& p, const char* name)
{
    std::int32_t l = 0;
    std::int16_t i = 0;
    std::int16_t s = 0;
    pnt pt{};
    float f = 0;
    color c = 0;
    // A failed getter adds 0, so a sum of 0 means that all six failed. The character getter is not
    // among them and has to be checked separately.
    return XVTCM_get_prop_long(p.count(), p.list(), name, &l)
        + XVTCM_get_prop_int(p.count(), p.list(), name, &i)
        + XVTCM_get_prop_short(p.count(), p.list(), name, &s)
        + XVTCM_get_prop_pnt(p.count(), p.list(), name, &pt)
        + XVTCM_get_prop_float(p.count(), p.list(), name, &f)
        + XVTCM_get_prop_color(p.count(), p.list(), name, &c);
}

// Takes the store by non-const reference because a search may cut an entry in place.
const char* find(prop_store& p, const char* name)
{
    return XVTCM_find_prop(p.count(), p.list(), name);
}

TEST(PropSearch, TheTitleIsNeverSearched)
{
    // With a count of 1 there is nothing after the title, so neither its full text nor its first
    // letter is found.
    prop_store title_only{"AUTOSIZED"};
    EXPECT_EQ(find(title_only, "AUTOSIZED"), nullptr);
    EXPECT_EQ(find(title_only, "A"), nullptr);

    prop_store titled{"AUTOSIZED", "DEBUG"};
    EXPECT_FALSE(XVTCM_has_prop(titled.count(), titled.list(), "AUTOSIZED"));
    EXPECT_TRUE(XVTCM_has_prop(titled.count(), titled.list(), "DEBUG"));
}

TEST(PropSearch, FlagsAndEmptyValuesArePresentButReadAsNoNumber)
{
    // One entry has no '=' and the other has nothing after it. Both give an empty string rather
    // than null, so presence must be judged by the pointer and not by the text.
    prop_store p{"t", "DEBUG", "HEIGHT="};
    for (const char* name : {"DEBUG", "HEIGHT"}) {
        SCOPED_TRACE(name);
        const char* v = find(p, name);
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(v, "");
        EXPECT_TRUE(XVTCM_has_prop(p.count(), p.list(), name));
        EXPECT_EQ(numeric_reads(p, name), 0);
        char ch = 'q';
        EXPECT_FALSE(XVTCM_get_prop_char(p.count(), p.list(), name, &ch));
        EXPECT_EQ(ch, 'q');
    }
}

TEST(PropSearch, AnEntryMatchesWhenItBeginsWithTheName)
{
    // The order matters: DESC_LONG stands before DESC and POSITION before POS. The shorter name
    // stops at the longer entry, which counts as present with an empty value, and the search never
    // gets to the exact one.
    prop_store p{"t", "HEIGHT=10", "DESC_LONG=long text", "DESC=short", "HEIGHT=20", "POSITION=3,4",
                 "POS=1,2"};
    std::int16_t h = 0;
    EXPECT_TRUE(XVTCM_get_prop_int(p.count(), p.list(), "HEIGHT", &h));
    EXPECT_EQ(h, 10); // the lower index wins
    EXPECT_STREQ(find(p, "DESC"), ""); // DESC_LONG= comes first and goes on with '_'
    EXPECT_STREQ(find(p, "DESC_LONG"), "long text");
    pnt pos{};
    EXPECT_FALSE(XVTCM_get_prop_pnt(p.count(), p.list(), "POS", &pos)); // POSITION is taken
    EXPECT_STREQ(find(p, "HEIGHT=1"), ""); // HEIGHT=10 begins with it, and '0' follows
    EXPECT_EQ(find(p, "HEIGHT=3"), nullptr);
    EXPECT_EQ(find(p, "height"), nullptr);  // letter case counts
}

TEST(PropSearch, AWildcardNameNeverReadsPastAShorterEntry)
{
    // "A*B" matches "AB", which ends before the name's length; what lies
    // beyond its terminator must not be taken for its value.
    char storage[] = "AB\0=xyz";
    char title[] = "t";
    // Built by hand to control the bytes behind the terminator. The name is 3 long and storage[3]
    // is '=', so a search that skipped the name's length without looking would return "xyz".
    std::array<char*, 2> list{title, storage};
    const char* v = XVTCM_find_prop(2, list.data(), "A*B");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "");
}

TEST(PropSearch, QuotedValuesAreCutAtTheClosingQuoteInPlace)
{
    // A value that opens with a quote ends at the next one, so " more" is dropped. NAME has no
    // closing quote and runs to the end of its entry.
    prop_store p{"t", "DESC=\"Print\" more", "NAME=\"Print", "EMPTY=\"\"", "PLAIN=a\"b\""};
    EXPECT_STREQ(find(p, "DESC"), "Print");
    EXPECT_STREQ(p.entry(1), "DESC=\"Print"); // the closing quote became the terminator
    EXPECT_STREQ(find(p, "DESC"), "Print");   // and a second search agrees
    EXPECT_STREQ(find(p, "NAME"), "Print");
    EXPECT_STREQ(p.entry(2), "NAME=\"Print");
    EXPECT_STREQ(find(p, "EMPTY"), "");
    EXPECT_STREQ(find(p, "PLAIN"), "a\"b\""); // only a leading quote opens a quoted value
}

TEST(PropSearch, LongValuesAreCutTo100CharactersInPlace)
{
    const std::string value150(150, 'v');
    const std::string quoted150 = "\"" + std::string(150, 'q') + "\"";
    // EXACT sits right on the limit and must come through whole, while the other two lose 50
    // characters each.
    prop_store p{"t", "DESC=" + value150, "QUOTED=" + quoted150, "EXACT=" + std::string(100, 'x')};
    // The second pass works on entries the first has already cut. QUOTED has lost its closing
    // quote by then and must still give the same 100 characters.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(find(p, "DESC"), std::string(100, 'v'));
        EXPECT_EQ(std::string(p.entry(1)), "DESC=" + std::string(100, 'v'));
        EXPECT_EQ(find(p, "QUOTED"), std::string(100, 'q'));
        EXPECT_EQ(find(p, "EXACT"), std::string(100, 'x'));
    }
}

TEST(PropSearch, RefusesBadNamesListsAndCounts)
{
    // 100 characters is the longest name accepted.
    const std::string name100(100, 'N');
    prop_store p{"t", name100 + "=ok"};
    EXPECT_STREQ(find(p, name100.c_str()), "ok");
    EXPECT_EQ(find(p, (name100 + "N").c_str()), nullptr); // 101 characters
    EXPECT_EQ(find(p, nullptr), nullptr);
    EXPECT_EQ(XVTCM_find_prop(2, nullptr, "N"), nullptr);
    // A count of 1 covers just the title; 0 and negative counts are likewise refused without an
    // error.
    EXPECT_EQ(XVTCM_find_prop(1, p.list(), "N"), nullptr);
    EXPECT_EQ(XVTCM_find_prop(0, p.list(), "N"), nullptr);
    EXPECT_EQ(XVTCM_find_prop(-5, p.list(), "N"), nullptr);
}

TEST(PropSearch, CountsUpTo1000AreSearched)
{
    // Index 999 is the last that a count of 1000 reaches, and index 1000 lies just past it.
    std::vector<std::string> entries(1001, "FILLER=1");
    entries[0] = "t";
    entries[999] = "LAST=999";
    entries[1000] = "BEYOND=1000";
    prop_store p(entries);
    EXPECT_STREQ(XVTCM_find_prop(1000, p.list(), "LAST"), "999");
    EXPECT_EQ(XVTCM_find_prop(1000, p.list(), "BEYOND"), nullptr); // not among the 1000 entries
    // A count above 1000 refuses the whole search instead of shortening it: LAST and FILLER lie
    // within the first 1000 entries and are still not found.
    EXPECT_EQ(XVTCM_find_prop(1001, p.list(), "LAST"), nullptr);
    EXPECT_EQ(XVTCM_find_prop(1001, p.list(), "FILLER"), nullptr);
}

// as_int serves both 16-bit getters. In rows with ok false the numbers are not used, since the
// preset is expected instead.
struct integer_case {
    const char* value;
    bool ok;
    std::int32_t as_long;
    std::int16_t as_int;
};

TEST(PropGetters, Integers)
{
    // Leading blanks are skipped, then one sign and decimal digits are read up to the first other
    // character: "12abc" gives 12, and "0x1F" gives 0 because reading stops at the x. Values too
    // large are clamped to the range of the getter, not refused.
    const integer_case cases[] = {
        {"37", true, 37, 37},
        {"12abc", true, 12, 12},
        {" \t-7", true, -7, -7},
        {"+5", true, 5, 5},
        {"0x1F", true, 0, 0},
        {"40000", true, 40000, 32767},       // beyond 16 bits: clamped
        {"-40000", true, -40000, -32768},
        {"99999999999999999999999", true, INT32_MAX, 32767},
        {"-99999999999999999999999", true, INT32_MIN, -32768},
        {"abc", false, 0, 0},
        {"-", false, 0, 0},
        {"+-3", false, 0, 0},
        {"- 3", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        prop_store p{"t", std::string("N=") + c.value};
        // No successful row yields -1, so an untouched out-value can be told from a written one.
        std::int32_t l = -1;
        std::int16_t i = -1;
        std::int16_t s = -1;
        EXPECT_EQ(XVTCM_get_prop_long(p.count(), p.list(), "N", &l), c.ok);
        EXPECT_EQ(XVTCM_get_prop_int(p.count(), p.list(), "N", &i), c.ok);
        EXPECT_EQ(XVTCM_get_prop_short(p.count(), p.list(), "N", &s), c.ok);
        EXPECT_EQ(l, c.ok ? c.as_long : -1); // untouched on failure
        EXPECT_EQ(i, c.ok ? c.as_int : -1);
        EXPECT_EQ(s, c.ok ? c.as_int : -1);
    }
}

TEST(PropGetters, CharacterIsTheFirstOfTheValue)
{
    // Blanks are not skipped here, unlike in the number getters, so B gives the space itself.
    // Quotes are removed first, so C gives q.
    prop_store p{"t", "A=xyz", "B= x", "C=\"q\""};
    char c = 0;
    EXPECT_TRUE(XVTCM_get_prop_char(p.count(), p.list(), "A", &c));
    EXPECT_EQ(c, 'x');
    EXPECT_TRUE(XVTCM_get_prop_char(p.count(), p.list(), "B", &c));
    EXPECT_EQ(c, ' ');
    EXPECT_TRUE(XVTCM_get_prop_char(p.count(), p.list(), "C", &c));
    EXPECT_EQ(c, 'q');
}

struct pair_case {
    const char* value;
    bool ok;
    std::int16_t h;
    std::int16_t v;
};

TEST(PropGetters, Pairs)
{
    // One character of whatever kind separates the numbers, and blanks before a number are
    // skipped. In "10, 4" the comma separates and the blank is skipped; in "10 ,4" the blank
    // separates and the comma is no number. Text after the second number is ignored.
    const pair_case cases[] = {
        {"10,4", true, 10, 4},
        {"10x4", true, 10, 4},
        {"\"10 4\"", true, 10, 4},
        {"\"10, 4\"", true, 10, 4},
        {" -3;-2tail", true, -3, -2},
        {"10", false, 0, 0},
        {"10,", false, 0, 0},
        {"10,,4", false, 0, 0},   // exactly one character between the numbers
        {"10 ,4", false, 0, 0},
        {"x10,4", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        prop_store p{"t", std::string("POS=") + c.value};
        pnt pt{-1, -1};
        EXPECT_EQ(XVTCM_get_prop_pnt(p.count(), p.list(), "POS", &pt), c.ok);
        EXPECT_EQ(pt.h, c.ok ? c.h : -1);
        EXPECT_EQ(pt.v, c.ok ? c.v : -1);
    }
}

struct float_case {
    const char* value;
    bool ok;
    float f;
};

TEST(PropGetters, Floats)
{
    // The C function strtof would accept "inf" and "nan" and read "0x10" as 16, so it cannot
    // simply stand in for this parser. A value too large fails here, where the integer getters
    // clamp.
    const float_case cases[] = {
        {"1.5", true, 1.5f},
        {"  -2.5e2x", true, -250.0f},
        {"+.5e-1", true, 0.05f},
        {".5", true, 0.5f},
        {"5.", true, 5.0f},
        {"3e", true, 3.0f},        // an exponent needs digits
        {"7E+1", true, 70.0f},
        {"12abc", true, 12.0f},
        {"0x10", true, 0.0f},      // decimal only
        {"inf", false, 0},
        {"nan", false, 0},
        {".", false, 0},
        {"-.e5", false, 0},
        {"+-1", false, 0},
        {"1e999", false, 0},       // beyond a float
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        prop_store p{"t", std::string("F=") + c.value};
        float f = -1;
        EXPECT_EQ(XVTCM_get_prop_float(p.count(), p.list(), "F", &f), c.ok);
        // Allows a difference in the last bits, since a parsed 0.05 need not equal the compiler's
        // constant exactly.
        EXPECT_FLOAT_EQ(f, c.ok ? c.f : -1.0f);
    }
}

struct color_case {
    const char* value;
    bool ok;
    color c;
};

TEST(PropGetters, Colours)
{
    // A leading digit selects the form with three numbers, packed as red, green, blue: "1,2,3"
    // gives 0x00010203. Anything else must equal a colour word in full and in capitals, so
    // "REDDISH" and "red" fail.
    const color_case cases[] = {
        {"255,0,0", true, 0x00FF0000},
        {"1,2,3", true, 0x00010203},
        {"0 128x255", true, 0x000080FF},
        {"255,0", false, 0},
        {" 255,0,0", false, 0},   // not a digit first: tried as a colour word
        {"RED", true, COLOR_RED},
        {"GREEN", true, COLOR_GREEN},
        {"BLUE", true, COLOR_BLUE},
        {"CYAN", true, COLOR_CYAN},
        {"MAGENTA", true, COLOR_MAGENTA},
        {"YELLOW", true, COLOR_YELLOW},
        {"BLACK", true, COLOR_BLACK},
        {"DK_GRAY", true, COLOR_DK_GRAY},
        {"GRAY", true, COLOR_GRAY},
        {"LT_GRAY", true, COLOR_LT_GRAY},
        {"WHITE", true, COLOR_WHITE},
        {"\"WHITE\"", true, COLOR_WHITE},
        {"PINK", false, 0},
        {"REDDISH", false, 0},
        {"red", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        prop_store p{"t", std::string("FILL_COLOR=") + c.value};
        color out = 0xDEADBEEF;
        EXPECT_EQ(XVTCM_get_prop_color(p.count(), p.list(), "FILL_COLOR", &out), c.ok);
        EXPECT_EQ(out, c.ok ? c.c : 0xDEADBEEF);
    }
}

// Components are neither clamped nor refused. Red gives 256 << 16 = 0x01000000 and blue adds
// 0x100, which makes 0x01000100.
TEST(PropGetters, ColourComponentsBeyondAByteSpillOver)
{
    prop_store p{"t", "C=256,256,256"};
    color out = 0;
    ASSERT_TRUE(XVTCM_get_prop_color(p.count(), p.list(), "C", &out));
    // Red 256 reaches the palette byte, green 256 falls out of its 16 bits,
    // blue 256 lands in the green byte.
    EXPECT_EQ(out, 0x01000100u);
}

} // namespace
