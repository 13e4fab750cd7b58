#pragma once

#include <string>
#include <vector>

namespace zeph {

// Exit codes of the command-line tool.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1; // the file could not be read or was refused
constexpr int ExitUsage = 2;  // wrong arguments

using Arguments = std::vector<std::string>;

// `zephyrion-cli info FILE`: what a data file holds, as JSON on standard output.
int InfoCommand(const Arguments& args);
// `zephyrion-cli import --out DIR [--coupon dd/mm/yyyy] [--force] CSV...`: a program folder.
int ImportCommand(const Arguments& args);

} // namespace zeph
