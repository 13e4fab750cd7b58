#pragma once

#include <string>
#include <string_view>

namespace zeph {

// Where the data files live, decided the same way by every program, the command-line tool and
// the libraries:
// 1. the folder named by the environment variable ZEPHYRION_FOLDER, when it is set;
// 2. else the folder of the running executable, when it already holds zephyrion.dat (the
//    portable layout of a build folder, programs and data side by side);
// 3. else the per-user folder $XDG_DATA_HOME/zephyrion (by default ~/.local/share/zephyrion).
// An installed suite never writes under its installation prefix: its executable folder holds no
// zephyrion.dat, so its data goes to the per-user folder.
struct ProgramFolderInputs {
    std::string environmentFolder; // ZEPHYRION_FOLDER, empty when unset
    std::string executableFolder;  // with or without a trailing separator
    bool executableFolderHoldsDatabase = false;
    std::string xdgDataHome; // XDG_DATA_HOME, used only when it is an absolute path
    std::string home;        // HOME
};

enum class ProgramFolderSource { Environment, Executable, PerUser };

struct ProgramFolderChoice {
    std::string folder; // with its trailing separator
    ProgramFolderSource source = ProgramFolderSource::Executable;
};

// The rule above on given inputs.
ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& inputs);

// The folder of the running executable with its trailing separator. The programs of the suite
// and its libraries lie there, so the launchers look for each other there.
const std::string& ExecutableFolder();

// The program folder with its trailing separator. Every data file is opened as program folder +
// bare name; the current directory is never used.
const std::string& ProgramFolder();
ProgramFolderSource ProgramFolderSourceInUse();

// Points the program folder elsewhere (tests and the command-line tool); a trailing separator
// is added when missing.
void SetProgramFolder(std::string_view folder);
// Points the executable folder elsewhere (tests of the launchers).
void SetExecutableFolder(std::string_view folder);

// Program folder + bare file name.
std::string ProgramFile(std::string_view name);

// The demo program folder of an installed suite: share/zephyrion/demo/ beside the lib/zephyrion/
// folder of the programs.
std::string InstalledDemoFolder();

// Fills `folder` from `demo` when `folder` is missing or empty and `demo` is a folder: the copy
// is made beside it and renamed into place, so a failure leaves no half-filled folder. Returns
// true when it filled the folder; a folder that already holds anything is never touched.
// `error` gets a Greek message when the copy failed.
bool FillFromDemo(const std::string& folder, const std::string& demo, std::string* error);

// What every program does first: when the per-user folder is in use, creates it and fills it
// from the installed demo folder if it is empty. Returns true when it filled it.
bool PrepareProgramFolder(std::string* error = nullptr);

// The one-time message shown after the per-user folder was filled.
std::string FirstStartMessage(const std::string& folder);

} // namespace zeph
