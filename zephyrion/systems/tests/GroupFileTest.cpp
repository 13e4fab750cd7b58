/*
 * Tests that a group file written from one contra group carries only the contras below its count
 * and, when loaded, replaces the target group whole. The written bytes are checked against the
 * layout the test spells out, then loaded into a group that holds other data.
 */
#include "GroupFile.h"
#include "SystemFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zeph {
namespace {

using namespace zeph::testing;

TEST(GroupFileTest, RoundTripReplacesTheGroupWhole) {
    TempFolder folder;
    auto source = std::make_unique<ContraGroup>();
    source->Matrix(0).Set(18, 112);
    source->SetHitFlag(0, 1);
    source->Matrix(2).Set(57, 666);
    source->SetHitFlag(2, 10);
    source->Matrix(3).Set(19, 145); // the contra being edited: not part of the group
    source->SetContraCount(3);
    source->SetLimits(1, 3);
    std::string error;
    ASSERT_TRUE(GroupFile::Write(folder.File("g.obs"), *source, &error)) << error;

    const std::string f = ReadBytes(folder.File("g.obs"));
    // The length must agree both with GroupFile::Size for a count of 3 and with the explicit sum
    // on the next line.
    ASSERT_EQ(f.size(), GroupFile::Size(3));
    EXPECT_EQ(f.size(), 4u + 3 * 39962 + 3 * 2761 + 8);
    EXPECT_EQ(ValueAt<std::int32_t>(f, 0), 3);
    // Matrix bytes start after the 4-byte count, 39960 per contra, indexed row*666 + code-1: slot
    // 2's (57, 666) lands at 4 + 2*39960 + 57*666 + 665.
    EXPECT_EQ(f[4 + 2 * 39960 + 57 * 666 + 665], 1);
    // Slot 3 lies beyond the count, so the six bytes right after the third matrix must be zero.
    EXPECT_EQ(f.substr(4 + 3 * 39960, 6), std::string(6, '\0'));
    const std::size_t hits = 4 + 3 * 39962;
    // Hit flags start at `hits`, 11 bytes per slot: slot 0's flag 1 is at hits+1 and slot 2's flag
    // 10 is at hits+22+10.
    EXPECT_EQ(f[hits + 1], 1);
    EXPECT_EQ(f[hits + 22 + 10], 1);
    EXPECT_EQ(ValueAt<std::int32_t>(f, f.size() - 8), 1);
    EXPECT_EQ(ValueAt<std::int32_t>(f, f.size() - 4), 3);

    // The group it lands in had more contras: they go, and so does its edited slot.
    auto live = std::make_unique<ContraGroup>();
    // All six slots are filled and the count is 5, so leftovers beyond the file's count of 3 would
    // show after the load.
    for (int slot = 0; slot < 6; ++slot) {
        live->Matrix(slot).Set(20, 300);
        live->SetHitFlag(slot, 4);
    }
    live->SetContraCount(5);
    const LoadReport report = GroupFile::Load(folder.File("g.obs"), *live);
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_EQ(live->ContraCount(), 3);
    EXPECT_EQ(live->Lower(), 1);
    EXPECT_EQ(live->Upper(), 3);
    EXPECT_TRUE(live->Matrix(2).Get(57, 666));
    EXPECT_FALSE(live->Matrix(0).Get(20, 300));
    EXPECT_TRUE(live->HitFlag(2, 10));
    EXPECT_FALSE(live->HitFlag(0, 4));
    // Slots 3 to 5 come back empty, including those that lie inside the old count of 5.
    for (int slot = 3; slot < 6; ++slot) {
        EXPECT_FALSE(live->Matrix(slot).Any()) << slot;
    }
}

} // namespace
} // namespace zeph
