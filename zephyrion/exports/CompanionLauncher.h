#pragma once

#include <string>
#include <string_view>

namespace zeph {

// The programs that commands of the main window start from the program folder, and what such
// a command does: start the program file, show "Λείπει το αρχείο " + its full path when a
// tested file is missing, or nothing at all.
class CompanionLauncher {
  public:
    enum class Program { Cpnfetch, Bathmoi, Oddsview, Marovia, Fenomena, Prefedit, Chat, Groupmix };

    // The longest command line that is started; a longer one is not started at all.
    static constexpr std::size_t MaxCommandLine = 255;

    struct Plan {
        std::string path;    // the full path of the program file
        bool start = false;  // start `path` (no arguments, not waited for)
        std::string message; // shown instead when not empty
    };

    // The program's file name: "bathmoi", "Marovia", … (with ".exe" on Windows).
    static std::string FileName(Program program);
    // Whether the command tests that the file exists before starting it.
    static bool Tested(Program program);
    // What the command does with the program folder `folder` (trailing separator included).
    static Plan Prepare(Program program, std::string_view folder);
};

} // namespace zeph
