#pragma once

// Runs the built tool through the shell and collects what it prints and its exit code.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace zeph {

struct CliRun {
    int status = -1;
    std::string out;
};

// `commandLine` is a complete shell command (the tool's path, its arguments and redirections).
inline CliRun RunCommandLine(const std::string& commandLine) {
    CliRun run;
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace zeph
