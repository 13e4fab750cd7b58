// outcome-stats and team-stats on a program folder written by the test.
#include "CliRunner.h"
#include "Cp1253.h"
#include "MatchRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Error output is discarded, so the printed grid can be split into lines and compared exactly.
CliRun Cli(const std::string& args) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " " + args + " 2>/dev/null");
}

// Only text ended by '\n' becomes a line. Empty lines are kept, and a trailing newline adds no
// empty element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Every record gets the same half-time text and X and 2 odds. The score goes into both score
// fields, and o1 becomes the first odds value.
MatchRecord Match(const char* code, const char* home, const char* away, int sign, const char* score,
                  double o1) {
    MatchRecord r = EmptyMatchRecord();
    r.mkratos.set(code);
    r.mhome.set(home);
    r.maway.set(away);
    r.msimio = sign;
    r.mht.set("1-1");
    r.mhmix.set(score);
    r.mskor.set(score);
    r.apod[0] = o1;
    r.apod[1] = 3.25;
    r.apod[2] = 4.0;
    return r;
}

class CliStats : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zcli-stats-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // Sign codes 1, 2 and 3 stand for the outcomes 1, X and 2 in the expected grids. The last
        // record, with sign 0 and no score, is the one still to be played.
        const std::vector<MatchRecord> records = {
            Match("ΕΛ1", "ΑΕΚ", "ΠΑΟΚ", 1, "1-1", 1.5),
            Match("ΕΛ1", "ΠΑΟΚ", "ΑΕΚ", 1, "4+-1", 1.5),
            Match("ΑΓ1", "Arsenal", "ΑΕΚ", 2, "1-1", 2.1),
            Match("ΕΛ1", "ΑΕΚ", "Άρης", 3, "0-1", 1.5),
            Match("ΕΛ1", "Άρης", "ΑΕΚ", 1, "1-0", 2.0), // left out by both
            Match("ΕΛ1", "ΑΕΚ", "ΠΑΟΚ", 0, "", 1.8)};
        // The records are written as raw memory, in MatchRecord's in-memory layout.
        std::ofstream(m_dir / "zephyrion.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()),
                   static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
        std::ofstream(m_dir / "krathnow.txt", std::ios::binary)
            << ToCp1253("*ΕΛ1,Ελλάδα\r\n*ΑΓ1,Αγγλία\r\n");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Folder() const { return "--folder " + m_dir.string(); }

    fs::path m_dir;
};

TEST_F(CliStats, OutcomeStatsPrintsMaroviasGrid) {
    const CliRun run = Cli("outcome-stats " + Folder());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 41u);
    // The figures in the expected grids use decimal commas.
    EXPECT_EQ(lines[0], "ΕΛ1\tΦορές\t%\tΑπόδοση\tΦορές\t1\t%\tΧ\t%\t2\t%");
    // Positions 0..2 count (the last result and the one before it are left out).
    EXPECT_EQ(lines[1], "1\t2\t66,67%\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[2], "X\t1\t33,33%\t1,5\t2\t2\t100,00%\t\t\t\t");
    EXPECT_EQ(lines[3], "2\t0\t\t2,1\t1\t\t\t1\t100,00%\t\t");
    // Without --folder the tool reads the program folder, here the one ZEPHYRION_FOLDER names.
    const CliRun byDefault = RunCommandLine("ZEPHYRION_FOLDER=" + m_dir.string() + " " +
                                            ZEPHYRION_CLI + " outcome-stats 2>/dev/null");
    EXPECT_EQ(byDefault.status, 0);
    EXPECT_EQ(byDefault.out, run.out);

    const CliRun england = Cli("outcome-stats " + Folder() + " --championship ΑΓ1 --sign X");
    ASSERT_EQ(england.status, 0);
    // With --sign X the odds column shows the X odds of the one counted match in that
    // championship, 3,25.
    EXPECT_EQ(Lines(england.out)[2], "X\t1\t100,00%\t3,25\t1\t\t\t1\t100,00%\t\t");

    const CliRun json = Cli("outcome-stats " + Folder() + " --sign 2 --json");
    ASSERT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"total\": 3"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"status\": \"Φορές που έχει δωθεί το συγκεκριμένο πρωτάθλημα:3\""),
              std::string::npos);
    EXPECT_NE(json.out.find("\"selector_item\": \"Στατιστική σε όλα  τα Πρωταθλήματα\""),
              std::string::npos);
}

TEST_F(CliStats, TeamStatsPrintsFenomenasGrid) {
    // Positions 0..3 count: only the last result is left out.
    const CliRun all = Cli("team-stats " + Folder() + " --event 1");
    ASSERT_EQ(all.status, 0) << all.out;
    EXPECT_EQ(Lines(all.out), (std::vector<std::string>{"0\tΑΕΚ\t1\t", "1\tΠΑΟΚ\t1\t",
                                                        "2\tArsenal\t0\t", "3\tΆρης\t0\t"}));
    // Record 1's score "4+-1" is expected to count as the event 4-1 for its away team.
    const CliRun away = Cli("team-stats " + Folder() + " --event 4-1 --away");
    ASSERT_EQ(away.status, 0);
    EXPECT_EQ(Lines(away.out)[0], "0\tΑΕΚ\t1\t");
    const CliRun score = Cli("team-stats " + Folder() + " --event score:1-1 --json");
    EXPECT_NE(score.out.find("\"event_index\": 18"), std::string::npos) << score.out;

    const CliRun team = Cli("team-stats " + Folder() + " --team ΑΕΚ --away");
    ASSERT_EQ(team.status, 0);
    const auto lines = Lines(team.out);
    // Away, the named team played records 1 (outcome 1) and 2 (outcome X), so rows 1 and X each
    // show 1, and so does the 4-1 row.
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], "1\t1\t\t");
    EXPECT_EQ(lines[1], "X\t1\t\t");
    EXPECT_EQ(lines[33], "4-1\t1\t\t");
}

// The JSON without blanks and line breaks, to look for whole objects in it.
std::string Compact(const std::string& json) {
    std::string out;
    for (const char c : json) {
        if (c != ' ' && c != '\n') {
            out += c;
        }
    }
    return out;
}

TEST_F(CliStats, ChartSeriesAsJson) {
    // Three matches, fewer than a band's minimum: one band from 1,5 to 2,1, "1" came twice.
    const CliRun bands = Cli("outcome-stats " + Folder() + " --chart");
    ASSERT_EQ(bands.status, 0) << bands.out;
    const std::string compact = Compact(bands.out);
    EXPECT_NE(compact.find("\"minimum_band_matches\":30"), std::string::npos) << bands.out;
    // values 2 counts the distinct home odds 1,5 and 2,1. came 2 counts the two wins for 1 among
    // the 3 matches.
    EXPECT_NE(compact.find("{\"low\":1.5,\"high\":2.1,\"values\":2,\"matches\":3,\"came\":2,"),
              std::string::npos)
        << bands.out;
    EXPECT_NE(compact.find("\"verdict\":\"within_chance\"}"), std::string::npos);

    // Both sides of ΑΕΚ over positions 0..3; signs are those of the match.
    const CliRun events = Cli("team-stats " + Folder() + " --team ΑΕΚ --chart");
    ASSERT_EQ(events.status, 0) << events.out;
    const std::string series = Compact(events.out);
    // The named team is at home in records 0 and 3 and away in records 1 and 2.
    EXPECT_NE(series.find("\"home_matches\":2,\"away_matches\":2"), std::string::npos)
        << events.out;
    // The away count of 1 comes from record 1, where the home side won, because the match's sign
    // is counted for both sides.
    EXPECT_NE(series.find("{\"event\":\"1\",\"kind\":\"sign\",\"home\":1,\"away\":1}"),
              std::string::npos);
    EXPECT_NE(series.find("{\"event\":\"4-1\",\"kind\":\"score\",\"home\":0,\"away\":1}"),
              std::string::npos);
    // --chart is refused with --event, so only the --team form above is accepted with it.
    EXPECT_EQ(Cli("team-stats " + Folder() + " --event 1 --chart").status, 2);
}

TEST_F(CliStats, RefusesWhatItCannotDo) {
    // Status 2 means the request itself is invalid: a --folder with no value, a sign that is not
    // 1, X or 2, a championship missing from the list, neither or both of --event and --team, or
    // an event it does not accept. Status 1 means the data cannot serve the request: a folder that
    // does not exist, or a team not in the records.
    EXPECT_EQ(Cli("outcome-stats --folder").status, 2);
    EXPECT_EQ(Cli("outcome-stats " + Folder() + " --sign 3").status, 2);
    EXPECT_EQ(Cli("outcome-stats " + Folder() + " --championship ΙΤ1").status, 2);
    EXPECT_EQ(Cli("outcome-stats --folder " + (m_dir / "nowhere").string()).status, 1);
    EXPECT_EQ(Cli("team-stats " + Folder()).status, 2);
    EXPECT_EQ(Cli("team-stats " + Folder() + " --event 1 --team ΑΕΚ").status, 2);
    EXPECT_EQ(Cli("team-stats " + Folder() + " --event 5-1").status, 2);
    EXPECT_EQ(Cli("team-stats " + Folder() + " --team Βόλος").status, 1);
}

} // namespace
} // namespace zeph
