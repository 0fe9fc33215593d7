// Turns a parsed script into the C++ source that defines tav3demo_resources.
#pragma once

#include "rcc_script.h"

#include <string>

std::string rcc_write_source(const rcc_script& script, const std::string& script_path);

// A make-style dependency line: the output depends on every input read.
std::string rcc_write_depfile(const rcc_script& script, const std::string& output_path);
