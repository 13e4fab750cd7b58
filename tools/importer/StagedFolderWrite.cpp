/*
 * Commit replaces a set of files in three phases. It stages each new file under its name plus
 * StagedSuffix and checks it by reading it back, hard-links each existing target to its name plus
 * BackupSuffix, then renames the staged files over the targets. The fail helper deletes the staged
 * files and stores the message, and on success the backups are deleted.
 */
#include "StagedFolderWrite.h"

#include "FileIo.h"

#include <filesystem>

namespace zeph {
namespace {

namespace fs = std::filesystem;

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, and the error is dropped.
    fs::remove(path, ec);
}

} // namespace

bool StagedFolderWrite::Commit(const std::string& folder,
                               const std::vector<std::pair<std::string, std::string>>& files,
                               std::string* error) {
    const fs::path base(folder);
    std::vector<fs::path> staged;
    const auto fail = [&](std::string message) {
        for (const fs::path& path : staged) {
            RemoveQuietly(path);
        }
        if (error != nullptr) {
            *error = std::move(message);
        }
        return false;
    };

    // 1. Write every new file beside its old one and read it back.
    for (const auto& [name, bytes] : files) {
        const fs::path target = base / name;
        const fs::path path = fs::path(target.string() + StagedSuffix);
        std::string problem;
        if (!WriteFileAtomically(path.string(), bytes, &problem)) {
            return fail(problem.empty() ? CannotWriteMessage(path.string()) : problem);
        }
        staged.push_back(path);
        // Reading up to one byte more than expected lets a longer file show up as a mismatch.
        const auto back = ReadWholeFile(path.string(), bytes.size() + 1, &problem);
        if (!back || *back != bytes) {
            return fail("Το αρχείο " + path.string() + " δεν διαβάζεται ίδιο μετά το γράψιμο.");
        }
    }

    // 2. Keep the old files as backups (hard links), then rename the new ones into place.
    std::vector<std::pair<fs::path, fs::path>> backups; // (target, backup)
    for (const auto& [name, bytes] : files) {
        const fs::path target = base / name;
        std::error_code ec;
        if (!fs::exists(target, ec)) {
            continue;
        }
        const fs::path backup = fs::path(target.string() + BackupSuffix);
        // create_hard_link fails when the backup name already exists, so a leftover backup is
        // removed first.
        RemoveQuietly(backup);
        fs::create_hard_link(target, backup, ec);
        if (ec) {
            for (const auto& [t, b] : backups) {
                RemoveQuietly(b);
            }
            return fail(CannotWriteMessage(backup.string()));
        }
        backups.emplace_back(target, backup);
    }
    std::vector<fs::path> created; // targets that did not exist before
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path target = base / files[i].first;
        std::error_code ec;
        const bool existed = fs::exists(target, ec);
        // staged[i] belongs to files[i] because the staging loop pushed one path per file, in
        // order.
        fs::rename(staged[i], target, ec);
        if (ec) {
            // Put back what was replaced so far; remove what was new.
            for (const auto& [t, b] : backups) {
                std::error_code ignored;
                // Each backup link is renamed over its target, which restores the old content
                // under the original name.
                fs::rename(b, t, ignored);
            }
            for (const fs::path& path : created) {
                RemoveQuietly(path);
            }
            return fail(CannotWriteMessage(target.string()));
        }
        if (!existed) {
            created.push_back(target);
        }
    }
    for (const auto& [t, b] : backups) {
        RemoveQuietly(b);
    }
    return true;
}

} // namespace zeph
