// `zephyrion-cli standings` on statistics files written by the test.
#include "CliRunner.h"
#include "Cp1253.h"
#include "Date.h"
#include "StatsFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Error output is discarded, so run.out holds only what the command prints and can be compared
// exactly.
CliRun Cli(const std::string& args) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " " + args + " 2>/dev/null");
}

// The JSON without blanks and line breaks, to look for whole objects in it.
std::string Compact(const std::string& json) {
    std::string out;
    for (const char c : json) {
        // Blanks inside JSON string values are dropped as well, so search texts are written
        // without them. Tabs are kept.
        if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

class CliStandingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: ctest runs the tests of this file side by side.
        m_folder = fs::temp_directory_path() /
                   ("zcli-standings-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        // Α won at home on 01/03, lost away to Γ (1-3) on 10/03; Δ never played.
        StatsFile file;
        // Teams are added before the matches that name them. AddMatch takes the date, the home
        // team, the away team, then home goals and away goals, as the story in the existing
        // comment shows.
        for (const char* team : {"Α", "Β", "Γ", "Δ"}) {
            file.AddTeam(ToCp1253(team));
        }
        file.AddMatch(EncodeDate(2023, 3, 1), ToCp1253("Α"), ToCp1253("Β"), 2, 0);
        file.AddMatch(EncodeDate(2023, 3, 10), ToCp1253("Γ"), ToCp1253("Α"), 3, 1);
        // The statistics file is named after the championship key with the .stt extension.
        Write("ΕΛ1.stt", file.bytes());
        std::string crowded = file.bytes();
        // The copy differs only in its first byte, and RefusesBadArgumentsAndFiles expects the
        // tool to refuse it with status 1.
        crowded[0] = static_cast<char>(52);
        Write("bad.stt", crowded);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void Write(const char* name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    // Single quotes make the shell pass the Greek path as one word, so the path itself must
    // contain no single quote.
    std::string File(const char* name) const { return "'" + (m_folder / name).string() + "'"; }

    fs::path m_folder;
};

TEST_F(CliStandingsTest, PrintsTheGridAndItsJson) {
    CliRun run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 01/04/2023");
    ASSERT_EQ(run.status, 0);
    // The columns after the team are points, played, wins, draws, losses, goals for and goals
    // against. Γ and Α both have 3 points, with goal differences of +2 and 0, and Γ is expected
    // first. Δ (0 games, difference 0) is expected above Β (0 points, difference -2).
    EXPECT_EQ(run.out, "Α/Α\tΟμάδα\tΒ\tΣ\tN\tI\tH\tΥπέρ\tΚατά\n"
                       "1\tΓ\t3\t1\t1\t0\t0\t3\t1\n"
                       "2\tΑ\t3\t2\t1\t0\t1\t3\t3\n"
                       "3\tΔ\t0\t0\t0\t0\t0\t0\t0\n"
                       "4\tΒ\t0\t1\t0\t0\t1\t0\t2\n");

    // Sort column 8 counts from the position column at 0, so it is goals against. Α has the most
    // (3), so it is expected at position 1.
    run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 01/04/2023 --sort 8 --json");
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"sort\": 8"), std::string::npos) << run.out;
    const std::size_t first = run.out.find("\"pos\": 1");
    ASSERT_NE(first, std::string::npos);
    // The row is cut at the first '}' after "pos": 1, so the checks that follow apply to that
    // team's object only.
    const std::string row = run.out.substr(first, run.out.find('}', first) - first);
    EXPECT_NE(row.find("\"team\": \"Α\""), std::string::npos) << row;
    EXPECT_NE(row.find("\"goals_against\": 3"), std::string::npos) << row;
    EXPECT_NE(row.find("\"losses\": 1"), std::string::npos) << row;
}

TEST_F(CliStandingsTest, CutoffLimitAndView) {
    // Before 10/03 only Α-Β counts; with one game each, Α's latest (at Γ) is away.
    CliRun run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 10/03/2023 --view away");
    ASSERT_EQ(run.status, 0);
    // The away view is expected to show Β's 0-2 defeat at Α as one away loss.
    EXPECT_NE(run.out.find("\tΒ\t0\t1\t0\t0\t1\t0\t2\n"), std::string::npos) << run.out;
    run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 01/04/2023 --last 1 --view home");
    ASSERT_EQ(run.status, 0);
    // Α's only counted game is away, so the home view shows zeros for it.
    EXPECT_NE(run.out.find("\tΑ\t0\t0\t0\t0\t0\t0\t0\n"), std::string::npos) << run.out;
}

TEST_F(CliStandingsTest, ProgressGameByGame) {
    CliRun run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 01/04/2023 --progress");
    ASSERT_EQ(run.status, 0);
    std::string compact = Compact(run.out);
    // The table's order; Α's points after each of its games; Δ without games.
    EXPECT_NE(compact.find("\"teams\":[{\"team\":\"Γ\",\"points\":3,"), std::string::npos)
        << run.out;
    // Points in the steps are running totals: 3 after the home win, still 3 after the away loss.
    EXPECT_NE(compact.find("{\"team\":\"Α\",\"points\":3,\"steps\":[{\"date\":\"01/03/2023\","
                           "\"points\":3},{\"date\":\"10/03/2023\",\"points\":3}]}"),
              std::string::npos)
        << run.out;
    EXPECT_NE(compact.find("{\"team\":\"Δ\",\"points\":0,\"steps\":[]}"), std::string::npos);
    // Away, Α has only its lost game at Γ.
    run = Cli("standings " + File("ΕΛ1.stt") + " --cutoff 01/04/2023 --view away --progress");
    compact = Compact(run.out);
    EXPECT_NE(compact.find("{\"team\":\"Α\",\"points\":0,\"steps\":[{\"date\":\"10/03/2023\","
                           "\"points\":0}]}"),
              std::string::npos)
        << run.out;
}

TEST_F(CliStandingsTest, RefusesBadArgumentsAndFiles) {
    // Each case carries its expected status and prints its arguments when it fails. Status 2
    // covers missing or invalid arguments: no file, sort column 9 or the team column 1, a view
    // other than home or away, last 0, or a day that does not exist in its month. Status 1 covers
    // a file that is missing or that the reader refuses.
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {"standings", 2},
        {"standings " + File("ΕΛ1.stt") + " --sort 9", 2},
        {"standings " + File("ΕΛ1.stt") + " --sort 1", 2},
        {"standings " + File("ΕΛ1.stt") + " --view both", 2},
        {"standings " + File("ΕΛ1.stt") + " --last 0", 2},
        {"standings " + File("ΕΛ1.stt") + " --cutoff 31/02/2023", 2},
        {"standings " + File("missing.stt"), 1},
        {"standings " + File("bad.stt"), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cli(c.args).status, c.status) << c.args;
    }
}

} // namespace
} // namespace zeph
