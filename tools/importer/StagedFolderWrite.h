#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zeph {

// Replaces several files of a folder together. Every new file is first written beside its old
// one (name + StagedSuffix) and read back; only when all of them were written and checked are
// they renamed into place. A failure before that removes what was staged and leaves the folder
// as it was; a rename that fails puts back the files already replaced.
class StagedFolderWrite {
  public:
    static constexpr const char* StagedSuffix = ".zeph-new";
    static constexpr const char* BackupSuffix = ".zeph-old";

    // `files`: (name relative to `folder`, bytes). False with a Greek message in `error`.
    static bool Commit(const std::string& folder,
                       const std::vector<std::pair<std::string, std::string>>& files,
                       std::string* error);
};

} // namespace zeph
