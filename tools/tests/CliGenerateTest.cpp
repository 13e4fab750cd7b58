// `zephyrion-cli generate` on system files written here with the system-file library.
#include "CliRunner.h"
#include "SystemFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/wait.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Stderr is merged, so run.out holds both the JSON report and any error text.
CliRun Generate(const std::string& args) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " generate " + args + " 2>&1");
}

// A system state and its file: the coupon, the marks and the sizes.
struct State {
    // parts keeps references to the other members; members are built in declaration order, so
    // tables, coupon, database and limits exist before parts binds to them, and that order must
    // stay.
    State()
        : tables(std::make_unique<SharedTables>()), coupon(std::make_unique<CouponTables>()),
          database(std::make_unique<MatchDatabase>()), parts{*tables, *coupon, limits, *database} {}

    std::unique_ptr<SharedTables> tables;
    std::unique_ptr<CouponTables> coupon;
    std::unique_ptr<MatchDatabase> database;
    SystemLimits limits;
    SystemParts parts;
    // image is only passed to SystemFile::Load together with parts.
    std::unique_ptr<SystemImage> image = std::make_unique<SystemImage>();
};

class CliGenerate : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zcli-generate-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // Three matches in slot order 113, 111, 112 with 2, 1 and 3 outcomes; sizes 2 and 3.
        const int codes[] = {113, 111, 112};
        const int outcomes[] = {2, 1, 3};
        for (int i = 0; i < 3; ++i) {
            MatchRecord& record = m_state.coupon->CouponTable()[static_cast<std::size_t>(i + 1)];
            record.mkod = static_cast<std::uint16_t>(codes[i]);
            for (int o = 0; o < outcomes[i]; ++o) {
                // Worked: odds are 1.5 and 2.5 on position 1, 1.6 on position 2, and 1.7, 2.7, 3.7
                // on position 3; each outcome o marks row 18 + o for its code.
                record.apod[o] = 1.5 + o + 0.1 * i;
                m_state.tables->SelectionMatrix().Set(18 + o, codes[i]);
            }
        }
        // With 2-folds and 3-folds allowed the full count is 2·1 + 2·3 + 1·3 = 11 pairs plus 2·1·3
        // = 6 triples, 17.
        m_state.limits.SetSizeFlag(2, true);
        m_state.limits.SetSizeFlag(3, true);
        std::string error;
        ASSERT_TRUE(SystemFile::Write(File("in.plu"), m_state.parts, &error)) << error;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
    State m_state;
};

TEST_F(CliGenerate, RunsTheFileStatePrintsTheLabelsAndWritesTheResult) {
    const CliRun run = Generate(File("in.plu") + " -o " + File("out.plu"));
    ASSERT_EQ(run.status, 0) << run.out;
    // Without filters all 17 columns are accepted and written.
    EXPECT_NE(run.out.find("\"full_count\": 17"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"accepted_count\": 17"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"column_count\": 17"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"value\": \"5,1 E\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"percent\": \"0,00 %\""), std::string::npos) << run.out;

    State result;
    ASSERT_TRUE(SystemFile::Load(File("out.plu"), *result.image, result.parts).ok);
    EXPECT_EQ(result.tables->ColumnCount(), 17);
    EXPECT_EQ(result.tables->SystemCounters().FullCount().value(), 17u);
    // The first column: position 1 (code 113) "1" and position 2 (code 111) "1", with the
    // odds of the file's coupon.
    const SystemColumn& first = result.tables->ColumnStore().Column(0);
    EXPECT_EQ(first.EntryCount(), 2);
    EXPECT_EQ(first.Position(1), 2);
    // The product of the first outcomes' odds on positions 1 and 2: 1.5 × 1.6.
    EXPECT_DOUBLE_EQ(first.OddsProduct(), 1.5 * 1.6);
    // Position 2 (code 111) has one outcome and so appears in every column that uses it: 2 pairs
    // with position 1, 3 pairs with position 3 and all 6 triples, 11.
    EXPECT_EQ(result.tables->OutcomeUsage().Get(18, 2), 2 + 3 + 6);
}

TEST_F(CliGenerate, TakesTheWindowValuesAsOptions) {
    const struct {
        std::string options;
        int accepted;
    } cases[] = {
        {"--every 5", 3},
        {"--odds 3.0:4,5", 5},                 // 4,0  4,05  4,25  4,32 and 4,08 lie within
        {"--consecutive", 5 + 6},              // pairs (1,2), (2,3) and the one triple
        {"--similarity 2 --window 1", 11 + 2}, // four triples share two entries
        {"--supergroup 0,1:3:5", 0},           // two empty groups satisfy at most 2
        {"--supergroup 0,1:2:2", 17},
        {"--threads 1 --every 5", 3},
        {"--threads 3 --similarity 2 --window 1", 11 + 2},
    };
    // The --threads cases must accept exactly as many columns as the same filters without threads.
    for (const auto& c : cases) {
        const CliRun run = Generate(File("in.plu") + " -o " + File("out.plu") + " " + c.options);
        ASSERT_EQ(run.status, 0) << c.options << "\n" << run.out;
        EXPECT_NE(run.out.find("\"accepted_count\": " + std::to_string(c.accepted)),
                  std::string::npos)
            << c.options << "\n"
            << run.out;
    }
}

TEST_F(CliGenerate, RefusesBadOptionsAndUnreadableFiles) {
    // Status 2 marks a bad or missing option, 1 an input file that cannot be loaded.
    EXPECT_EQ(Generate(File("in.plu")).status, 2);                              // no -o
    EXPECT_EQ(Generate(File("in.plu") + " -o x --similarity 11").status, 2);    // 2..9
    EXPECT_EQ(Generate(File("in.plu") + " -o x --supergroup 7:0:1").status, 2); // groups 0..6
    EXPECT_EQ(Generate(File("in.plu") + " -o x --every abc").status, 2);
    EXPECT_EQ(Generate(File("in.plu") + " -o x --threads 0").status, 2);
    EXPECT_EQ(Generate(File("missing.plu") + " -o " + File("out.plu")).status, 1);
    // A failed run leaves no output file behind.
    EXPECT_FALSE(fs::exists(File("out.plu")));
}

TEST_F(CliGenerate, CtrlCCancelsAndWritesNothing) {
    // 20 matches with three outcomes, 8-folds: hundreds of millions of columns.
    State big;
    // Codes run 111–116, 121–126, 131–136, 141 and 142: six per group of ten.
    for (int i = 0; i < 20; ++i) {
        MatchRecord& record = big.coupon->CouponTable()[static_cast<std::size_t>(i + 1)];
        record.mkod = static_cast<std::uint16_t>(111 + (i / 6) * 10 + i % 6);
        for (int o = 0; o < 3; ++o) {
            record.apod[o] = 2.0 + o;
            big.tables->SelectionMatrix().Set(18 + o, record.mkod);
        }
    }
    // Only 8-folds: C(20,8) × 3^8 = 125970 × 6561, about 826 million columns, far more than 1.5
    // seconds allow.
    big.limits.SetSizeFlag(8, true);
    std::string error;
    ASSERT_TRUE(SystemFile::Write(File("big.plu"), big.parts, &error)) << error;

    // The job starts in the background, gets SIGINT after 1.5 seconds and is waited for, then the
    // shell prints its status; the paths sit inside single quotes, so the temporary folder must
    // contain none.
    const std::string command = std::string(ZEPHYRION_CLI) + " generate " + File("big.plu") +
                                " -o " + File("big-out.plu") + " --similarity 9 & pid=$!; " +
                                "sleep 1.5; kill -INT $pid; wait $pid; echo status=$?";
    const std::string shell = "sh -c '" + command + "' 2>&1";
    FILE* pipe = ::popen(shell.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // Reads until end of file, which comes when the shell exits after its echo.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        out.append(buffer.data(), n);
    }
    ::pclose(pipe);
    // 130 is 128 + 2, the status shells report for a SIGINT ending; the cancelled run must not
    // have written its output file.
    EXPECT_NE(out.find("status=130"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(File("big-out.plu")));
}

} // namespace
} // namespace zeph
