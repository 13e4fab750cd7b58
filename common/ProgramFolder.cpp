/*
 * Resolves the executable folder and the program folder once per process, each cached in a
 * function-local static that the setters overwrite, and prepares the per-user folder on first
 * start. Choice() gathers ZEPHYRION_FOLDER, the executable folder, whether that folder holds
 * zephyrion.dat, XDG_DATA_HOME and the home folder, and passes them to ChooseProgramFolder, which
 * reads no environment of its own. PrepareProgramFolder fills an empty per-user folder from the
 * installed demo folder through FillFromDemo.
 */
#include "ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#ifndef ZEPHYRION_DEMO_RELATIVE
// The path is relative to the executable folder, so the demo folder is found under any
// installation prefix. The build may define a different path.
#define ZEPHYRION_DEMO_RELATIVE "../../share/zephyrion/demo"
#endif

namespace zeph {
namespace {

namespace fs = std::filesystem;

constexpr const char* DatabaseName = "zephyrion.dat";

// Appends '/' only when it is missing: "" becomes "/", and "a/" stays "a/".
std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// HOME takes precedence. The password database is asked only when HOME is unset or empty, and the
// result can still be empty.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir) {
            home = entry->pw_dir;
        }
    }
    return home;
}

// Read once from /proc/self/exe. When that link cannot be read, the folder falls back to "./". The
// folder is returned by reference so that SetExecutableFolder can replace it.
std::string& Executable() {
    static std::string folder = [] {
        std::error_code error;
        const auto exe = fs::read_symlink("/proc/self/exe", error);
        return WithSeparator(error ? std::string(".") : exe.parent_path().string());
    }();
    return folder;
}

ProgramFolderChoice& Choice() {
    // Built on first use from the executable folder as it stands at that moment, so
    // SetExecutableFolder affects the choice only when it is called earlier. SetProgramFolder
    // overwrites the choice whole.
    static ProgramFolderChoice choice = [] {
        ProgramFolderInputs inputs;
        inputs.environmentFolder = Environment("ZEPHYRION_FOLDER");
        inputs.executableFolder = Executable();
        std::error_code error;
        inputs.executableFolderHoldsDatabase =
            fs::is_regular_file(Executable() + DatabaseName, error);
        inputs.xdgDataHome = Environment("XDG_DATA_HOME");
        inputs.home = HomeFolder();
        return ChooseProgramFolder(inputs);
    }();
    return choice;
}

// Returns false for a missing path, for something that is not a folder and for any error, so
// callers treat an unreadable folder as not empty.
bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}

} // namespace

ProgramFolderChoice ChooseProgramFolder(const ProgramFolderInputs& inputs) {
    if (!inputs.environmentFolder.empty()) {
        return {WithSeparator(inputs.environmentFolder), ProgramFolderSource::Environment};
    }
    if (inputs.executableFolderHoldsDatabase) {
        return {WithSeparator(inputs.executableFolder), ProgramFolderSource::Executable};
    }
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    std::string base = inputs.xdgDataHome;
    // With XDG_DATA_HOME "data" and HOME "/home/u", the folder becomes
    // "/home/u/.local/share/zephyrion/". With no HOME it becomes "/.local/share/zephyrion/".
    if (base.empty() || base.front() != '/') {
        base = WithSeparator(inputs.home.empty() ? std::string("/") : inputs.home) + ".local/share";
    }
    return {WithSeparator(base) + "zephyrion/", ProgramFolderSource::PerUser};
}

const std::string& ExecutableFolder() {
    return Executable();
}

const std::string& ProgramFolder() {
    return Choice().folder;
}

ProgramFolderSource ProgramFolderSourceInUse() {
    return Choice().source;
}

void SetProgramFolder(std::string_view folder) {
    // The choice is marked Environment, so PrepareProgramFolder never fills or creates a folder
    // that was set this way.
    Choice() = {WithSeparator(std::string(folder)), ProgramFolderSource::Environment};
}

void SetExecutableFolder(std::string_view folder) {
    Executable() = WithSeparator(std::string(folder));
}

std::string ProgramFile(std::string_view name) {
    return ProgramFolder() + std::string(name);
}

std::string InstalledDemoFolder() {
    std::error_code error;
    const fs::path demo =
        fs::weakly_canonical(fs::path(ExecutableFolder()) / ZEPHYRION_DEMO_RELATIVE, error);
    return WithSeparator(error ? ExecutableFolder() + ZEPHYRION_DEMO_RELATIVE : demo.string());
}

bool FillFromDemo(const std::string& folder, const std::string& demo, std::string* error) {
    std::error_code failure;
    fs::path target(folder);
    if (!target.has_filename()) {
        target = target.parent_path(); // "…/zephyrion/" names the folder "…/zephyrion"
    }
    // A missing, non-folder or empty demo folder leaves nothing to copy, and no message is set.
    if (!fs::is_directory(demo, failure) || IsEmptyFolder(demo)) {
        return false;
    }
    // Only a missing or empty target is filled. Any content, or a file at that path, is left
    // untouched.
    if (fs::exists(target, failure) && !IsEmptyFolder(target)) {
        return false;
    }
    // Its error is cleared below together with the rest, so a parent that cannot be made shows up
    // as a failed copy.
    fs::create_directories(target.parent_path(), failure);
    // The copy goes beside the folder and is renamed into place: a folder is filled whole or
    // not at all.
    const fs::path partial =
        target.parent_path() / (target.filename().string() + ".new-" + std::to_string(getpid()));
    // The process id in the name keeps two programs that start together apart. A leftover partial
    // folder with the same name is removed first.
    fs::remove_all(partial, failure);
    failure.clear();
    // Symbolic links inside the demo folder are skipped.
    fs::copy(demo, partial, fs::copy_options::recursive | fs::copy_options::skip_symlinks, failure);
    if (!failure) {
        fs::rename(partial, target, failure); // replaces an empty folder
    }
    // Renaming onto a non-empty folder fails, so a fill by a concurrent program lands here and is
    // told apart from a real failure.
    if (failure) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        if (fs::exists(target, ignored) && !IsEmptyFolder(target)) {
            return false; // another program of the suite filled it at the same moment
        }
        if (error != nullptr) {
            *error = "Δεν μπόρεσα να γεμίσω τον φάκελο " + target.string() +
                     " από τα αρχεία επίδειξης: " + failure.message();
        }
        return false;
    }
    return true;
}

bool PrepareProgramFolder(std::string* error) {
    // The environment and executable folders are used as they are, never created or filled.
    if (ProgramFolderSourceInUse() != ProgramFolderSource::PerUser) {
        return false;
    }
    const bool filled = FillFromDemo(ProgramFolder(), InstalledDemoFolder(), error);
    if (!filled) {
        std::error_code ignored;
        // When nothing was filled (existing data, no demo, or a failed copy), the folder is still
        // created with its error ignored, so later writes find it.
        fs::create_directories(ProgramFolder(), ignored);
    }
    return filled;
}

std::string FirstStartMessage(const std::string& folder) {
    // The folder text stands on a line of its own between the greeting and the hint on fetching
    // new matches.
    return "Καλώς ήρθατε στο Zephyrion.\n\nΤα αρχεία σας (αγώνες, συστήματα, σελίδες) "
           "φυλάγονται στον φάκελο\n" +
           folder +
           "\n\nΓια αρχή τον γέμισα με τα δεδομένα επίδειξης. Νέους αγώνες φέρνει η εντολή "
           "«Συστήματα» → «Click εδώ για  ενημέρωση Αγώνων» (Ctrl+I).";
}

} // namespace zeph
