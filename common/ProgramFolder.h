#pragma once

#include <string>
#include <string_view>

namespace zeph {

// The program folder: the folder of the running executable with its trailing separator. Every
// data file is opened as program folder + bare name; the current directory is never used.
const std::string& ProgramFolder();

// Points the program folder elsewhere (tests and the command-line tool); a trailing separator
// is added when missing.
void SetProgramFolder(std::string_view folder);

// Program folder + bare file name.
std::string ProgramFile(std::string_view name);

} // namespace zeph
