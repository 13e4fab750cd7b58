// The real import of the results copied into the repository: the demo program folder.
#include "ChampionshipList.h"
#include "Date.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace zeph {
namespace {

TEST(DemoData, TheCouponWeekIsFullAndEveryChampionshipPresent) {
    std::vector<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(ZEPHYRION_DEMO_CSV_DIR)) {
        if (entry.path().extension() == ".csv") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    ASSERT_EQ(paths.size(), 22u); // 11 leagues, 2021-22 and 2022-23

    Importer importer(Importer::Options{"/nonexistent-output", ParseDate("01/04/2023"), false});
    for (const std::string& path : paths) {
        ASSERT_TRUE(importer.ReadFile(path)) << path;
    }
    ASSERT_TRUE(importer.Build());
    const ImportReport& report = importer.report();
    EXPECT_EQ(report.refusedRows, 0u);

    // Every championship of the input plays in the coupon week, each code once.
    std::map<std::string, int> couponByChampionship;
    std::set<int> codes;
    for (const MatchRecord& r : importer.records()) {
        if (!r.hasResult()) {
            ++couponByChampionship[r.mkratos.text()];
            codes.insert(r.mkod);
            EXPECT_GE(r.mdate, *ParseDate("28/03/2023"));
            EXPECT_LE(r.mdate, *ParseDate("03/04/2023"));
        }
    }
    EXPECT_EQ(couponByChampionship.size(), 11u);
    EXPECT_EQ(codes.size(), report.couponMatches);
    EXPECT_GE(report.couponMatches, 90u);
    // The unresolved tail is the end of the file.
    const auto& records = importer.records();
    const std::size_t resolved = records.size() - report.couponMatches;
    EXPECT_TRUE(std::all_of(records.begin(),
                            records.begin() + static_cast<std::ptrdiff_t>(resolved),
                            [](const MatchRecord& r) { return r.hasResult(); }));

    // The championship list names the same 11, and each has its statistics file.
    ChampionshipList list;
    list.Parse(fixtures::FileOf(importer, "krathnow.txt"));
    ASSERT_EQ(list.ChampionshipCount(), 11);
    for (const Championship& championship : list.entries()) {
        SCOPED_TRACE(championship.key);
        EXPECT_EQ(couponByChampionship.count(championship.key), 1u);
        EXPECT_GT(fixtures::FileOf(importer, championship.key + ".stt").size(), 5u + 40902u);
    }
}

} // namespace
} // namespace zeph
