/*
 * Tests that a slip store reads a file as a 4-byte leading field followed by 64-byte records. It
 * counts only whole records, keeps at most 50000 of them and leaves its contents alone when a load
 * fails. SlipFile builds such files in memory with a chosen record count and trailing bytes.
 */
#include "SlipStore.h"
#include "SystemFixture.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace zeph::testing;

// Record k gets code 111 + k % 500, so record 1 carries 112. `extra` appends zero bytes that never
// make up a whole record.
std::string SlipFile(int slips, std::size_t extra = 0) {
    std::string f(4 + 64 * static_cast<std::size_t>(slips) + extra, '\0');
    PutValue<std::int32_t>(f, 0, 12345); // not used
    for (int k = 0; k < slips; ++k) {
        SlipRecord slip{};
        slip.codes[0] = static_cast<std::uint16_t>(111 + k % 500);
        slip.kinds[0] = 3;
        slip.bankers[0] = 1;
        slip.slotCount = 2;
        slip.bankersMustWin = 1;
        slip.combinationSize = 3;
        // Each record's bytes are copied to 4 + 64*k, after the leading field.
        std::memcpy(f.data() + 4 + 64 * static_cast<std::size_t>(k), &slip, sizeof slip);
    }
    return f;
}

TEST(SlipStoreTest, CountsWholeRecordsAfterTheLeadingField) {
    TempFolder folder;
    const struct {
        int slips;
        std::size_t extra;
        int count;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {3, 0, 3}, {3, 63, 3}, {0, 62, 0}};
    for (const auto& c : cases) {
        WriteBytes(folder.File("s.axb"), SlipFile(c.slips, c.extra));
        SlipStore store;
        const LoadReport report = store.Load(folder.File("s.axb"));
        ASSERT_TRUE(report.ok) << report.message;
        EXPECT_EQ(store.Count(), c.count) << c.slips << " slips and " << c.extra << " bytes";
    }
    // Two bytes is shorter than the leading field, yet the load succeeds as an empty store.
    WriteBytes(folder.File("tiny.axb"), "ab");
    SlipStore store;
    ASSERT_TRUE(store.Load(folder.File("tiny.axb")).ok);
    EXPECT_EQ(store.Count(), 0);
}

TEST(SlipStoreTest, ReadsTheRecordFields) {
    TempFolder folder;
    WriteBytes(folder.File("s.axb"), SlipFile(2));
    SlipStore store;
    ASSERT_TRUE(store.Load(folder.File("s.axb")).ok);
    ASSERT_EQ(store.Slips().size(), 2u);
    const SlipRecord& slip = store.Slips()[1];
    EXPECT_EQ(slip.codes[0], 112);
    EXPECT_EQ(slip.kinds[0], 3);
    EXPECT_EQ(slip.bankers[0], 1);
    EXPECT_EQ(slip.slotCount, 2);
    EXPECT_EQ(slip.bankersMustWin, 1);
    EXPECT_EQ(slip.combinationSize, 3);
}

TEST(SlipStoreTest, KeepsAtMost50000ButCountsTheFile) {
    TempFolder folder;
    // With 50002 records, Count reports every record in the file while Slips holds only the first
    // 50000.
    WriteBytes(folder.File("big.axb"), SlipFile(50002));
    SlipStore store;
    ASSERT_TRUE(store.Load(folder.File("big.axb")).ok);
    EXPECT_EQ(store.Count(), 50002);
    EXPECT_EQ(store.Slips().size(), 50000u);

    // A file that cannot be read leaves the slips as they were.
    const LoadReport report = store.Load(folder.File("missing.axb"));
    EXPECT_FALSE(report.ok);
    EXPECT_FALSE(report.found);
    EXPECT_EQ(store.Count(), 50002);
}

} // namespace
} // namespace zeph
