/*
 * Tests the file helpers. Reads accept only regular files, either into a caller's buffer or whole.
 * Saves write a temporary copy with ".tmp-" in its name and then replace the target. StagedFiles
 * prepares several copies and replaces all targets at Commit or none. Stale copies are swept, and
 * a copy is removed when SIGTERM or SIGINT arrives. Each test works in a folder of its own, named
 * by process id and test name, made in SetUp and removed in TearDown. Copies() checks after each
 * case that no temporary copy is left behind.
 */
#include "FileIo.h"
#include "StagedFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("zfileio-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears anything left by an earlier run that crashed with the same process
        // id.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Make(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the folder that look like temporary copies.
    int Copies() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            // Any name containing ".tmp-" is counted, wherever it stands in the name.
            n += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    fs::path m_dir;
};

// A FIFO would block a plain open for ever; a folder is no data file either.
TEST_F(FileIoTest, OnlyRegularFilesAreRead) {
    const std::string fifo = Path("zephyrion.dat");
    // Opening a FIFO for reading would block until a writer appears, so this checks that the
    // helpers refuse it without opening it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(m_dir / "apod.dod");
    for (const std::string& path : {fifo, Path("apod.dod")}) {
        char area[16];
        const FileRead read = ReadFileInto(path, area, sizeof(area));
        // A non-regular path is reported as existing but not read, with the same message from both
        // readers. FileExists is false for it.
        EXPECT_TRUE(read.exists) << path;
        EXPECT_FALSE(read.ok) << path;
        EXPECT_EQ(read.error, NotRegularFileMessage(path));
        std::string error;
        EXPECT_FALSE(ReadWholeFile(path, 100, &error));
        EXPECT_EQ(error, NotRegularFileMessage(path));
        EXPECT_FALSE(FileExists(path));
    }
    // A missing path with a null buffer of size 0 is reported only as not existing.
    const FileRead missing = ReadFileInto(Path("absent"), nullptr, 0);
    EXPECT_FALSE(missing.exists);

    char area[4] = {};
    const FileRead read = ReadFileInto(Make("a.dat", "abcdef"), area, sizeof(area));
    EXPECT_TRUE(read.ok);
    // fileSize reports the whole file (6 bytes), while bytesRead stops at the 4-byte buffer,
    // giving "abcd".
    EXPECT_EQ(read.fileSize, 6u);
    EXPECT_EQ(std::string(area, read.bytesRead), "abcd");
}

TEST_F(FileIoTest, SavesKeepTheTargetsPermissionsAndLinks) {
    std::string error;
    const std::string privateFile = Make("private.plu", "old");
    ::chmod(privateFile.c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(privateFile, "new", &error)) << error;
    EXPECT_EQ(Read(privateFile), "new");
    // Replacing the file must carry over its 0600 mode instead of giving the new copy a default
    // mode.
    EXPECT_EQ(fs::status(privateFile).permissions(), fs::perms(0600));

    ASSERT_TRUE(WriteFileAtomically(Path("fresh.plu"), "x", &error));
    EXPECT_EQ(fs::status(Path("fresh.plu")).permissions(), fs::perms(0644));

    // Through a link: the link stays a link, its target gets the data.
    fs::create_directory(m_dir / "real");
    const std::string target = Make("real/target.plu", "old");
    // The save goes through a symbolic link. The link must stay a link, the target gets the new
    // data, and no copy remains in either folder: the "real" folder still holds only the target.
    fs::create_symlink(target, m_dir / "link.plu");
    ASSERT_TRUE(WriteFileAtomically(Path("link.plu"), "through", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.plu"));
    EXPECT_EQ(Read(target), "through");
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "real"), {}), 1);
}

TEST_F(FileIoTest, ReadOnlyAndOddTargetsAreRefusedAndKept) {
    const std::string locked = Make("locked.plu", "keep");
    ::chmod(locked.c_str(), 0444);
    const std::string fifo = Path("pipe.plu");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The link points into a folder that does not exist, so nothing can be written through it.
    fs::create_symlink(m_dir / "nowhere" / "x.plu", m_dir / "dangling.plu");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {locked, ReadOnlyFileMessage(locked)},
        {fifo, NotRegularFileMessage(fifo)},
        {Path("dangling.plu"), CannotWriteMessage(Path("dangling.plu"))},
        {Path("no-folder/x.plu"), CannotWriteMessage(Path("no-folder/x.plu"))},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new", &error)) << c.path;
        EXPECT_EQ(error, c.message);
    }
    // After every refusal the read-only file keeps its data, the FIFO stays a FIFO and no copy is
    // left behind.
    EXPECT_EQ(Read(locked), "keep");
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(FileIoTest, StagedFilesReplaceAllOrNothing) {
    const std::string a = Make("a.txt", "old a");
    const std::string b = Make("b.txt", "old b");
    const std::string locked = Make("c.txt", "old c");
    ::chmod(locked.c_str(), 0444);
    {
        StagedFiles files;
        std::string error;
        EXPECT_TRUE(files.Stage(a, "new a", &error));
        EXPECT_TRUE(files.Stage(b, "new b", &error));
        // Each staged file already exists as a temporary copy before Commit.
        EXPECT_EQ(Copies(), 2);
        EXPECT_FALSE(files.Stage(locked, "new c", &error));
        EXPECT_EQ(error, ReadOnlyFileMessage(locked));
        // One failed Stage drops every file staged so far, not just the one that failed.
        EXPECT_EQ(files.Count(), 0u);
    }
    EXPECT_EQ(Read(a), "old a");
    EXPECT_EQ(Read(b), "old b");
    EXPECT_EQ(Copies(), 0);
    {
        // Destroying a StagedFiles without Commit discards its copies and leaves the targets
        // alone.
        StagedFiles dropped; // never committed
        std::string error;
        EXPECT_TRUE(dropped.Stage(a, "new a", &error));
    }
    EXPECT_EQ(Read(a), "old a");
    EXPECT_EQ(Copies(), 0);

    StagedFiles files;
    std::string error;
    ASSERT_TRUE(files.Stage(a, "new a", &error));
    ASSERT_TRUE(files.Stage(Path("d.txt"), "new d", &error));
    EXPECT_EQ(Read(a), "old a"); // nothing moves before the commit
    std::vector<std::string> replaced;
    ASSERT_TRUE(files.Commit(&error, &replaced));
    // Commit reports the replaced paths in staging order, including d.txt, which did not exist
    // before.
    EXPECT_EQ(replaced, (std::vector<std::string>{a, Path("d.txt")}));
    EXPECT_EQ(Read(a), "new a");
    EXPECT_EQ(Read(Path("d.txt")), "new d");
    EXPECT_EQ(Copies(), 0);
}

// Stale copies of a killed save go; one being written (locked), one made a moment ago and
// files merely named alike stay.
TEST_F(FileIoTest, SweepRemovesOnlyStaleCopies) {
    auto age = [this](const std::string& name) {
        // Setting access and modification times an hour back makes a copy old enough to count as
        // stale.
        const utimbuf old{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
        ::utime(Path(name).c_str(), &old);
    };
    // This is the only stale copy: ".tmp-" plus six characters ends its name and it is old. The
    // others are either fresh, have only five characters after ".tmp-", have text after that
    // suffix, or are held by a live TemporaryFile.
    Make("zephyrion.dat.tmp-aB3xYz", "stale");
    age("zephyrion.dat.tmp-aB3xYz");
    Make("fresh.plu.tmp-Q1w2E3", "just made");
    Make("notes.tmp-12345", "five letters only");
    age("notes.tmp-12345");
    Make("my.tmp-abcdef.txt", "not at the end");
    age("my.tmp-abcdef.txt");
    TemporaryFile busy;
    std::string error;
    ASSERT_TRUE(busy.Create(Path("busy.plu"), &error));
    const std::string busyName = fs::path(busy.Name()).filename().string();
    age(busyName);

    // The return value is the number of copies removed.
    EXPECT_EQ(SweepTemporaryFiles(m_dir.string()), 1);
    EXPECT_FALSE(fs::exists(Path("zephyrion.dat.tmp-aB3xYz")));
    for (const std::string& kept :
         {std::string("fresh.plu.tmp-Q1w2E3"), std::string("notes.tmp-12345"),
          std::string("my.tmp-abcdef.txt"), busyName}) {
        EXPECT_TRUE(fs::exists(Path(kept))) << kept;
    }
    // Discard removes the copy that the TemporaryFile made.
    busy.Discard();
    EXPECT_FALSE(fs::exists(Path(busyName)));
}

// SIGTERM or SIGINT during a save: the copy goes, and the program still ends by the signal.
TEST_F(FileIoTest, ASignalRemovesTheCopyBeingWritten) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::string target = Path("out.plu");
        // The signal is raised in a forked child, so only the child dies and the parent can
        // inspect how it ended.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The handlers are installed before the copy exists, so the signal finds the copy
            // already registered.
            RemoveTemporaryFilesOnSignal();
            TemporaryFile file;
            std::string error;
            // Exit code 3 would show up as a normal exit, failing the WIFSIGNALED check instead of
            // passing by chance.
            if (!file.Create(target, &error)) {
                ::_exit(3);
            }
            ::raise(signal);
            ::_exit(4); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must end by the signal itself, not exit normally, so the handler must remove
        // the copy and then let the signal's usual action end the process.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Copies(), 0);
        EXPECT_FALSE(fs::exists(target));
    }
}

} // namespace
} // namespace zeph
