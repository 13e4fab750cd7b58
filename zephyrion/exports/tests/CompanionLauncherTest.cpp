// What each launcher command does with the program folder: start, message, or nothing.
#include "CompanionLauncher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zeph {
namespace {

using Program = CompanionLauncher::Program;

class CompanionLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name give each test and each parallel run its own folder;
        // TearDown removes it again.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zlauncher-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The trailing "/" lets a program name be appended directly.
    std::string Folder() const { return m_folder.string() + "/"; }
    void Create(const std::string& name) { Create(Folder(), name); }
    static void Create(const std::string& folder, const std::string& name) {
        // The temporary stream writes its one line and closes at the end of the statement.
        std::ofstream(folder + name) << "#!/bin/sh\n";
    }

    // A folder below the test's own whose path, trailing separator included, is `characters`
    // characters long: Greek letters (two bytes each) in parts of at most 100.
    std::string FolderWith(std::size_t characters) const {
        std::string folder = Folder();
        std::size_t count = folder.size();
        // If Folder() is already longer than `characters`, nothing is added. Each α counts as one
        // character here, although it is two bytes.
        while (count < characters) {
            const std::size_t room = characters - count;
            // When more than 101 characters remain, a part leaves at least 2 characters over, so
            // the next pass can still write a letter and "/". Example: room 102 gives 99 letters,
            // then 1. Taking 100 would leave room 1, and the next part would have 0 letters and
            // give "//".
            const std::size_t letters =
                room - 1 > 100 ? std::min<std::size_t>(100, room - 3) : room - 1;
            for (std::size_t i = 0; i < letters; ++i) {
                folder += "α";
            }
            folder += "/";
            count += letters + 1;
        }
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path m_folder;
};

TEST_F(CompanionLauncherTest, EveryProgramHasItsFileNameAndTest) {
    // For each program: its file name, and whether Prepare first checks that the file exists.
    const std::tuple<Program, const char*, bool> table[] = {
        {Program::Cpnfetch, "cpnfetch", true}, {Program::Bathmoi, "bathmoi", true},
        {Program::Oddsview, "oddsview", true}, {Program::Marovia, "Marovia", true},
        {Program::Fenomena, "fenomena", true}, {Program::Prefedit, "prefedit", false},
        {Program::Chat, "chat", false},        {Program::Groupmix, "groupmix", true},
    };
    for (const auto& [program, name, tested] : table) {
        EXPECT_EQ(CompanionLauncher::FileName(program), name);
        EXPECT_EQ(CompanionLauncher::Tested(program), tested) << name;
    }
}

TEST_F(CompanionLauncherTest, MissingTestedProgramShowsItsFullPathAndStartsNothing) {
    // No file is created, so Bathmoi is missing and the message gives the full path.
    const CompanionLauncher::Plan plan = CompanionLauncher::Prepare(Program::Bathmoi, Folder());
    EXPECT_FALSE(plan.start);
    EXPECT_EQ(plan.message, "Λείπει το αρχείο " + Folder() + "bathmoi");
}

TEST_F(CompanionLauncherTest, MissingUntestedProgramIsStartedBlindly) {
    // Chat is not checked, so the plan starts it even though no file exists.
    const CompanionLauncher::Plan plan = CompanionLauncher::Prepare(Program::Chat, Folder());
    EXPECT_TRUE(plan.start);
    EXPECT_EQ(plan.path, Folder() + "chat");
    EXPECT_EQ(plan.message, "");
}

TEST_F(CompanionLauncherTest, PresentProgramIsStarted) {
    Create("Marovia");
    const CompanionLauncher::Plan plan = CompanionLauncher::Prepare(Program::Marovia, Folder());
    EXPECT_TRUE(plan.start);
    EXPECT_EQ(plan.path, Folder() + "Marovia");
    EXPECT_EQ(plan.message, "");
}

TEST_F(CompanionLauncherTest, CommandLineBeyond255CharactersIsNotStarted) {
    // "fenomena" after a folder of 247 characters makes 255: started. One more: not started,
    // and nothing is said.
    for (const auto& [characters, start] : {std::pair{247u, true}, std::pair{248u, false}}) {
        const std::string folder = FolderWith(characters);
        Create(folder, "fenomena");
        const CompanionLauncher::Plan plan = CompanionLauncher::Prepare(Program::Fenomena, folder);
        EXPECT_EQ(plan.start, start) << characters;
        // No message in either case: a command line that is too long is dropped without telling
        // anyone.
        EXPECT_EQ(plan.message, "");
    }
}

} // namespace
} // namespace zeph
