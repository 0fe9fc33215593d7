// The program's command line, read before any window opens, so that
// --help, --version and a refused line need no display. The options of
// Qt's own applications (-platform, -display, -style, -session ...) are
// passed over here and taken by the application object as it starts,
// which reads the rest once more.
#pragma once

#include "toolkit/tk_app.h"

#include <cstdint>

enum class tk_option_kind : std::uint8_t {
    flag,    // --name
    seconds, // --name SECONDS, a whole number from 0 to TK_OPTION_MAX_SECONDS
    choice,  // --name N, one of the whole numbers `choices` lists
    count,   // --name N, a whole number from 0 to TK_OPTION_MAX_COUNT
    scale,   // --name N|auto, a whole factor from 1 to TK_OPTION_MAX_SCALE, or auto
    keys,    // --name KEYS, one key combination such as "Ctrl+Alt+End"
};
inline constexpr std::int32_t TK_OPTION_MAX_SECONDS = 86400;
inline constexpr std::int32_t TK_OPTION_MAX_COUNT = 1000;
inline constexpr std::int32_t TK_OPTION_MAX_SCALE = TK_SCALE_MAX;
inline constexpr std::int32_t TK_OPTION_SCALE_AUTO = -1; // what "auto" reads as

struct tk_option {
    const char* name; // the long name, without dashes
    tk_option_kind kind;
    const char* help; // its line in --help
    const char* choices = nullptr; // of a choice: its numbers, as "2|6"
};

struct tk_program_info {
    const char* command;     // the name it is started by, as in "tav3demo"
    const char* version;     // "3.0"
    const char* description; // one line for --help
};

// Reads argv[1..argc-1] against the options (-name works as --name). With
// --help or --version it prints to stdout and ends the process with exit
// code 0; an unknown option, a value missing, given to a flag or out of
// range, or any argument that is not an option, prints one line naming
// it to stderr and ends the process with exit code 2. Otherwise it returns
// and tk_cmdline_flag and tk_cmdline_seconds answer. argv must live as long
// as the program (main's own does): the application object is made from
// it. The program's command names it in every message of the toolkit.
void tk_cmdline_parse(int argc, char** argv, const tk_program_info& program, const tk_option* options, int count);

// Whether the last good command line held the option.
bool tk_cmdline_flag(const char* name);
// The option's value on the last good command line; `absent` when not given.
std::int32_t tk_cmdline_seconds(const char* name, std::int32_t absent);
// The number chosen for a choice option; `absent` when not given.
std::int32_t tk_cmdline_choice(const char* name, std::int32_t absent);
// The number given to a count option; `absent` when not given.
std::int32_t tk_cmdline_count(const char* name, std::int32_t absent);
// The factor of a scale option, TK_OPTION_SCALE_AUTO for auto; `absent`
// when not given.
std::int32_t tk_cmdline_scale(const char* name, std::int32_t absent);
// The key combination given to a keys option, in the form tk_key_command
// takes; `absent` when not given.
const char* tk_cmdline_keys(const char* name, const char* absent);
