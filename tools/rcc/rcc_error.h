// Every fault the compiler finds ends the run with "file:line: message",
// so that the build stops at the line to be fixed.
#pragma once

#include <stdexcept>
#include <string>

struct rcc_error : std::runtime_error {
    rcc_error(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message)
    {
    }
};
