// rcc: compiles a resource script into the C++ source of the program's
// resource table.  Usage: rcc [-d depfile] [-I folder]... script.rc output.cpp
// Included scripts and bitmaps come from the script's folder (and below),
// or from a folder named with -I.
#include "rcc_error.h"
#include "rcc_script.h"
#include "rcc_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Written beside the target and renamed over it, so that a failed or
// interrupted run never leaves half a file that the build would take as new.
bool write_file(const std::string& path, const std::string& content)
{
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool has_control_byte(const std::string& path)
{
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string depfile;
    std::vector<std::string> include_dirs;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "-d")
            depfile = argv[i + 1];
        else if (option == "-I")
            include_dirs.emplace_back(argv[i + 1]);
        else
            break;
    }
    if (argc - i != 2) {
        std::cerr << "usage: rcc [-d depfile] [-I folder]... script.rc output.cpp\n";
        return 2;
    }
    std::string script_path = argv[i];
    std::string output_path = argv[i + 1];
    // These names go into the generated source and the dependency file.
    for (const std::string* path : {&script_path, &output_path, &depfile}) {
        if (has_control_byte(*path)) {
            std::cerr << "rcc: a path of the command line holds a control byte\n";
            return 2;
        }
    }
    try {
        rcc_script script = rcc_parse(script_path, include_dirs);
        if (!write_file(output_path, rcc_write_source(script, script_path))) {
            std::cerr << output_path << ": cannot write the output\n";
            return 1;
        }
        if (!depfile.empty() && !write_file(depfile, rcc_write_depfile(script, output_path))) {
            std::cerr << depfile << ": cannot write the dependency file\n";
            return 1;
        }
    } catch (const rcc_error& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Whatever else stops the run (memory, the file system) still names
        // the script and ends it with the same status.
        std::cerr << rcc_error(script_path, 0, e.what()).what() << "\n";
        return 1;
    }
    return 0;
}
