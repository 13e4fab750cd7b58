#pragma once

#include "FileIo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Files that are replaced together or not at all: each is written in full beside its target
// first, and only when every one of them is on the disk are they renamed into place. A set
// that is dropped before `Commit` removes its copies and leaves every target as it was.
class StagedFiles {
  public:
    // Writes the copy of one file; on failure every copy made so far is removed.
    bool Stage(const std::string& path, std::string_view bytes, std::string* error);
    // Renames every copy over its target, in the order staged. A rename takes no space, so this
    // fails only when the folder changed under the program; then the message names the files
    // already replaced, the copies left are removed and `replaced` lists those targets.
    bool Commit(std::string* error, std::vector<std::string>* replaced = nullptr);
    // Removes every copy.
    void Discard();

    std::size_t Count() const { return m_files.size(); }

  private:
    std::vector<std::unique_ptr<TemporaryFile>> m_files;
};

} // namespace zeph
