// Where the data files live, and the first fill of a per-user folder from the demo folder.
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// One row of the table-driven folder choice. `folder` is the expected result, always written with
// a trailing slash.
struct FolderCase {
    const char* name;
    ProgramFolderInputs inputs;
    const char* folder;
    ProgramFolderSource source;
};

TEST(ProgramFolderChoice, EnvironmentThenPortableFolderThenPerUserFolder) {
    using enum ProgramFolderSource;
    // Going by the case names, the inputs are: the environment folder, the executable's folder, a
    // portable flag, XDG_DATA_HOME and the home folder. A non-empty environment folder wins. Next
    // comes the executable folder when the flag is set. Otherwise the folder is XDG_DATA_HOME plus
    // zephyrion/, or home plus .local/share/zephyrion/ when XDG_DATA_HOME is empty or relative. A
    // trailing slash is added whether or not the input had one.
    const FolderCase cases[] = {
        {"environment wins",
         {"/data/z", "/opt/z/", true, "/x", "/home/a"},
         "/data/z/",
         Environment},
        {"portable build folder", {"", "/b/bin", true, "/x", "/home/a"}, "/b/bin/", Executable},
        {"installed: XDG_DATA_HOME",
         {"", "/usr/lib/zephyrion/", false, "/x/d", "/home/a"},
         "/x/d/zephyrion/",
         PerUser},
        {"installed: default data home",
         {"", "/usr/lib/zephyrion/", false, "", "/home/a/"},
         "/home/a/.local/share/zephyrion/",
         PerUser},
        {"relative XDG_DATA_HOME is ignored",
         {"", "/usr/lib/zephyrion/", false, "rel", "/home/a"},
         "/home/a/.local/share/zephyrion/",
         PerUser},
    };
    for (const FolderCase& c : cases) {
        const ProgramFolderChoice choice = ChooseProgramFolder(c.inputs);
        EXPECT_EQ(choice.folder, c.folder) << c.name;
        EXPECT_EQ(choice.source, c.source) << c.name;
    }
}

class FillFromDemoTest : public ::testing::Test {
  protected:
    // The process id in the name keeps concurrent test runs from sharing one folder.
    fs::path m_root = fs::temp_directory_path() / ("zeph-fill-" + std::to_string(getpid()));
    fs::path m_demo = m_root / "share/zephyrion/demo";

    // remove_all first clears anything left by an earlier interrupted run. The demo holds one
    // top-level file and one in a subfolder, so only a recursive copy passes.
    void SetUp() override {
        fs::remove_all(m_root);
        fs::create_directories(m_demo / "pinakes");
        std::ofstream(m_demo / "zephyrion.dat") << "matches";
        std::ofstream(m_demo / "pinakes/a.txt") << "table";
    }
    void TearDown() override { fs::remove_all(m_root); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(FillFromDemoTest, MissingOrEmptyFolderIsFilledWholeOnce) {
    // Two starting states must both be filled: a folder whose parents do not yet exist, and one
    // that exists but is empty.
    for (const fs::path& folder : {m_root / "home/.local/share/zephyrion", m_root / "empty"}) {
        if (folder.filename() == "empty") {
            fs::create_directories(folder);
        }
        std::string error;
        // Here the folder has a trailing slash and at the second call it does not, so both
        // spellings are exercised.
        EXPECT_TRUE(FillFromDemo(folder.string() + "/", m_demo.string(), &error)) << error;
        EXPECT_EQ(Read(folder / "zephyrion.dat"), "matches");
        EXPECT_EQ(Read(folder / "pinakes/a.txt"), "table");
        // The player's own files are never overwritten by a later start.
        std::ofstream(folder / "zephyrion.dat") << "mine";
        // A folder that already has content is not filled again, and the call returns false.
        EXPECT_FALSE(FillFromDemo(folder.string(), m_demo.string(), &error));
        EXPECT_EQ(Read(folder / "zephyrion.dat"), "mine");
    }
    // Nothing is left beside the folders.
    for (const auto& entry : fs::directory_iterator(m_root)) {
        // No entry whose name contains .new- may remain under the root after the fills.
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos);
    }
}

TEST_F(FillFromDemoTest, WithoutDemoOrWhenTheCopyFailsNothingIsHalfFilled) {
    std::string error;
    // Without a demo folder the call fails silently: there is no error text and the target folder
    // is never created.
    EXPECT_FALSE(FillFromDemo((m_root / "a").string(), (m_root / "no-demo").string(), &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(fs::exists(m_root / "a"));

    // A folder that cannot be made (its parent is a file) is reported, not half made.
    std::ofstream(m_root / "plain-file") << "x";
    // The parent path is a regular file, so the folder cannot be created. The call returns false
    // with the expected error text and leaves that file unchanged.
    EXPECT_FALSE(FillFromDemo((m_root / "plain-file/zephyrion").string(), m_demo.string(), &error));
    EXPECT_NE(error.find("Δεν μπόρεσα να γεμίσω τον φάκελο"), std::string::npos);
    EXPECT_EQ(Read(m_root / "plain-file"), "x");
}

} // namespace
} // namespace zeph
