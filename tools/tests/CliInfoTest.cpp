/*
 * Tests the command-line `info` command. Each test writes input files into a temporary folder for
 * its process. It then runs the built tool through the shell, with error output folded into the
 * captured text, and checks the exit status and fragments of the JSON it prints. The inputs are a
 * raw match database, a championship list, paths and arguments the tool refuses with status 2 or
 * 1, and special files or bad lists that must fail with status 1 instead of blocking.
 */
#include "CliRunner.h"
#include "Cp1253.h"
#include "Date.h"
#include "MatchRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// The arguments go to the shell as written, so they must already be shell-safe. "2>&1" puts the
// tool's error messages into run.out, so failed assertions can print them.
CliRun Cli(const std::string& args) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " " + args + " 2>&1");
}

class CliInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named by process id, so test processes running side by side never share
        // it. Tests within one process reuse it, because TearDown removes it after each test.
        m_dir = fs::temp_directory_path() / ("zcli-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_dir / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the tool runs. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path m_dir;
};

// The record starts from EmptyMatchRecord and only date, code, sign and home team are set. In
// DatabaseAsJson sign 0 marks the records expected as coupon entries.
MatchRecord Match(double date, int code, int sign) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mhome.set("ΑΕΚ");
    return r;
}

TEST_F(CliInfo, DatabaseAsJson) {
    const double day = EncodeDate(2023, 3, 4);
    std::vector<MatchRecord> records = {Match(day - 1, 111, 1), Match(day, 112, 2),
                                        Match(day, 113, 3), Match(day + 1, 145, 0),
                                        Match(day + 1, 121, 0)};
    // The file is the records' raw memory, so it has MatchRecord's in-memory layout. The 3 bytes
    // of "xyz" that follow make no whole record, so the expected output is record_count 5 and
    // trailing_bytes 3.
    std::string bytes(reinterpret_cast<const char*>(records.data()),
                      records.size() * sizeof(MatchRecord));
    const std::string path = Write("zephyrion.dat", bytes + "xyz");
    const auto before = fs::last_write_time(path);

    const CliRun run = Cli("info " + path);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"record_count\": 5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"result_bound\": 1"), std::string::npos);
    // The latest day with a non-zero sign is `day`, and its first record is at index 1.
    EXPECT_NE(run.out.find("\"last_result_day_start\": 1"), std::string::npos);
    EXPECT_NE(run.out.find("\"last_result_date\": \"04/03/2023\""), std::string::npos);
    // The codes of the two sign-0 records are stored 145 then 121 and are expected in ascending
    // order. This match depends on the exact two-space JSON indentation.
    EXPECT_NE(run.out.find("\"coupon_codes\": [\n    121,\n    145\n  ]"), std::string::npos);
    EXPECT_NE(run.out.find("\"trailing_bytes\": 3"), std::string::npos);
    // An unchanged modification time is how the test proves that info only reads the file.
    EXPECT_EQ(fs::last_write_time(path), before); // only read
}

TEST_F(CliInfo, ChampionshipListAsJson) {
    const std::string path =
        Write("krathnow.txt", ToCp1253("*ΑΓ1,Αγγλία \"Premier\"\r\n*ΕΛ1,Ελλάδα\r\n"));
    const CliRun run = Cli("info " + path);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"key\": \"ΑΓ1\",\n      \"name\": \"Αγγλία \\\"Premier\\\"\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"key\": \"ΕΛ1\""), std::string::npos);
}

TEST_F(CliInfo, RefusesWhatItCannotRead) {
    // The expected statuses are 2 for a missing argument, an unrecognised file kind (even one that
    // does not exist) or an unknown command, and 1 for a recognised file that cannot be opened.
    EXPECT_EQ(Cli("info").status, 2);
    EXPECT_EQ(Cli("info " + (m_dir / "picture.bmp").string()).status, 2);
    EXPECT_EQ(Cli("info " + (m_dir / "zephyrion.dat").string()).status, 1);
    EXPECT_EQ(Cli("nonsense").status, 2);
}

// A FIFO in place of a data file must be refused at once, not waited on; `timeout` turns a
// hang into status 124. A list too large or unreadable is an error like any other.
TEST_F(CliInfo, RefusesFifosAndBadListsWithStatusOne) {
    // Each name is one of the file kinds info recognises, so every reader is checked against a
    // FIFO.
    for (const char* name : {"zephyrion.dat", "krathnow.txt", "a.plu", "a.obs", "a.asc", "a.axb"}) {
        const fs::path fifo = m_dir / name;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << name;
        const CliRun run = RunCommandLine("timeout 10 " + std::string(ZEPHYRION_CLI) + " info " +
                                          fifo.string() + " 2>&1");
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.out.find("δεν είναι κανονικό αρχείο"), std::string::npos) << name << run.out;
        // The FIFO is removed so the folder stays clean, and so that krathnow.txt can be reused
        // below as a regular file and then as a directory.
        fs::remove(fifo);
    }
    // 2 << 20 is 2,097,152 bytes, the size this test uses for a list that is too large.
    const std::string large = Write("krathnow.txt", std::string(2 << 20, 'x'));
    EXPECT_EQ(Cli("info " + large).status, 1);
    fs::remove(large);
    // A directory under a list's name must also give status 1.
    fs::create_directory(m_dir / "krathnow.txt");
    EXPECT_EQ(Cli("info " + (m_dir / "krathnow.txt").string()).status, 1);
}

} // namespace
} // namespace zeph
