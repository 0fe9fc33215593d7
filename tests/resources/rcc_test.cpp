// Runs the built rcc on small scripts written into a fresh directory and
// checks what it reports and what it writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the rcc program through the shell on scripts written for each test, then compares its exit
// status, error text, generated C++ source and dependency file with expected text. The fixture
// gives every test a directory of its own: write() lays out the inputs, run() starts rcc there,
// and read_all() fetches what it left. Faulty scripts are mostly rows of a table fed to one
// parametrised test, while the accepted ones have their output searched for exact fragments, and
// two tests also hand it to a compiler. Each run uses the same output names, so a test must read
// or remove one run's results before they can be confused with the next.
std::string read_all(const fs::path& p)
{
    // A file that cannot be opened gives an empty string, not an exception, so a missing output
    // shows up as a failed comparison in the test. Binary mode keeps bytes such as 0x80 and line
    // ends as they are on disk.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends the low byte first, as BMP headers store their numbers: put_le(b, 40, 4) adds 28 00 00
// 00 in hex. The count may be at most 4, because shifting a 32-bit value by 32 or more is
// undefined.
void put_le(std::vector<unsigned char>& b, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A 4-bit BMP of w by h pixels whose pixel bytes run through every value,
// so that the embedding meets quotes, backslashes, '?' and digits after
// escapes.
std::vector<unsigned char> make_bmp(int w, int h)
{
    // BMP rows are padded to whole groups of four bytes. A width of 37 needs 148 bits: (148 + 31)
    // / 32 is 5, times 4 is 20 bytes. A width of 4 gives 4 bytes.
    std::uint32_t row = static_cast<std::uint32_t>((w * 4 + 31) / 32 * 4);
    std::uint32_t pixels = row * static_cast<std::uint32_t>(h);
    // File header, info header and sixteen four-byte palette entries come to 118 bytes. The 4 by 4
    // picture is therefore 118 + 16 = 134 bytes long and the 37 by 5 one 118 + 100 = 218.
    std::uint32_t offset = 14 + 40 + 16 * 4;
    std::vector<unsigned char> b = {'B', 'M'};
    put_le(b, offset + pixels, 4);
    put_le(b, 0, 4);
    put_le(b, offset, 4);
    put_le(b, 40, 4);
    put_le(b, static_cast<std::uint32_t>(w), 4);
    put_le(b, static_cast<std::uint32_t>(h), 4);
    // Planes and bits per pixel are two-byte fields between four-byte ones; a wrong width here
    // would shift everything after them.
    put_le(b, 1, 2);
    put_le(b, 4, 2);
    // These six zeros complete the 40 bytes of the info header. A zero compression field means
    // plain rows, and zero colours used means the full palette of 16.
    for (int i = 0; i < 6; ++i)
        put_le(b, 0, 4);
    // A grey ramp from 0x000000 to 0xFFFFFF; the fourth byte of each entry stays zero.
    for (int i = 0; i < 16; ++i)
        put_le(b, static_cast<std::uint32_t>(i * 0x111111), 4);
    // The step 7 has no factor in common with 256, so no value comes twice within 256 bytes. i =
    // 13 gives 92, a backslash, and i = 82 gives 575, cut to 63, a question mark.
    for (std::uint32_t i = 0; i < pixels; ++i)
        b.push_back(static_cast<unsigned char>(i * 7 + 1));
    return b;
}

// Reads the C++ string literals of one array initialiser back into bytes,
// with the escapes a compiler would apply.
std::vector<unsigned char> decode_literals(const std::string& src, std::size_t from, std::size_t to)
{
    std::vector<unsigned char> out;
    // Whatever stands between two literals, such as line ends and indentation, is skipped, so
    // neighbouring literals join into one run of bytes as they do in C++.
    bool in_text = false;
    for (std::size_t i = from; i < to; ++i) {
        char c = src[i];
        if (!in_text) {
            if (c == '"')
                in_text = true;
            continue;
        }
        if (c == '"') {
            in_text = false;
        } else if (c != '\\') {
            out.push_back(static_cast<unsigned char>(c));
        } else {
            // Steps over the backslash, so that an escaped quote is taken as data here and does
            // not end the literal.
            char e = src[++i];
            if (e >= '0' && e <= '7') {
                unsigned v = 0;
                // An octal escape takes at most three digits. In \2433 the first three give 2 * 64
                // + 4 * 8 + 3 = 163, the byte 0xA3, and the last 3 is a character of its own.
                for (int k = 0; k < 3 && src[i] >= '0' && src[i] <= '7'; ++k, ++i)
                    v = v * 8 + static_cast<unsigned>(src[i] - '0');
                // The digit loop stops one past the escape; without this step back the outer ++i
                // would drop the next character, which may be the closing quote.
                --i;
                out.push_back(static_cast<unsigned char>(v));
            } else if (e == 'x') {
                unsigned v = 0;
                // C++ sets no limit on the digits of a hex escape, so this reads on to the first
                // character that is not one. It looks one ahead and so needs no step back.
                while (std::isxdigit(static_cast<unsigned char>(src[i + 1]))) {
                    char d = static_cast<char>(std::tolower(static_cast<unsigned char>(src[++i])));
                    v = v * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : d - 'a' + 10);
                }
                out.push_back(static_cast<unsigned char>(v));
            } else {
                switch (e) {
                case 'n': out.push_back('\n'); break;
                case 't': out.push_back('\t'); break;
                // Quote, backslash and question mark stand for themselves after a backslash.
                default: out.push_back(static_cast<unsigned char>(e)); break;
                }
            }
        }
    }
    return out;
}

struct rcc_result {
    // Real exit codes lie between 0 and 255, so -1 can stand for a run that did not end by a
    // normal exit.
    int status = -1;
    std::string errors;
};

// Owns one directory per test. The helpers take names relative to it, and the messages expected
// from rcc are built from the same path() results that go on its command line.
class rcc_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        // In a parametrised test both names hold a slash, as in scripts/rcc_rejects and
        // with_file_and_line/missing_end. Left in, they would make nested folders, and TearDown
        // would remove the innermost alone.
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        // The process number keeps test runs of other build trees on the
        // same machine out of each other's folders.
        dir = fs::path(testing::TempDir()) / ("rcc_" + std::to_string(getpid()) + "_" + name);
        // Process numbers come round again, so a folder left by an interrupted run could be found
        // here. An old out.cpp in it would break the checks that nothing was written.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Also runs after a failed ASSERT. remove_all deletes a symbolic link itself and leaves its
    // target alone.
    void TearDown() override { fs::remove_all(dir); }

    // An empty name gives the directory with a slash at the end, which is the form expected when a
    // script names an empty bitmap file.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Makes the folders on the way, so "text/strings.rc" needs no preparation, and replaces an
    // earlier file of that name. The temporary stream closes at the end of its statement, so the
    // text is on disk before run() starts rcc.
    void write(const std::string& name, const std::string& text) const
    {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }

    // Takes the length from the vector, so zero bytes in a picture are written like others; the
    // stream closes on return.
    void write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        fs::create_directories((dir / name).parent_path());
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // Waits for rcc to finish and returns its exit code with everything it printed to the error
    // stream. out.cpp and out.d are not removed first, so a test with several runs must do that
    // itself where it checks that they are absent.
    rcc_result run(const std::string& script = "main.rc", const std::string& options = "") const
    {
        // Single quotes keep blanks and backslashes in the paths from the shell, so no name may
        // hold a single quote. The options go in unquoted and can be several words, such as -I and
        // a folder.
        std::string cmd = std::string("'") + RCC_PATH + "' " + options + " -d '" + path("out.d") + "' '"
                          + path(script) + "' '" + path("out.cpp") + "' 2>'" + path("err.txt")
                          + "'";
        int raw = std::system(cmd.c_str());
        rcc_result r;
        // std::system returns a wait status, not the exit code, so the code has to be unpacked. A
        // run ended by a signal therefore does not pass for the exit code 1 of a refused script.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.errors = read_all(dir / "err.txt");
        return r;
    }

    fs::path dir;
};

// A faulty script: its files, and the message rcc must print, which begins
// with the file and line of the fault.
struct rcc_bad_case {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<std::pair<std::string, std::string>> files; // main.rc first
    std::string where;   // file name relative to the script directory
    int line;
    // Left empty where the case fixes the position alone.
    std::string message; // the text after "file:line: ", or its start
};

void PrintTo(const rcc_bad_case& c, std::ostream* os)
{
    *os << c.name;
}

// The directory and run() come from the fixture, the script to try from GetParam().
class rcc_rejects : public rcc_fixture, public testing::WithParamInterface<rcc_bad_case> {};

TEST_P(rcc_rejects, with_file_and_line)
{
    const rcc_bad_case& c = GetParam();
    for (const auto& [name, text] : c.files)
        write(name, text);
    // All three pictures are written for every case, whether its script names them or not. A row
    // of the table can so refer to them without listing them among its files.
    std::vector<unsigned char> bmp = make_bmp(4, 4);
    write("ok.bmp", bmp);
    // Three bytes short: 131 on disk, while the header still gives 134.
    write("short.bmp", std::vector<unsigned char>(bmp.begin(), bmp.end() - 3));
    write("notbmp.bmp", std::string("GIF89a not a bitmap at all, but long enough to be read"));
    rcc_result r = run();
    EXPECT_EQ(r.status, 1);
    std::string prefix = path(c.where) + ":" + std::to_string(c.line) + ": " + c.message;
    // substr copes with output shorter than the prefix, so an empty error text fails the
    // comparison instead of throwing.
    EXPECT_EQ(r.errors.substr(0, prefix.size()), prefix) << r.errors;
    // The first line end must also be the last character. With no output at all both sides would
    // be npos and agree; the prefix check above catches that case.
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << "one line expected: " << r.errors;
    // Nothing is written, so the build cannot mistake a failed run for a new table.
    EXPECT_FALSE(fs::exists(dir / "out.cpp"));
}

const rcc_bad_case bad_cases[] = {
    {"name_defined_again_as_another_number",
     {{"main.rc", "#include \"ids.h\"\n#define TWO 3\n"}, {"ids.h", "#pragma once\n#define TWO 2\n"}},
     "main.rc", 2, "TWO defined again as 3, was 2"},
    {"define_without_a_name",
     {{"main.rc", "#define 5 6\n"}},
     "main.rc", 1, "syntax error: expected a name to define, found number 5"},
    {"name_used_before_its_define",
     {{"main.rc", "ID_MENU MENU BEGIN\nEND\n#define ID_MENU 1\n"}},
     "main.rc", 1, "unknown keyword ID_MENU"},
    {"syntax_error",
     {{"main.rc", "// strings\nSTRINGTABLE\nBEGIN\n  1, \"one\"\n  two \"2\"\nEND\n"}},
     "main.rc", 5, "syntax error: expected a string number or END, found 'two'"},
    {"missing_end",
     {{"main.rc", "STRINGTABLE\nBEGIN\n  1, \"one\"\n"}},
     "main.rc", 3, "syntax error: expected a string number or END, found end of file"},
    {"missing_end_and_final_newline",
     {{"main.rc", "STRINGTABLE\nBEGIN\n  1, \"one\""}},
     "main.rc", 3, "syntax error: expected a string number or END, found end of file"},
    {"missing_comma_in_control",
     {{"main.rc", "9 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\" -1, 0, 0, 5, 5\nEND\n"}},
     "main.rc", 3, "syntax error: expected ','"},
    {"duplicate_string_in_same_file",
     {{"main.rc", "STRINGTABLE BEGIN\n 7 \"a\"\nEND\nSTRINGTABLE BEGIN\n 7 \"b\"\nEND\n"}},
     "main.rc", 5, "duplicate string number 7 (first defined at "},
    {"duplicate_string_across_includes",
     {{"main.rc", "STRINGTABLE BEGIN\n 700 \"a\"\nEND\nrcinclude \"text/more.rc\"\n"},
      {"text/more.rc", "// more\nSTRINGTABLE BEGIN\n 701 \"b\"\n 700 \"c\"\nEND\n"}},
     "text/more.rc", 4, "duplicate string number 700 (first defined at "},
    {"duplicate_bitmap",
     {{"main.rc", "300 BITMAP \"ok.bmp\"\n\n300 BITMAP \"ok.bmp\"\n"}},
     "main.rc", 3, "duplicate bitmap number 300"},
    {"duplicate_dialog",
     {{"main.rc", "5 DIALOG 0,0,1,1 BEGIN END\n5 DIALOG 0,0,1,1 BEGIN END\n"}},
     "main.rc", 2, "duplicate dialog number 5"},
    {"missing_bitmap",
     {{"main.rc", "\n301 BITMAP \"gone.bmp\"\n"}},
     "main.rc", 2, "cannot read bitmap file "},
    {"not_a_bmp",
     {{"main.rc", "302 BITMAP \"notbmp.bmp\"\n"}},
     "main.rc", 1, ""},
    {"truncated_bmp",
     {{"main.rc", "303 BITMAP \"short.bmp\"\n"}},
     "main.rc", 1, ""},
    {"utf8_text",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \"plain\"\n 2 \"caf\xC3\xA9\"\nEND\n"}},
     "main.rc", 3, "UTF-8 sequence at byte 0xC3 in text: scripts are in Windows-1252"},
    {"utf8_pound_in_included_text",
     {{"main.rc", "rcinclude \"a.rc\"\n"}, {"a.rc", "STRINGTABLE BEGIN\n\n 2 \"\xC2\xA3" "5\"\nEND\n"}},
     "a.rc", 3, "UTF-8 sequence at byte 0xC2 in text"},
    {"byte_without_character",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \"a\x81z\"\nEND\n"}},
     "main.rc", 2, "byte 0x81 names no Windows-1252 character"},
    {"upper_byte_outside_text",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \xA3\"5\"\nEND\n"}},
     "main.rc", 2, "non-ASCII byte 0xA3 outside text"},
    {"unterminated_text",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \"no end\n END\n"}},
     "main.rc", 2, "unterminated text"},
    {"unknown_escape",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \"a\\qb\"\nEND\n"}},
     "main.rc", 2, "unknown escape \\q in text"},
    {"unknown_keyword",
     {{"main.rc", "/* a\n   comment */\nSTRINGTAB BEGIN END\n"}},
     "main.rc", 3, "unknown keyword STRINGTAB"},
    {"unknown_resource_type",
     {{"main.rc", "1 ICON \"x.ico\"\n"}},
     "main.rc", 1, "unknown resource type ICON"},
    {"unknown_style_name",
     {{"main.rc", "9 DIALOG 0, 0, 10, 10\nSTYLE WS_CAPTION | WS_THICK\nBEGIN END\n"}},
     "main.rc", 2, "unknown style name WS_THICK"},
    {"unknown_menu_option",
     {{"main.rc", "1 MENU BEGIN POPUP \"&F\" BEGIN\n MENUITEM \"x\", 5, CHECKED\nEND END\n"}},
     "main.rc", 2, "unknown menu option 'CHECKED'"},
    {"command_number_out_of_range",
     {{"main.rc", "1 MENU BEGIN POPUP \"&F\" BEGIN\n MENUITEM \"x\", 70000\nEND END\n"}},
     "main.rc", 2, "command number 70000 out of range"},
    {"missing_include",
     {{"main.rc", "// header\nrcinclude \"text/none.rc\"\n"}},
     "main.rc", 2, "cannot read included script "},
    {"include_cycle",
     {{"main.rc", "rcinclude \"a.rc\"\n"}, {"a.rc", "\n#include \"main.rc\"\n"}},
     "a.rc", 2, "include cycle: "},
    {"newline_in_a_bitmap_name",
     {{"main.rc", "\n300 BITMAP \"ok\\n.bmp\"\n"}},
     "main.rc", 2, "the bitmap file holds the control byte 0x0A"},
    {"newline_in_an_include_name",
     {{"main.rc", "rcinclude \"more\\n#error.rc\"\n"}},
     "main.rc", 1, "the included script holds the control byte 0x0A"},
    {"include_outside_the_script_folder",
     {{"main.rc", "// up and out\nrcinclude \"../elsewhere.rc\"\n"}},
     "main.rc", 2, "the included script "},
    {"bitmap_outside_the_script_folder",
     {{"main.rc", "300 BITMAP \"/etc/passwd\"\n"}},
     "main.rc", 1, "the bitmap file /etc/passwd lies outside the script's folder; name its folder with -I"},
    {"string_longer_than_a_string_resource_holds",
     {{"main.rc", "STRINGTABLE BEGIN\n 1 \"short\"\n 2 \"" + std::string(300, 'x') + "\"\nEND\n"}},
     "main.rc", 3, "string 2 is 300 bytes long; a string resource holds at most 255"},
    {"unterminated_comment",
     {{"main.rc", "STRINGTABLE BEGIN END\n/* never\nclosed\n"}},
     "main.rc", 2, "unterminated comment"},
};

// The case's name replaces the index GoogleTest would use, so a failure or a filter names the
// fault and not a position in the table.
INSTANTIATE_TEST_SUITE_P(scripts, rcc_rejects, testing::ValuesIn(bad_cases),
                         [](const testing::TestParamInfo<rcc_bad_case>& p) { return p.param.name; });

// The BMP cases above only fix where the message points; here, what it says.
TEST_F(rcc_fixture, bad_bmp_messages_name_the_fault)
{
    std::vector<unsigned char> bmp = make_bmp(4, 4);
    struct bmp_case {
        std::vector<unsigned char> bytes;
        std::string says;
    };
    // Respectively 133 bytes under a header that gives 134, a wrong signature, and a right
    // signature with too little behind it. The second is just four bytes long, yet the complaint
    // must be about its signature, so that has to be judged before the length.
    std::vector<bmp_case> cases = {
        {std::vector<unsigned char>(bmp.begin(), bmp.end() - 1), "BMP header gives "},
        {{'P', 'K', 3, 4}, "not a BMP file (no BM signature)"},
        {{'B', 'M', 6, 0, 0, 0}, "too short for a BMP file"},
    };
    write("main.rc", "1 BITMAP \"b.bmp\"\n");
    for (const bmp_case& c : cases) {
        // Replaced in each round, while main.rc stays the same; the position in the message is
        // thus the same for all three.
        write("b.bmp", c.bytes);
        rcc_result r = run();
        EXPECT_EQ(r.status, 1);
        // The place in the script comes first, then the path of the picture, then what is wrong
        // with it.
        std::string prefix = path("main.rc") + ":1: " + path("b.bmp") + ": " + c.says;
        EXPECT_EQ(r.errors.substr(0, prefix.size()), prefix) << r.errors;
    }
}

// Only regular files within the cap are read: a directory, a device or a
// FIFO named by mistake ends the run at the line that names it, with the
// reason, instead of reading nothing, reading forever or hanging.
TEST_F(rcc_fixture, files_that_are_no_regular_files_or_too_large_are_refused)
{
    fs::create_directories(dir / "sub");
    // Nothing ever writes to this FIFO, so an ordinary open for reading would wait for ever.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::ofstream(dir / "big.bmp").put('B');
    // Growing the file to 16777217 bytes, one above the limit the message names, saves writing
    // that much data. The script below gets 4194305 for the same reason.
    fs::resize_file(dir / "big.bmp", (16u << 20) + 1);
    std::ofstream(dir / "big.rc").put(' ');
    fs::resize_file(dir / "big.rc", (4u << 20) + 1);
    struct refused_case {
        const char* what;
        std::string script; // main.rc
        int line;
        std::string message; // after "main.rc:line: "
        // Has a default so that most cases can leave it out.
        std::string options = "";
    };
    // The two device cases pass -I /dev, since a path outside the script's folder would otherwise
    // be refused for its place before its type mattered. The empty name in the first case stands
    // for the script's own folder.
    const refused_case cases[] = {
        {"a bitmap naming the script's folder", "\n1 BITMAP \"\"\n", 2,
         "cannot read bitmap file " + path("") + ": is a directory"},
        {"a bitmap naming a directory", "1 BITMAP \"sub\"\n", 1,
         "cannot read bitmap file " + path("sub") + ": is a directory"},
        {"a bitmap naming a device", "1 BITMAP \"/dev/zero\"\n", 1,
         "cannot read bitmap file /dev/zero: is a device, not a regular file", "-I /dev"},
        {"a bitmap naming a FIFO", "1 BITMAP \"pipe\"\n", 1,
         "cannot read bitmap file " + path("pipe") + ": is a FIFO, not a regular file"},
        {"a bitmap too large", "1 BITMAP \"big.bmp\"\n", 1,
         "cannot read bitmap file " + path("big.bmp") + ": is larger than 16777216 bytes"},
        {"a missing bitmap", "1 BITMAP \"gone.bmp\"\n", 1,
         "cannot read bitmap file " + path("gone.bmp") + ": No such file or directory"},
        {"an include naming a directory", "// x\nrcinclude \"sub\"\n", 2,
         "cannot read included script " + path("sub") + ": is a directory"},
        {"an include naming a device", "rcinclude \"/dev/zero\"\n", 1,
         "cannot read included script /dev/zero: is a device, not a regular file", "-I /dev"},
        {"an include naming a FIFO", "#include \"pipe\"\n", 1,
         "cannot read included script " + path("pipe") + ": is a FIFO, not a regular file"},
        {"an include too large", "rcinclude \"big.rc\"\n", 1,
         "cannot read included script " + path("big.rc") + ": is larger than 4194304 bytes"},
    };
    for (const refused_case& c : cases) {
        // Adds the case's description to each failure below, which would otherwise show the same
        // line for all rounds.
        SCOPED_TRACE(c.what);
        write("main.rc", c.script);
        const rcc_result r = run("main.rc", c.options);
        EXPECT_EQ(r.status, 1);
        // The whole output is compared, so a second message or a missing line end fails as well.
        EXPECT_EQ(r.errors, path("main.rc") + ":" + std::to_string(c.line) + ": " + c.message + "\n");
        EXPECT_FALSE(fs::exists(dir / "out.cpp"));
        // The dependency file must be missing too, not just the source.
        EXPECT_FALSE(fs::exists(dir / "out.d"));
    }

    // The script itself, named on the command line, is held to the same.
    for (const char* script : {"sub", "pipe", "big.rc"}) {
        const rcc_result r = run(script);
        EXPECT_EQ(r.status, 1) << script;
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // test for a prefix.
        EXPECT_EQ(r.errors.rfind(path(script) + ":0: cannot read the script: ", 0), 0u) << r.errors;
    }
}

TEST_F(rcc_fixture, good_script_writes_sorted_escaped_table_and_depfile)
{
    // Block ends are written both as BEGIN and END and as braces, and the menu mixes a plain item,
    // a separator and a greyed item, so one run covers these forms together.
    write("main.rc",
          "// the main script\n"
          "rcinclude \"text/strings.rc\"\n"
          "300 BITMAP \"pics/s.bmp\"\n"
          "1 MENU\nBEGIN\n POPUP \"&File\"\n BEGIN\n"
          "  MENUITEM \"Open\", 601\n  MENUITEM SEPARATOR\n  MENUITEM \"Gone\", 602, GRAYED\n"
          " END\nEND\n"
          "110 DIALOG 1, 28, 140, 120\nSTYLE WS_CAPTION | WS_SYSMENU\nCAPTION \"Lists\"\n"
          "FONT 8, \"Helv\"\n"
          "{\n  DEFPUSHBUTTON \"OK\", 1, 28, 92, 31, 14\n"
          "  LISTBOX 40, 20, 20, 100, 56, WS_BORDER | LBS_STANDARD\n}\n");
    // Numbers are out of order on purpose, and the comma after a number is there once and left out
    // elsewhere. A quote is given both doubled and after a backslash; both must come out the same.
    // The ?\?= in this source keeps the compiler from seeing a trigraph.
    write("text/strings.rc",
          "STRINGTABLE DISCARDABLE\n{\n"
          "  9, \"say \"\"hi\"\" \\\"twice\\\"\"\n"
          "  3 \"back\\\\slash\\ttab\\nline ?\?= done\"\n"
          "  300 \"\"\n"
          "  724 \"UK \xA3" "3,195 \x93list\x94 \x80" "1 caf\xE9\"\n"
          "}\n");
    // Rows of 37 pixels fill 18.5 bytes and are padded to 20, so the padding is embedded as well.
    write("pics/s.bmp", make_bmp(37, 5));

    rcc_result r = run();
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    std::string src = read_all(dir / "out.cpp");

    // Strings in id order, whatever the order of the script; a string and a
    // bitmap may share a number.
    std::size_t s3 = src.find("{3, \"back\\\\slash\\011tab\\012line \\?\\?= done\"}");
    std::size_t s9 = src.find("{9, \"say \\\"hi\\\" \\\"twice\\\"\"}");
    std::size_t s300 = src.find("{300, \"\"}");
    // npos is the largest value of its type, so without these checks a missing string 9 would
    // still satisfy s3 < s9.
    ASSERT_NE(s3, std::string::npos) << src;
    ASSERT_NE(s9, std::string::npos) << src;
    ASSERT_NE(s300, std::string::npos) << src;
    EXPECT_LT(s3, s9);
    EXPECT_LT(s9, s300);
    // Windows-1252 text passes byte for byte: the pound sign is 0xA3, the
    // curly quotes 0x93 and 0x94, the euro 0x80.
    EXPECT_NE(src.find("{724, \"UK \\2433,195 \\223list\\224 \\2001 caf\\351\"}"), std::string::npos) << src;

    // Each record holds depth, text, command number and flags. The popup has depth 0 and its items
    // depth 1; a separator is a null text with number 0, and GRAYED sets flag 0x0001.
    EXPECT_NE(src.find("{0, \"&File\", 0, 0x0000},\n"
                       "    {1, \"Open\", 601, 0x0000},\n"
                       "    {1, nullptr, 0, 0x0000},\n"
                       "    {1, \"Gone\", 602, 0x0001},"),
              std::string::npos)
        << src;
    // The control array is named after the dialog's number, and the last field is its length: one
    // button and one list box make 2.
    EXPECT_NE(src.find("{110, 1, 28, 140, 120, \"Lists\", 0x0003, \"Helv\", 8, rcc_dialog_110, 2}"),
              std::string::npos)
        << src;
    EXPECT_NE(src.find("{tk_res_ctl_kind::listbox, \"\", 40, 20, 20, 100, 56, 0x040C}"),
              std::string::npos)
        << src;
    EXPECT_NE(src.find("const tk_resource_table tav3demo_resources = {"), std::string::npos);

    // The embedded bytes read back as the file's bytes.
    std::vector<unsigned char> bmp = make_bmp(37, 5);
    std::size_t start = src.find("rcc_bitmap_300[] =");
    ASSERT_NE(start, std::string::npos);
    // A line feed among the data is escaped inside the literal, so the first semicolon before a
    // real line end closes the array. The name in front of the literals holds no quote, and
    // decode_literals passes over it.
    std::size_t end = src.find(";\n", start);
    EXPECT_EQ(decode_literals(src, start, end), bmp);
    // The size is that of the file, 218, without the zero that ends a string literal.
    EXPECT_NE(src.find("{300, rcc_bitmap_300, " + std::to_string(bmp.size()) + "}"),
              std::string::npos);

    std::string dep = read_all(dir / "out.d");
    // The rule must start with the generated file as its target, followed by a colon; the inputs
    // are then looked for anywhere after it.
    EXPECT_EQ(dep.rfind(path("out.cpp") + ":", 0), 0u) << dep;
    for (const char* input : {"main.rc", "text/strings.rc", "pics/s.bmp"})
        EXPECT_NE(dep.find(path(input)), std::string::npos) << input << " missing from " << dep;
}

TEST_F(rcc_fixture, empty_script_gives_an_empty_table)
{
    write("main.rc", "// nothing yet\n");
    rcc_result r = run();
    ASSERT_EQ(r.status, 0) << r.errors;
    std::string src = read_all(dir / "out.cpp");
    // C++ has no arrays of length zero, so each kind of resource must be given as a null pointer
    // with count 0.
    EXPECT_NE(src.find("tav3demo_resources = {\n    nullptr, 0,\n    nullptr, 0,\n    nullptr, 0,\n"
                       "    nullptr, 0,\n};"),
              std::string::npos)
        << src;
}

// A file name ending in a backslash, written into a comment of the
// generated source, would carry the comment on into the next line and take
// the declaration there with it: the source must still compile whole.
TEST_F(rcc_fixture, names_in_the_source_cannot_reach_beyond_their_comment)
{
    write("main.rc", "300 BITMAP \"pic\\\\\"\nSTRINGTABLE BEGIN\n 1 \"one\"\nEND\n");
    write("pic\\", make_bmp(4, 4));
    const rcc_result r = run();
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string src = read_all(dir / "out.cpp");
    std::size_t from = 0;
    // Walks the text line by line and looks at the character before each line end. The test nl >
    // from passes over empty lines, and on the first line it keeps src[nl - 1] from reading before
    // the start.
    for (std::size_t nl; (nl = src.find('\n', from)) != std::string::npos; from = nl + 1)
        EXPECT_FALSE(nl > from && src[nl - 1] == '\\') << "a line ends in a backslash: " << src.substr(from, nl - from);
    // In the comment the backslash is doubled and a quote follows it, so the line ends in the
    // quote.
    EXPECT_NE(src.find("// \"" + path("pic") + "\\\\\"\n"), std::string::npos) << src;
    // What the compiler makes of it: the table that follows is declared.
    write("use.cpp", "#include \"" + path("out.cpp") +
                         "\"\nstatic_assert(sizeof(rcc_bitmap_300) > 0);\nconst void* p = &tav3demo_resources;\n");
    // Checks the syntax without producing a file. sizeof in use.cpp needs the declaration of the
    // bitmap array, so the compile fails if a comment has swallowed it.
    const std::string cmd = std::string("'") + CXX_PATH + "' -std=c++20 -fsyntax-only -I '" + TOP_DIR + "' '" +
                            path("use.cpp") + "' 2>'" + path("cc.txt") + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << read_all(dir / "cc.txt");
}

// Scripts and bitmaps come from the script's folder and below, or from a
// folder named with -I; a link inside the tree that leads out of it counts
// as where it leads.
TEST_F(rcc_fixture, files_outside_the_tree_only_from_folders_named_with_I)
{
    // tree and shared lie side by side, so both names lead out of the script's folder. The include
    // comes first and must stop the run before the bitmap is reached.
    write("tree/main.rc", "rcinclude \"../shared/more.rc\"\n300 BITMAP \"../shared/ok.bmp\"\n");
    write("shared/more.rc", "STRINGTABLE BEGIN\n 1 \"shared\"\nEND\n");
    write("shared/ok.bmp", make_bmp(4, 4));
    rcc_result r = run("tree/main.rc");
    EXPECT_EQ(r.status, 1);
    // The path is expected with its .. resolved: shared/more.rc and not tree/../shared/more.rc.
    EXPECT_EQ(r.errors, path("tree/main.rc") + ":1: the included script " + path("shared/more.rc") +
                            " lies outside the script's folder; name its folder with -I to allow it\n");
    EXPECT_FALSE(fs::exists(dir / "out.cpp"));

    // One folder named with -I admits the included script and the bitmap alike.
    r = run("tree/main.rc", "-I '" + path("shared") + "'");
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(read_all(dir / "out.cpp").find("{1, \"shared\"}"), std::string::npos);

    // The run before succeeded, and its output would make the last check of this test fail.
    fs::remove(dir / "out.cpp");
    // The name link/more.rc has no .. in it and looks as if it stayed inside the tree; only
    // following the link shows that it does not.
    fs::create_directory_symlink(dir / "shared", dir / "tree" / "link");
    write("tree/main.rc", "rcinclude \"link/more.rc\"\n");
    r = run("tree/main.rc");
    EXPECT_EQ(r.status, 1);
    // The message keeps the path through the link, as the script wrote it, although the decision
    // rests on where the link leads.
    EXPECT_EQ(r.errors, path("tree/main.rc") + ":1: the included script " + path("tree/link/more.rc") +
                            " lies outside the script's folder; name its folder with -I to allow it\n");
    EXPECT_FALSE(fs::exists(dir / "out.cpp"));
}

} // namespace

// A header of #define lines, included by the script and shared with the
// program's code, names the numbers wherever they stand; reading it twice
// defines nothing new.
TEST_F(rcc_fixture, names_of_a_header_stand_for_their_numbers)
{
    write("ids.h", "// numbers\n#pragma once\n#define ID_BAR 3\n#define ID_OPEN 601\n#define ID_FIRST 700\n");
    // ids.h is read here and again by more.rc, with the same values both times. The names are used
    // as a menu's number, as a command number and, in more.rc, as a string number.
    write("main.rc", "#include \"ids.h\"\nrcinclude \"more.rc\"\nID_BAR MENU\nBEGIN\n POPUP \"&File\"\n BEGIN\n"
                     "  MENUITEM \"Open\", ID_OPEN\n END\nEND\n");
    write("more.rc", "#include \"ids.h\"\nSTRINGTABLE BEGIN\n ID_FIRST, \"first\"\nEND\n");
    const rcc_result r = run();
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string src = read_all(dir / "out.cpp");
    EXPECT_NE(src.find("{700, "), std::string::npos) << src;
    EXPECT_NE(src.find("601"), std::string::npos) << src;
    // The generated table must hold the number alone, since it would not compile without the
    // header if a name were left in it.
    EXPECT_EQ(src.find("ID_OPEN"), std::string::npos) << src;
}

// On a copy of the program's resources: a line added at the end of a
// document's strings in its script is the only edit it takes for the line
// to be part of the document, as the program counts its lines.
TEST_F(rcc_fixture, a_line_added_to_a_document_in_its_script_is_all_it_takes)
{
    const fs::path copy = dir / "resources";
    fs::copy(fs::path(TOP_DIR) / "resources", copy,
             fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    std::string info = read_all(copy / "text/info.rc");
    // The last END closes the string table, so text inserted just before it becomes the table's
    // last entry.
    const std::size_t end = info.rfind("END");
    ASSERT_NE(end, std::string::npos);
    const std::size_t last_number = info.rfind("\n    ", end);
    ASSERT_NE(last_number, std::string::npos);
    // Skips the line end and the four blanks that were searched for; atoi then reads the number
    // and stops at the comma. If the last entry is 729, the new line gets 730.
    const int last = std::atoi(info.c_str() + last_number + 5);
    info.insert(end, "    " + std::to_string(last + 1) + ", \"A line added at the end.\"\n");
    write("resources/text/info.rc", info);

    const rcc_result r = run("resources/tav3demo.rc");
    ASSERT_EQ(r.status, 0) << r.errors;
    // The small program includes the generated source itself and prints the last number of the run
    // of strings, so it needs nothing else to link with.
    write("count.cpp", "#include \"" + path("out.cpp") + "\"\n#include \"" + (copy / "ids.h").string() +
                           "\"\n#include <cstdio>\nint main() { std::printf(\"%d\", tk_res_string_run_last("
                           "tav3demo_resources, ID_STRING_INFO_FIRST, ID_STRING_INFO_LAST)); }\n");
    const std::string cc = std::string("'") + CXX_PATH + "' -std=c++20 -I '" + TOP_DIR + "' '" + path("count.cpp") +
                           "' -o '" + path("count") + "' 2>'" + path("cc.txt") + "'";
    ASSERT_EQ(std::system(cc.c_str()), 0) << read_all(dir / "cc.txt");
    ASSERT_EQ(std::system(("'" + path("count") + "' >'" + path("count.txt") + "'").c_str()), 0);
    // The program prints no line end, so the file must hold the digits and nothing more.
    EXPECT_EQ(read_all(dir / "count.txt"), std::to_string(last + 1));
}

