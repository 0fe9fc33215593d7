// Printing with a home folder of the test's own: documents go into PDF
// files in its documents folder, and Print setup keeps its choices in its
// configuration folder.
#pragma once

#include "open_docs_fixture.h"

#include "app/printing.h"
#include "toolkit/tk_print.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

// A variable of the environment set for one test and put back after it.
class env_override {
public:
    env_override(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~env_override()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    env_override(const env_override&) = delete;
    env_override& operator=(const env_override&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Documents print into PDF files in the documents folder of a home folder
// of the test's own.
class PrintingTest : public OpenDocsTest {
protected:
    fs::path home = fs::temp_directory_path() / ("tav3demo-print-" + std::to_string(::getpid()));
    env_override home_env{"HOME", home.string()};
    env_override config_env{"XDG_CONFIG_HOME", (home / ".config").string()};

    void SetUp() override
    {
        fs::remove_all(home);
        fs::create_directories(home);
        OpenDocsTest::SetUp();
        print_support_at_first_screen = maps_print_support();
        ASSERT_NE(print_record_get(), nullptr);
        ASSERT_NE(tk_print_record_file(print_record_get()), nullptr) << "a printer was found: is CUPS_SERVER set?";
    }

    void TearDown() override
    {
        OpenDocsTest::TearDown();
        fs::remove_all(home);
    }

    fs::path documents() const { return home / "Documents"; }

    // Whether Qt's print support is mapped into this process.
    static bool maps_print_support()
    {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);)
            if (line.find("libQt6PrintSupport") != std::string::npos)
                return true;
        return false;
    }
    // Before the first use of printing: the first screen is up.
    bool print_support_at_first_screen = true;

    static int files_in(const fs::path& dir)
    {
        if (!fs::exists(dir))
            return 0;
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    static void press_print(int doc) { click(doc_control(doc, DOC_BUTTON_PRINT)); }
};

