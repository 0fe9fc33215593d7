// The definition list: which entries become which controls, and what the
// broken ones say.
#include "toolbar_fixture.h"

#include "controls/toglbutn.h"
#include "controls/toglbutn_model.h"
#include "toolbar/private.h"

#include <cctype>
#include <cstring>
#include <ostream>
#include <utility>

namespace {

using control = std::pair<std::int16_t, std::int16_t>; // id, type

// Pairs the id and type found at the same index of the model's two arrays, in the order the
// controls were added. A missing model gives an empty vector, which looks just like a bar that
// holds no controls.
std::vector<control> controls_of(win_id bar)
{
    std::vector<control> found;
    const toolbar_model* m = ToolbarTest::model(bar);
    for (int i = 0; m != nullptr && i < m->ctl_count; ++i)
        found.emplace_back(m->ctl_ids[static_cast<std::size_t>(i)],
                           m->ctl_types[static_cast<std::size_t>(i)]);
    return found;
}

// One list and its expected outcome. The first entry of def stands in the title's place, built
// lists the surviving controls in order, and said holds the exact notes in the order they are
// raised. The text in what also becomes the test's name, so it must still differ from the other
// rows once blanks and punctuation are dropped.
struct grammar_case {
    const char* what;
    std::vector<std::string> def;
    std::vector<control> built;
    std::vector<std::string> said;
};

// Two kinds of failure are told apart here. A bad argument costs just its own entry: of BUTTON=5,
// BUTTON=6 and BUTTON=7,Go the last is still built. An unknown keyword or an unusable id stops the
// list: after BUTTON=0,Go the valid BUTTON=6,Go is not reached, while BUTTON=4,Go before it stays.
// An empty said means that the list must pass without a note.
const grammar_case grammar_cases[] = {
    {"the title is never a control entry", {"BUTTON=5,Go"}, {}, {}},
    {"the title is never a property", {"AUTOSIZED", "BUTTON=5,Go"}, {{5, TOOLBAR_BUTTON}}, {}},
    {"every control keyword",
     {"t", "SEPARATOR=3", "BUTTON=1,Go", "PICBUTN=2,202", "TOGLBUTN=3,202,\"d\"",
      "TOGLTEXT=4,Text", "LISTBUTTON=5,\"a;b\"", "LISTEDIT=6,\"a;b\""},
     {{1, TOOLBAR_BUTTON},
      {2, TOOLBAR_PICBUTN},
      {3, TOOLBAR_TOGLBUTN},
      {4, TOOLBAR_TOGLTEXT},
      {5, TOOLBAR_LISTBUTTON},
      {6, TOOLBAR_LISTEDIT}},
     {}},
    {"properties before the controls are skipped",
     {"t", "FOO=1", "HEIGHT=30", "BUTTON=5,Go"}, {{5, TOOLBAR_BUTTON}}, {}},
    {"a property after the first control ends the parsing",
     {"t", "BUTTON=5,Go", "HEIGHT=30", "BUTTON=6,Stop"},
     {{5, TOOLBAR_BUTTON}},
     {"'HEIGHT' is not a legal control type for toolbar."}},
    {"a button without a title is skipped alone",
     {"t", "BUTTON=5", "BUTTON=6,", "BUTTON=7,Go"},
     {{7, TOOLBAR_BUTTON}},
     {"Toolbar could not parse title from 'BUTTON=5'",
      "Toolbar could not parse title from 'BUTTON=6,'"}},
    {"a text toggle without a title is skipped alone",
     {"t", "TOGLTEXT=5", "TOGLTEXT=6,\"\",x", "TOGLTEXT=7,Go"},
     {{7, TOOLBAR_TOGLTEXT}},
     {"Toolbar could not parse title from 'TOGLTEXT=5'",
      "Toolbar could not parse title from 'TOGLTEXT=6,\"\",x'"}},
    {"a picture button without a resource id is skipped alone",
     {"t", "PICBUTN=5", "TOGLBUTN=6,\"x\"", "PICBUTN=7,202"},
     {{7, TOOLBAR_PICBUTN}},
     {"Toolbar could not parse resource_id from 'PICBUTN=5'",
      "Toolbar could not parse resource_id from 'TOGLBUTN=6,\"x\"'"}},
    {"a keyword that only begins like one ends the parsing",
     {"t", "BUTTONS=5,Go", "BUTTON=6,Go"},
     {},
     {"'BUTTONS' is not a legal control type for toolbar."}},
    {"id 0 ends the parsing",
     {"t", "BUTTON=4,Go", "BUTTON=0,Go", "BUTTON=6,Go"},
     {{4, TOOLBAR_BUTTON}},
     {"Toolbar could not parse control type or id from 'BUTTON=0,Go' in toolbar"}},
    {"a negative id ends the parsing",
     {"t", "BUTTON=-3,Go", "BUTTON=6,Go"},
     {},
     {"Toolbar could not parse control type or id from 'BUTTON=-3,Go' in toolbar"}},
    {"an id beyond 16 bits ends the parsing",
     {"t", "BUTTON=70000,Go"},
     {},
     {"Toolbar could not parse control type or id from 'BUTTON=70000,Go' in toolbar"}},
    {"an entry without a number ends the parsing",
     {"t", "LISTEDIT", "BUTTON=6,Go"},
     {},
     {"Toolbar could not parse control type or id from 'LISTEDIT' in toolbar"}},
    {"separators in every form take no entry",
     {"t", "SEPARATOR", "SEPARATOR=", "SEPARATOR=0", "SEPARATOR=x", "BUTTON=6,Go"},
     {{6, TOOLBAR_BUTTON}},
     {}},
    {"a list without items is still built",
     {"t", "LISTBUTTON=5", "LISTEDIT=6,\"\""},
     {{5, TOOLBAR_LISTBUTTON}, {6, TOOLBAR_LISTEDIT}},
     {}},
    {"a picture that cannot be loaded leaves no entry",
     {"t", "PICBUTN=5,9999", "PICBUTN=6,202"},
     {{6, TOOLBAR_PICBUTN}},
     {"Could not create control #5 in toolbar"}},
};

// GoogleTest finds this overload through the namespace of the parameter's type, so it has to stay
// beside grammar_case. A failing case then shows its sentence instead of a dump of the struct.
void PrintTo(const grammar_case& c, std::ostream* os)
{
    *os << c.what;
}

// ToolbarTest takes no parameter of its own, so the interface is mixed in here and the plain
// TEST_F tests can go on using the same fixture.
class Grammar : public ToolbarTest, public testing::WithParamInterface<grammar_case> {};

// Compares controls and notes as whole vectors, so a surplus control, a surplus note or a changed
// order fails just as a missing one does.
TEST_P(Grammar, BuildsTheControlsOfTheList)
{
    const grammar_case& c = GetParam();
    const win_id bar = make(c.def);
    // Even a list that ends at its first control entry must give a window; with an ASSERT here, an
    // empty result from controls_of cannot come from a bar that was not created.
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_EQ(controls_of(bar), c.built);
    // Messages of another kind than note are left out of the comparison.
    std::vector<std::string> notes;
    for (const auto& m : messages)
        if (m.kind == tk_message_kind::note)
            notes.push_back(m.text);
    EXPECT_EQ(notes, c.said);
}

INSTANTIATE_TEST_SUITE_P(Entries, Grammar, testing::ValuesIn(grammar_cases),
                         [](const testing::TestParamInfo<grammar_case>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so everything else is dropped: "id 0 ends the parsing"
                             // becomes "id0endstheparsing". The cast keeps a negative char away
                             // from isalnum, for which it would be undefined behaviour.
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// DEBUG is the third entry, yet the trace already covers the button of the second. The flag
// therefore has to be found before the controls are built, apart from the pass that then rejects
// the same entry as a control.
TEST_F(ToolbarTest, ADebugPropertyAfterTheControlsStillSwitchesTracingOn)
{
    // The capture has to be running before make, since the trace is written while the bar is
    // created. Fetching the text also ends the capture.
    testing::internal::CaptureStderr();
    const win_id bar = make({"t", "BUTTON=5,Go", "DEBUG"});
    const std::string trace = testing::internal::GetCapturedStderr();
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_EQ(model(bar)->debug, 1);
    // The searched text stops at "width=", because the number after it depends on the font.
    EXPECT_NE(trace.find("TOOLBAR_BUTTON 'Go': id=5, toolbar index=1, width="), std::string::npos)
        << trace;
    // The trace names the window's id, which is known only once make has returned.
    EXPECT_NE(trace.find("TOOLBAR created @ win=" + std::to_string(bar) + " with 1 controls"),
              std::string::npos)
        << trace;
    // DEBUG carries no number, so it is refused for its missing id and not as an illegal control
    // type.
    EXPECT_EQ(message_texts(), std::vector<std::string>{
                                   "Toolbar could not parse control type or id from 'DEBUG' in toolbar"});
}

// Builds the same list without and with DEBUG, so the word itself is the one difference that can
// account for the output.
TEST_F(ToolbarTest, TracesOnlyWithDebug)
{
    testing::internal::CaptureStderr();
    make({"t", "POS=0,0", "SIZE=200x30", "SEPARATOR=5", "PICBUTN=5,202,\"Exit\""});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    const win_id bar =
        make({"t", "POS=0,0", "SIZE=200x30", "DEBUG", "SEPARATOR=5", "PICBUTN=5,202,\"Exit\""});
    // The expected numbers follow from the layout: the first control starts at 4, the separator
    // adds 5, hence POS=9,3. The bar is 30 high and keeps 3 free above and below, which leaves a
    // square picture of 24.
    const std::string trace = testing::internal::GetCapturedStderr();
    for (const std::string& line :
         {std::string("Separator of width=5 being added to toolbar"),
          std::string("TOOLBAR_PICBUTN '#202': id=5, size='SIZE=24x24', POS='POS=9,3'"),
          std::string("      desc =>'DESC=\"Exit\"'"),
          "TOOLBAR created @ win=" + std::to_string(bar) + " with 1 controls",
          std::string("Toolbar is NOT autosized")})
        EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

// The first entry is taken as the title whatever it says: a property word is kept as text, and an
// empty string is a valid title.
TEST_F(ToolbarTest, ATitleIsCutAtThirtyCharacters)
{
    const std::string long_title(40, 'x');
    EXPECT_STREQ(model(make({long_title}))->title, std::string(30, 'x').c_str());
    EXPECT_STREQ(model(make({"AUTOSIZED"}))->title, "AUTOSIZED");
    EXPECT_STREQ(model(make({""}))->title, "");
}

// The limit counts the title too. A list beyond it is refused as a whole rather than cut, but the
// window is still created, with no controls.
TEST_F(ToolbarTest, ADefinitionListOfMoreThanThirtyEntriesBuildsNothing)
{
    // The title and thirty buttons make 31 entries, one more than is read.
    std::vector<std::string> def{"t"};
    for (int i = 1; i <= 30; ++i)
        def.push_back("BUTTON=" + std::to_string(i) + ",B");
    const win_id bar = make(def);
    ASSERT_NE(bar, NULL_WIN);
    EXPECT_EQ(model(bar)->ctl_count, 0);
    EXPECT_EQ(model(bar)->fill_color, COLOR_LT_GRAY) << "the defaults stay";
    EXPECT_EQ(message_texts(),
              std::vector<std::string>{"Could not get properties for toolbar in toolbar E_CREATE!"});

    // Without the last button there are 30 entries, the title and 29 buttons. Now the other limit
    // applies, and the bar stops at 20 controls.
    def.pop_back();
    EXPECT_EQ(model(make(def))->ctl_count, 20) << "30 entries are read, 20 controls held";
}

// ---- Texts of the entries ---------------------------------------------------

TEST_F(ToolbarTest, ButtonTitlesQuotedAndUnquoted)
{
    // An unquoted title ends at the first blank, so "Two Words" gives "Two"; quotes protect
    // blanks, commas and semicolons. The number after a button's title is its width, while a text
    // toggle takes its description there.
    const win_id bar = make({"t", "BUTTON=1,Two Words", "BUTTON=2,\"Two, Words; here\",60",
                             "TOGLTEXT=3,\"On air\",Live", "TOGLTEXT=4,\"On air\",\"Now live\""});
    char text[64];
    EXPECT_STREQ(tk_ctl_get_text(toolbar_get_ctl_window(bar, 1), text, sizeof text), "Two");
    EXPECT_STREQ(tk_ctl_get_text(toolbar_get_ctl_window(bar, 2), text, sizeof text),
                 "Two, Words; here");
    EXPECT_EQ(outer(toolbar_get_ctl_window(bar, 2)).right -
                  outer(toolbar_get_ctl_window(bar, 2)).left,
              60);
    const win_id toggle = toolbar_get_ctl_window(bar, 3);
    EXPECT_STREQ(toglbutn_get_title(toggle, text, sizeof text), "On air");
    const auto* tm = static_cast<const toglbutn_model*>(XVTCM_get_model(toggle, 0));
    ASSERT_NE(tm, nullptr);
    EXPECT_STREQ(tm->desc, "Live");
    // The title's scan leaves the quote that opens the description, so a
    // quoted description after a title is read whole.
    const auto* quoted =
        static_cast<const toglbutn_model*>(XVTCM_get_model(toolbar_get_ctl_window(bar, 4), 0));
    EXPECT_STREQ(quoted->desc, "Now live");
    // A text toggle starts released, and it counts as a toggle although it has no picture.
    EXPECT_EQ(toglbutn_get_state(toggle), UP);
    EXPECT_EQ(toglbutn_is_toggle(toggle), 1);
}

TEST_F(ToolbarTest, PictureButtonsTakeTheirBitmapStateAndDescription)
{
    // The second argument is the resource id, which the control's title repeats as "#202". A
    // description and then a width may follow.
    const win_id bar = make({"t", "PICBUTN=1,202,\"Exit\"", "PICBUTN=2,202", "TOGLBUTN=3,202,\"In\",40"});
    // Without a width the button is square: the default bar is 28 high and leaves 3 on each side,
    // so 22 remain. The third button gets the 40 it asks for.
    struct {
        std::int16_t id;
        const char* desc;
        std::int16_t toggle;
        int width;
    } const cases[] = {{1, "Exit", 0, 22}, {2, "", 0, 22}, {3, "In", 1, 40}};
    for (const auto& c : cases) {
        const win_id button = toolbar_get_ctl_window(bar, c.id);
        ASSERT_NE(button, NULL_WIN) << c.id;
        char title[16];
        EXPECT_STREQ(toglbutn_get_title(button, title, sizeof title), "#202") << c.id;
        const auto* tm = static_cast<const toglbutn_model*>(XVTCM_get_model(button, 0));
        EXPECT_STREQ(tm->desc, c.desc) << c.id;
        EXPECT_EQ(toglbutn_is_toggle(button), c.toggle) << c.id;
        EXPECT_EQ(toglbutn_get_state(button), UP) << c.id;
        EXPECT_EQ(outer(button).right - outer(button).left, c.width) << c.id;
    }
}

TEST_F(ToolbarTest, ListItemsSelectionAndWidth)
{
    // After the items come the selected index, counted from 0, and then the width. Index 2 in
    // "a;bb;c" is therefore "c", and the 80 of the second list replaces the computed width.
    const win_id bar = make({"t", "LISTBUTTON=1,\"a;bb;c\",2", "LISTBUTTON=2,\"a;bb;c\",1,80",
                             "LISTEDIT=3,\"x;;zzz\",2", "LISTBUTTON=4,solo"});
    const win_id first = toolbar_get_ctl_window(bar, 1);
    EXPECT_EQ(tk_list_count(first), 3);
    EXPECT_EQ(tk_list_sel_index(first), 2);
    EXPECT_EQ(outer(first).right - outer(first).left, 2 * avg_width() + 30)
        << "the longest item sizes the list";
    const win_id second = toolbar_get_ctl_window(bar, 2);
    EXPECT_EQ(tk_list_sel_index(second), 1);
    EXPECT_EQ(outer(second).right - outer(second).left, 80);
    const win_id edit = toolbar_get_ctl_window(bar, 3);
    EXPECT_EQ(tk_list_count(edit), 3) << "an empty piece between two ';' is an item";
    char text[16];
    EXPECT_STREQ(tk_ctl_get_text(edit, text, sizeof text), "zzz");
    // The longest item "zzz" has three characters. An edit list adds 45 to the text's width where
    // a list button adds 30.
    EXPECT_EQ(outer(edit).right - outer(edit).left, 3 * avg_width() + 45);
    EXPECT_EQ(tk_list_count(toolbar_get_ctl_window(bar, 4)), 1);
}

// Each kind of text has its own limit, and each is reached by the same 2000 characters. The entry
// with the unknown keyword stands last because it ends the parsing.
TEST_F(ToolbarTest, LongTextsAreCutNotOverrun)
{
    const std::string huge(2000, 'w');
    const win_id bar =
        make({"t", "BUTTON=1,\"" + huge + "\",50", "LISTBUTTON=2,\"" + huge + ";b\"",
              "TOGLTEXT=3,T,\"" + huge + "\"", "BUTTONX" + huge + "=4,Go"});
    ASSERT_NE(bar, NULL_WIN);
    // Larger than the longest expected text, so a length of 300 comes from the control and not
    // from this buffer.
    char text[400];
    EXPECT_EQ(std::strlen(tk_ctl_get_text(toolbar_get_ctl_window(bar, 1), text, sizeof text)), 300u);
    const win_id list = toolbar_get_ctl_window(bar, 2);
    EXPECT_EQ(tk_list_count(list), 1) << "the items text is cut before the second item";
    // Item 0 is selected first so that the control's text is that item, whose length can then be
    // measured.
    tk_list_select(list, 0, true);
    EXPECT_EQ(std::strlen(tk_ctl_get_text(list, text, sizeof text)), 79u);
    const auto* tm =
        static_cast<const toglbutn_model*>(XVTCM_get_model(toolbar_get_ctl_window(bar, 3), 0));
    // The opening DESC=" takes 6 of the 100 characters and the closing quote 1, which leaves 93.
    EXPECT_EQ(std::strlen(tm->desc), 93u) << "DESC=\"...\" holds 100 characters";
    ASSERT_EQ(messages.size(), 1u);
    // The keyword is quoted in full here, so the message must have room for text far beyond the
    // limits above.
    EXPECT_EQ(messages[0].text, "'BUTTONX" + huge + "' is not a legal control type for toolbar.");
}

// ---- The scanners -----------------------------------------------------------

TEST_F(ToolbarTest, ParseStringAndSkipArg)
{
    // Each row gives the input, what lands in the buffer and where the returned pointer stands.
    // Commas and blanks after the copied part are passed over, so "\"\", 5" leaves "5", but a
    // quote stops the skipping. At the end of the text the result is an empty string, not null.
    struct {
        const char* text;
        const char* copied;
        const char* rest;
    } const cases[] = {
        {"\"a, b; c\",12", "a, b; c", "12"},
        {"plain,12", "plain", "12"},
        {"two words", "two", "words"},
        {"\"open to the end", "open to the end", ""},
        {"\"\", 5", "", "5"},
        {",,\" x", "", "\" x"},
        {"\"On air\",\"Now live\"", "On air", "\"Now live\""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        char buf[32];
        const char* rest = toolbar_parse_string(c.text, buf, sizeof buf);
        ASSERT_NE(rest, nullptr) << c.text;
        EXPECT_STREQ(buf, c.copied) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
    }
    // Four bytes hold three characters and the NUL. The scan still runs on to the closing quote,
    // so a cut copy does not shift the next argument: the rest is "9" and not "defg\",9".
    char small[4];
    EXPECT_STREQ(toolbar_parse_string("\"abcdefg\",9", small, sizeof small), "9");
    EXPECT_STREQ(small, "abc");

    EXPECT_STREQ(toolbar_skip_arg("12,\"a,b\""), "\"a,b\"") << "quotes are not known";
    EXPECT_STREQ(toolbar_skip_arg("12"), "");
    EXPECT_TRUE(messages.empty());

    // A null text or a null buffer gives null and one note per call, so callers must not use the
    // result unchecked after such a call.
    char buf[8];
    EXPECT_EQ(toolbar_parse_string(nullptr, buf, sizeof buf), nullptr);
    EXPECT_EQ(toolbar_parse_string("x", nullptr, 8), nullptr);
    EXPECT_EQ(toolbar_skip_arg(nullptr), nullptr);
    EXPECT_EQ(message_texts(), (std::vector<std::string>{"toolbar:parse_string not passed legal strings!",
                                                         "toolbar:parse_string not passed legal strings!",
                                                         "toolbar:skip_arg not passed a legal string!"}));
}

} // namespace
