// `update` on a folder imported by the tool, with local results and fixtures files.
#include "CliRunner.h"
#include "WeekSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// An import first builds the program folder from the demo season. An update naming a source that
// does not exist must fail with status 1, name that source and leave the database byte for byte
// unchanged. An update with the results and fixtures files must then report 10 filled results and
// the new coupon week.
TEST(CliUpdate, PrintsWhatChangedAndRefusesAMissingSourceWithoutTouchingTheFolder) {
    const fs::path dir = fs::temp_directory_path() / ("zcli-update-" + std::to_string(::getpid()));
    // Leftovers from an earlier run under the same process id are cleared first, because a failed
    // assertion returns before the removal at the end.
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    const std::string season = std::string(ZEPHYRION_DEMO_CSV_DIR) + "/E0/2022-23.csv";
    const std::string text = week::ReadText(season);
    std::ofstream(dir / "E0.csv", std::ios::binary) << week::PublishedOn(text, "03/04/2023");
    std::ofstream(dir / "fixtures.csv", std::ios::binary)
        << week::FixturesOf(text, "04/04/2023", "10/04/2023");
    const std::string cli = ZEPHYRION_CLI;
    const std::string folder = (dir / "folder").string();
    ASSERT_EQ(
        RunCommandLine(cli + " import --out " + folder + " --coupon 01/04/2023 " + season + " 2>&1")
            .status,
        0);

    // A source that is not there: exit 1, the source named, nothing changed.
    const std::string database = week::ReadText(folder + "/zephyrion.dat");
    const CliRun missing =
        RunCommandLine(cli + " update --folder " + folder + " " + (dir / "E0.csv").string() + " " +
                       (dir / "nowhere.csv").string() + " 2>&1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find((dir / "nowhere.csv").string()), std::string::npos) << missing.out;
    EXPECT_EQ(week::ReadText(folder + "/zephyrion.dat"), database);

    const CliRun run =
        RunCommandLine(cli + " update --folder " + folder + " " + (dir / "E0.csv").string() + " " +
                       (dir / "fixtures.csv").string() + " 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Αποτελέσματα που συμπληρώθηκαν: 10\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Νέο κουπόνι: εβδομάδα 04/04/2023 - 10/04/2023"), std::string::npos)
        << run.out;
    fs::remove_all(dir);
}

} // namespace
} // namespace zeph
