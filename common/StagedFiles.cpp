/*
 * Stage writes each file's full bytes into a TemporaryFile that the set owns, and Commit then
 * commits those copies in staging order. Commit records the target of each success, so a failure
 * message can name what was already replaced. Any failure in either step calls Discard, which
 * drops every remaining copy by destroying its owner. After Commit the set is empty, whether it
 * succeeded or not.
 */
#include "StagedFiles.h"

namespace zeph {

bool StagedFiles::Stage(const std::string& path, std::string_view bytes, std::string* error) {
    auto file = std::make_unique<TemporaryFile>();
    if (!file->Create(path, error) ||
        !file->Write(std::span<const std::string_view>(&bytes, 1), error)) {
        // A failed stage throws away the earlier copies too, so a caller that stops at the first
        // false is never left with a partial set to commit.
        Discard();
        return false;
    }
    m_files.push_back(std::move(file));
    return true;
}

bool StagedFiles::Commit(std::string* error, std::vector<std::string>* replaced) {
    std::vector<std::string> done;
    for (const auto& file : m_files) {
        const std::string target = file->Target();
        std::string problem;
        if (!file->Commit(&problem)) {
            if (error != nullptr) {
                *error = problem + (problem.ends_with('.') ? "" : ".");
                if (!done.empty()) {
                    *error += " Είχαν ήδη αντικατασταθεί:";
                    for (const std::string& name : done) {
                        *error += " " + name;
                    }
                } else {
                    *error += " Δεν αντικαταστάθηκε κανένα αρχείο.";
                }
            }
            // Only the copies not yet committed are removed; targets already replaced stay
            // replaced, which is why their names go into the message and into `replaced`.
            Discard();
            if (replaced != nullptr) {
                *replaced = std::move(done);
            }
            return false;
        }
        done.push_back(target);
    }
    m_files.clear();
    if (replaced != nullptr) {
        *replaced = std::move(done);
    }
    return true;
}

void StagedFiles::Discard() {
    m_files.clear(); // each copy removes itself
}

} // namespace zeph
