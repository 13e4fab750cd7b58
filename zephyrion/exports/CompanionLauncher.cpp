/*
 * Turns a companion program and its folder into a launch plan. EntryOf gives each program's file
 * name and whether its file must exist, and FileName adds the Windows suffix. Prepare joins folder
 * and name, then either sets the missing-file message or decides from the path's character count
 * whether to start.
 */
#include "CompanionLauncher.h"

#include "FileIo.h"

namespace zeph {
namespace {

struct Entry {
    const char* name;
    bool tested;
};

Entry EntryOf(CompanionLauncher::Program program) {
    using Program = CompanionLauncher::Program;
    switch (program) {
    case Program::Cpnfetch:
        return {"cpnfetch", true};
    case Program::Bathmoi:
        return {"bathmoi", true};
    case Program::Oddsview:
        return {"oddsview", true};
    case Program::Marovia:
        return {"Marovia", true};
    case Program::Fenomena:
        return {"fenomena", true};
    case Program::Prefedit:
        return {"prefedit", false};
    case Program::Chat:
        return {"chat", false};
    case Program::Groupmix:
        return {"groupmix", true};
    }
    // A value outside the enum gets an empty file name, leaving the path as the folder plus any
    // suffix.
    return {"", true};
}

// Characters, not bytes: a Greek folder name takes two bytes a letter.
std::size_t Characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "Ζεφ" is 6 bytes
        // but 3 characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

std::string CompanionLauncher::FileName(Program program) {
#ifdef _WIN32
    return std::string(EntryOf(program).name) + ".exe";
#else
    return EntryOf(program).name;
#endif
}

bool CompanionLauncher::Tested(Program program) {
    return EntryOf(program).tested;
}

CompanionLauncher::Plan CompanionLauncher::Prepare(Program program, std::string_view folder) {
    Plan plan;
    plan.path = std::string(folder) + FileName(program);
    // Untested programs skip the existence check, so whether they start depends only on the path
    // length.
    if (Tested(program) && !FileExists(plan.path)) {
        plan.message = "Λείπει το αρχείο " + plan.path;
        return plan;
    }
    // A command line cut short would name another file; such a start fails silently instead.
    plan.start = Characters(plan.path) <= MaxCommandLine;
    return plan;
}

} // namespace zeph
