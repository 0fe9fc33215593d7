// Runs the built program as a process of its own, the way a user starts it
// from a shell, and returns what it printed and how it ended.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct program_run {
    int exit_code = -1; // -1: ended by a signal (an abort among them)
    std::string out;
    std::string err;
};

// `env` is handed to env(1) before the program ("-u DISPLAY FOO=1"), `args`
// follow the program's path; both are shell words.
inline program_run run_program(const std::string& env, const std::string& args)
{
    const std::string err_path = "/tmp/tav3demo_program_test." + std::to_string(getpid()) + ".err";
    const std::string cmd = "env " + env + " " TAV3DEMO_PATH " " + args + " 2>" + err_path + " </dev/null";
    program_run run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        run.out.append(buf, n);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status))
        run.exit_code = WEXITSTATUS(status);
    std::ifstream err_file(err_path);
    std::stringstream err;
    err << err_file.rdbuf();
    run.err = err.str();
    std::remove(err_path.c_str());
    return run;
}
