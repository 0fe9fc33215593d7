// Reading the files a script names: regular files only, and none larger
// than the cap, so that a directory, a device or a FIFO named by mistake
// ends the run with a message instead of an empty read, a hang or a read
// until memory runs out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

inline constexpr std::size_t RCC_SCRIPT_MAX = 4u << 20;  // bytes
inline constexpr std::size_t RCC_BITMAP_MAX = 16u << 20; // bytes

// The whole file, or none with `why` saying what is wrong ("is a
// directory", "is larger than 4194304 bytes", the system's reason).
std::optional<std::string> rcc_read_file(const std::string& path, std::size_t cap,
                                         std::string& why);
