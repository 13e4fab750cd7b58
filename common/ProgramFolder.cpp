#include "ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace zeph {
namespace {

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string& Folder() {
    static std::string folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return WithSeparator(error ? std::string(".") : exe.parent_path().string());
    }();
    return folder;
}

} // namespace

const std::string& ProgramFolder() {
    return Folder();
}

void SetProgramFolder(std::string_view folder) {
    Folder() = WithSeparator(std::string(folder));
}

std::string ProgramFile(std::string_view name) {
    return Folder() + std::string(name);
}

} // namespace zeph
