// `zephyrion-cli info` on system, group, column-list and slip files written here.
#include "CliRunner.h"
#include "ColumnListFile.h"
#include "GroupFile.h"
#include "SlipRecord.h"
#include "SystemFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/wait.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Error output is folded in, so the reader's refusal message can be checked.
CliRun Info(const std::string& path) {
    return RunCommandLine(std::string(ZEPHYRION_CLI) + " info " + path + " 2>&1");
}

// Whether the output holds the text with its lines' leading blanks removed.
bool Holds(const std::string& out, const std::string& text) {
    // Newlines are dropped as well, so each expected text joins lines of output with no separator.
    // Blanks after the start of a line are kept.
    std::string flat;
    bool lineStart = true;
    for (const char c : out) {
        if (c == '\n') {
            lineStart = true;
            continue;
        }
        if (lineStart && c == ' ') {
            continue;
        }
        lineStart = false;
        flat += c;
    }
    return flat.find(text) != std::string::npos;
}

class CliSystemFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zcli-systems-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

TEST_F(CliSystemFiles, SystemAsJson) {
    // The tables are filled through their setters and saved with SystemFile::Save. info must then
    // report each value set here.
    auto tables = std::make_unique<SharedTables>();
    auto coupon = std::make_unique<CouponTables>();
    auto database = std::make_unique<MatchDatabase>();
    SystemLimits limits;
    SelectedMatches& selected = tables->SelectedMatches();
    // Two selected entries are expected back as selected_count 2 with codes [112,145].
    selected.SetTableCount(2);
    selected.SetTableEntry(0, 1, 112);
    selected.SetTableEntry(0, 2, 145);
    ContraGroup& group = tables->ContraTable().Group(0);
    group.Matrix(0).Set(18, 112);
    group.SetHitFlag(0, 1);
    // Group 0 gets one contra with limits 1..1. The expected output also lists groups beyond
    // group_count, such as the next one with 0 contras.
    group.SetContraCount(1);
    group.SetLimits(1, 1);
    SystemColumn column;
    column.SetEntry(0, 1, 18);
    column.SetEntry(1, 2, 20);
    column.SetEntryCount(2);
    column.SetOddsProduct(4.5);
    tables->ColumnStore().Append(column);
    // The full count is expected in full. The accepted count is expected only as whole billions:
    // 1,000,000,001 gives 1.
    tables->SystemCounters().FullCount().set(2'000'000'005);
    tables->SystemCounters().AcceptedCount().set(1'000'000'001);
    tables->CriteriaTable().SetSymmetrySwitch(true);
    // The alternations switch is never set, so it is expected to be false. Parity is on, with
    // allowed counts 1 and 3.
    tables->CriteriaTable().SetOddPositionsSwitch(true);
    tables->CriteriaTable().SetOddCountAllowed(1);
    tables->CriteriaTable().SetOddCountAllowed(3);
    limits.SetSizeBox(3, true);
    // The size box 3 and the keep-every text "4" are expected as sizes [3] and every_n 4.
    limits.SetKeepEveryText("4");
    SystemParts parts{*tables, *coupon, limits, *database};
    std::string error;
    ASSERT_TRUE(SystemFile::Save(File("s.plu"), parts, &error)) << error;

    const CliRun run = Info(File("s.plu"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Holds(run.out, "\"kind\": \"system\"")) << run.out;
    EXPECT_TRUE(Holds(run.out, "\"full_count\": 2000000005,"));
    EXPECT_TRUE(Holds(run.out, "\"accepted_count_billions\": 1,"));
    EXPECT_TRUE(Holds(run.out, "\"every_n\": 4,"));
    EXPECT_TRUE(Holds(run.out, "\"sizes\": [3],"));
    EXPECT_TRUE(Holds(run.out, "\"selected_count\": 2,\"selected_codes\": [112,145],"));
    EXPECT_TRUE(Holds(run.out, "\"group_count\": 1,\"groups\": [{\"contras\": 1,\"lower\": "
                               "1,\"upper\": 1},{\"contras\": 0,"));
    EXPECT_TRUE(Holds(run.out, "\"column_count\": 1,\"columns\": [{\"entries\": "
                               "[[1,18],[2,20]],\"odds\": 4.5}]"));
    EXPECT_TRUE(Holds(run.out, "\"criteria_switches\": {\"symmetry\": true,\"alternations\": "
                               "false},\"parity\": {\"on\": true,\"allowed\": [1,3]}"));

    // A damaged file is refused with the reader's message.
    std::string bytes(700, '\0');
    std::ofstream(File("short.plu"), std::ios::binary) << bytes;
    const CliRun refused = Info(File("short.plu"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("Δεν άλλαξε τίποτα"), std::string::npos) << refused.out;
}

TEST_F(CliSystemFiles, GroupColumnsAndSlipsAsJson) {
    auto group = std::make_unique<ContraGroup>();
    group->Matrix(0).Set(18, 112);
    group->SetHitFlag(0, 1);
    // Both hit flags of contra 0 are expected together as hits [[1,10]].
    group->SetHitFlag(0, 10);
    group->SetContraCount(1);
    group->SetLimits(0, 1);
    std::string error;
    ASSERT_TRUE(GroupFile::Write(File("g.obs"), *group, &error)) << error;
    CliRun run = Info(File("g.obs"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Holds(run.out, "\"contras\": 1,\"lower\": 0,\"upper\": 1,\"hits\": [[1,10]]"))
        << run.out;

    std::ofstream(File("c.asc"), std::ios::binary)
        << std::string("\1\2\3\0\0\0\0\0\0\0\4\5\6\7\0\0\0\0\0\0", 20);
    run = Info(File("c.asc"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Holds(run.out, "\"column_count\": 2,\"entry_count\": 3,\"columns\": "
                               "[[1,2,3],[4,5,6]]"))
        << run.out;

    // Value-initialisation zeroes every field not set below, including the flag expected as
    // bankers_must_win false.
    SlipRecord slip{};
    slip.codes[0] = 112;
    slip.codes[1] = 145;
    slip.kinds[0] = 3;
    slip.kinds[1] = 20;
    slip.bankers[0] = 2;
    slip.slotCount = 2;
    slip.combinationSize = 2;
    // The record is copied after the first 4 bytes of a zero-filled buffer, and info is expected
    // to find exactly one slip in it.
    std::string slips(4 + 64 + 10, '\0');
    std::memcpy(slips.data() + 4, &slip, sizeof slip);
    std::ofstream(File("s.axb"), std::ios::binary) << slips;
    run = Info(File("s.axb"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Holds(run.out, "\"slip_count\": 1,\"slips\": [{\"codes\": [112,145],\"kinds\": "
                               "[3,20],\"bankers\": [2],\"bankers_must_win\": false,\"size\": 2}]"))
        << run.out;
}

} // namespace
} // namespace zeph
