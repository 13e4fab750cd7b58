// `zephyrion-cli check`, `slips` and `analytic` on files written here with the libraries.
#include "CliRunner.h"
#include "SlipRecord.h"
#include "SystemFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Stderr is merged into the captured output, so the refusal cases can find the error text in
// run.out.
CliRun Cli(const std::string& args) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " " + args + " 2>&1");
}

// Binary mode keeps the CR of CRLF line ends, which the Dialogh.txt comparison depends on.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CliCheck : public ::testing::Test {
  protected:
    // Positions 1..4 are the codes 112, 145, 211 and 311; ten 2-folds, of which column 4 is
    // (112 "1", 145 "X") with odds 3,5 and the others end on 311 "2".
    void SetUp() override {
        // The process id keeps the folders of concurrently running test binaries apart; TearDown
        // removes the whole folder.
        m_dir = fs::temp_directory_path() / ("zcli-check-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        auto tables = std::make_unique<SharedTables>();
        auto coupon = std::make_unique<CouponTables>();
        auto database = std::make_unique<MatchDatabase>();
        SystemLimits limits;
        const int codes[] = {112, 145, 211, 311};
        for (int i = 0; i < 4; ++i) {
            // Coupon slot 0 is left untouched; positions count from 1, so codes[i] sits at slot i
            // + 1.
            coupon->CouponTable()[static_cast<std::size_t>(i + 1)].mkod =
                static_cast<std::uint16_t>(codes[i]);
            // Rows 18, 19 and 20 are what --win accepts as row numbers; the second check run gives
            // 112:18 and 145:19 and expects the same two-hit column as 112:1,145:X.
            for (int row = 18; row <= 20; ++row) {
                tables->SelectionMatrix().Set(row, codes[i]);
            }
        }
        for (int j = 1; j <= 10; ++j) {
            SystemColumn column;
            // Worked: 1 + j % 3 sends j = 3, 6, 9 to position 1, j = 1, 7, 10 to position 2 and j
            // = 2, 5, 8 to position 3, all on row 18, so three columns per position besides column
            // 4.
            column.SetEntry(0, j == 4 ? 1 : 1 + j % 3, 18);
            column.SetEntry(1, j == 4 ? 2 : 4, j == 4 ? 19 : 20);
            column.SetEntryCount(2);
            column.SetOddsProduct(j == 4 ? 3.5 : 2.0);
            tables->ColumnStore().Append(column);
        }
        SystemParts parts{*tables, *coupon, limits, *database};
        std::string error;
        ASSERT_TRUE(SystemFile::Write(File("system.plu"), parts, &error)) << error;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

TEST_F(CliCheck, CheckPrintsTheMessageAndTheResultList) {
    CliRun run = Cli("check " + File("system.plu") + " --win 112:1,145:X");
    // With 112 "1" and 145 "X" winning, the three columns on position 1 hit once (311 "2" is not
    // named), the six on positions 2 and 3 miss, and column 4 hits twice: 6, 3 and 1.
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Αποτελέσματα διαλογής    \n\r\n\r"
                       "2άδες με 0 επιτυχίες  στήλες : 6\n\r"
                       "2άδες με 1 επιτυχίες  στήλες : 3\n\r"
                       "2άδες με 2 επιτυχίες  στήλες : 1\n\r"
                       "\n\r\n\r0\n\r Απόδοση :1 E\n"
                       " Απόδοση. 1,05 e.       Στήλη 4 -->-1-2 Αγώνες :112,145,\n");

    // Rows by number, several --win lists, and JSON.
    run = Cli("check " + File("system.plu") + " --win 112:18 --win 145:19,311:Χ --json");
    // The three --win lists accumulate; 311 is named on a sign no column carries, so the one
    // two-hit column is still column 4.
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"column_count\": 10"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"return\": 1.05"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"net\": 0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"entries\": 2,\n      \"hits\": 2,\n      \"columns\": 1"),
              std::string::npos)
        << run.out;
    // The JSON message is the same text as the plain output, with its line ends escaped.
    EXPECT_NE(run.out.find("\"Αποτελέσματα διαλογής    \\n\\r\\n\\r2άδες"), std::string::npos)
        << run.out;
}

TEST_F(CliCheck, AnalyticPrintsTheCountsAndTheElevenRows) {
    // C(4,2) = 6 sets times 10 columns gives the 60 counted; 2 lost sets out of 6 give 33,33%.
    const CliRun run = Cli("analytic " + File("system.plu") + " --length 2 --matches 4 --hits 2");
    ASSERT_EQ(run.status, 0) << run.out;
    // Six sets of 2 out of 4; the columns are the pairs {2,4} (×3), {3,4} (×3), {1,4} (×3)
    // and {1,2}: the sets {1,3} and {2,3} are lost.
    EXPECT_NE(run.out.find("Στήλες που θα μετρήσω: 60\nΕχω μετρήσει: 60\nΣτήλες που χάνουν: "
                           "2\nΠοσοστό: 33,33%\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n2\t0 - 3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n10\t0 - 0\n"), std::string::npos) << run.out;

    const CliRun threads =
        Cli("analytic " + File("system.plu") + " --length 2 --matches 4 --hits 2 --threads 3");
    // Three threads must give output byte-identical to the run without --threads.
    EXPECT_EQ(threads.out, run.out);

    const CliRun json =
        Cli("analytic " + File("system.plu") + " --length 2 --matches 4 --hits 2 --json");
    ASSERT_EQ(json.status, 0) << json.out;
    EXPECT_NE(json.out.find("\"lost\": 2"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"text\": \"0 - 3\""), std::string::npos) << json.out;
}

TEST_F(CliCheck, SlipsWritesDialoghIntoTheFolder) {
    // Value-initialised, so every code and kind not set below is zero.
    SlipRecord slips[2] = {};
    slips[0].codes[0] = 112;
    slips[0].codes[1] = 145;
    slips[0].kinds[0] = 1;
    slips[0].kinds[1] = 2;
    slips[0].slotCount = 2;
    slips[0].combinationSize = 1;
    // Slip 2 copies slip 1, then changes only its second kind and its combination size.
    slips[1] = slips[0];
    slips[1].kinds[1] = 4; // "2" loses
    slips[1].combinationSize = 2;
    {
        std::ofstream out(File("slips.axb"), std::ios::binary);
        // The .axb layout is a 4-byte lead followed by the SlipRecord array as raw bytes, in the
        // host's struct layout.
        const char lead[4] = {};
        out.write(lead, 4);
        out.write(reinterpret_cast<const char*>(slips), sizeof(slips));
    }
    // The --out folder must exist beforehand; the command writes Dialogh.txt into it.
    fs::create_directories(m_dir / "out");
    CliRun run = Cli("slips " + File("slips.axb") + " --win 112:1,145:X --out " + File("out"));
    ASSERT_EQ(run.status, 0) << run.out;
    // Only slip 1 is reported; the console line ends with "\n" while Dialogh.txt gets "\r\n".
    EXPECT_EQ(run.out, "Deltio :1 Exei 2 epitixies se :1 ada\n");
    EXPECT_EQ(Contents(m_dir / "out" / "Dialogh.txt"), "Deltio :1 Exei 2 epitixies se :1 ada\r\n");

    run = Cli("slips " + File("slips.axb") + " --win 112:1,145:X --out " + File("out") + " --json");
    EXPECT_NE(run.out.find("\"reported\": 1"), std::string::npos) << run.out;

    // Four bytes only: a lead with no slip after it, which the command refuses with status 1.
    std::ofstream(File("empty.axb"), std::ios::binary) << "abcd";
    run = Cli("slips " + File("empty.axb") + " --win 112:1 --out " + File("out"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Δεν εχεις κάνει Συμπτυξη δελτίων"), std::string::npos) << run.out;
}

TEST_F(CliCheck, RefusesWhatDoesNotRead) {
    // Status 2 marks an argument the command cannot parse or accept, 1 a file or request it cannot
    // carry out.
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"check " + File("system.plu"), 2, "--win"},
        {"check " + File("system.plu") + " --win 112:Z", 2, "112:Z"},
        {"check " + File("system.plu") + " --win 712:1", 2, "712:1"},
        {"check " + File("system.plu") + " --win 112:58", 2, "112:58"},
        {"check " + File("missing.plu") + " --win 112:1", 1, ""},
        {"analytic " + File("system.plu") + " --length 3 --matches 9 --hits 2", 1,
         "Εχεις λιγότερους αγώνες απο αυτούς που ζητάς"},
        {"analytic " + File("system.plu") + " --length x --matches 9 --hits 2", 2, "--length"},
        {"analytic " + File("system.plu") + " --length 2 --matches 9 --hits 2 --threads 0", 2,
         "--threads"},
        {"slips " + File("system.plu") + " --win 112:1", 2, "--out"},
    };
    // For the missing file `says` is empty and find("") returns 0, so that case checks the status
    // only.
    for (const auto& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
    }
}

} // namespace
} // namespace zeph
