// Arbitrary resource scripts for the resource compiler. Each input is the
// main script of a directory that also holds a small bitmap, a script to
// include and a subdirectory, so that BITMAP and rcinclude statements can
// reach real files, a directory and the devices alike. Every run must end
// in a table or in an error that names a file and a line.
#include "tools/rcc/rcc_error.h"
#include "tools/rcc/rcc_script.h"
#include "tools/rcc/rcc_writer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path fuzz_dir;

void fuzz_check(bool ok)
{
    if (!ok)
        std::abort();
}

void fuzz_write(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// "path:line: what" with the path of a file the run could have read.
bool fuzz_names_a_line(const std::string& message)
{
    const std::size_t at = message.find(':');
    if (at == std::string::npos || at == 0)
        return false;
    std::size_t digits = at + 1;
    while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9')
        ++digits;
    return digits > at + 1 && message.compare(digits, 2, ": ") == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_dir = fs::temp_directory_path() / ("fuzz_rcc_" + std::to_string(getpid()));
    fs::create_directories(fuzz_dir / "sub");
    // A 1 by 1 BMP of 24 bits: the smallest whole picture.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                 1,   0,   0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0,
                                 0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0};
    fuzz_write(fuzz_dir / "a.bmp", std::string(reinterpret_cast<const char*>(bmp), sizeof bmp));
    fuzz_write(fuzz_dir / "inc.rc", "STRINGTABLE BEGIN\n 9000, \"included\"\nEND\n");
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(fuzz_dir, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path script = fuzz_dir / "main.rc";
    fuzz_write(script, std::string(reinterpret_cast<const char*>(data), size));
    try {
        const rcc_script parsed = rcc_parse(script.string());
        const std::string source = rcc_write_source(parsed, script.string());
        fuzz_check(source.find("tav3demo_resources") != std::string::npos);
        rcc_write_depfile(parsed, (fuzz_dir / "out.cpp").string());
    } catch (const rcc_error& e) {
        fuzz_check(fuzz_names_a_line(e.what()));
    }
    // Any other exception escapes and ends the run as a finding.
    return 0;
}
