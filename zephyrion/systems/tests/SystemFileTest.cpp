/*
 * Tests the system file. A save writes the parts of a live system at fixed offsets, followed by a
 * contra block sized by the group counts and a tail whose column records follow the stored last
 * index. A load restores those parts, and a short or inconsistent file is refused without touching
 * anything. FillSystem builds the system most tests save. Tail, KeepEveryAgain and LastIndexAt
 * give tail offsets for a given length of contra block, and SaveToFile saves a system and returns
 * the file's bytes.
 */
#include "SystemFile.h"
#include "GroupFile.h"
#include "SystemFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <sys/resource.h>

namespace zeph {
namespace {

using namespace zeph::testing;

// The tail of a file whose variable block is `variable` bytes long.
constexpr std::size_t Tail(std::size_t variable = 0) {
    // With no contras the tail starts exactly at FixedPartSize. Each contra that is written shifts
    // it by ContraSize.
    return SystemFile::FixedPartSize + variable;
}
constexpr std::size_t KeepEveryAgain(std::size_t variable) {
    // Nine bytes into the tail sits a second int64 keep-every value. TheLaterKeepEveryWins shows
    // that a load takes it over the one at offset 12.
    return Tail(variable) + 9;
}
constexpr std::size_t LastIndexAt(std::size_t variable) {
    // 17 bytes of tail fields come first, then an outcome-usage block of 159840 bytes (39960 int32
    // cells at (row*666 + code-1)*4). The int32 last column index follows.
    return Tail(variable) + 17 + 159840;
}

// Two matches marked, groups 0 and 1 taking part, group 2 empty (so `GroupCount` stops
// there and group 3's contra stays out of the file), three stored columns, every switch set.
void FillSystem(LiveSystem& live) {
    // Coupon records 112 and 145 are the codes that the selection, the selected table and the
    // contras below refer to.
    SharedTables& t = *live.tables;
    auto coupon = live.coupon->CouponTable();
    coupon[112] = EmptyMatchRecord();
    coupon[112].mkod = 112;
    coupon[112].mhome.set("Fulham");
    coupon[112].apod[0] = 2.1;
    coupon[145] = EmptyMatchRecord();
    coupon[145].mkod = 145;
    coupon[145].mhome.set("ΑΕΚ");
    coupon[145].apod[1] = 3.0;
    live.database->SetLastResultDayStart(1200);

    t.SelectionMatrix().Set(18, 112);
    t.SelectionMatrix().Set(19, 145);
    SelectedMatches& selected = t.SelectedMatches();
    // The list form is rebuilt from the coupon and the selection matrix. The table rows are then
    // filled by hand: row 0 with codes 112 and 145, row 1 with rows 18 and 19.
    selected.Rebuild(coupon, t.SelectionMatrix());
    selected.SetTableCount(2);
    selected.SetTableEntry(0, 1, 112);
    selected.SetTableEntry(0, 2, 145);
    selected.SetTableEntry(1, 1, 18);
    selected.SetTableEntry(1, 2, 19);

    ContraGroup& g0 = t.ContraTable().Group(0);
    g0.Matrix(0).Set(18, 112);
    g0.SetHitFlag(0, 1);
    g0.Matrix(1).Set(19, 145);
    g0.SetHitFlag(1, 0);
    // Slot 1 gets two flags, 0 and 2, so one slot's 11 hit bytes hold more than one set entry.
    g0.SetHitFlag(1, 2);
    g0.SetContraCount(2);
    g0.SetLimits(1, 2);
    ContraGroup& g1 = t.ContraTable().Group(1);
    g1.Matrix(0).Set(19, 145);
    g1.SetHitFlag(0, 1);
    g1.SetContraCount(1);
    g1.SetLimits(1, 1);
    // Group 3 comes after the empty group 2, so none of it is written.
    ContraGroup& g3 = t.ContraTable().Group(3);
    g3.Matrix(0).Set(18, 112);
    g3.SetHitFlag(0, 1);
    g3.SetContraCount(1);
    g3.SetLimits(1, 1);

    t.OutcomeUsage().Set(19, 2, 5);
    const struct {
        int positions[2];
        int rows[2];
        int entries;
        double odds;
    } columns[] = {
        {{1, 2}, {18, 19}, 2, 6.3}, {{2, 0}, {19, 0}, 1, 3.0}, {{1, 0}, {18, 0}, 1, 2.1}};
    for (const auto& c : columns) {
        SystemColumn column;
        for (int i = 0; i < c.entries; ++i) {
            column.SetEntry(i, c.positions[i], c.rows[i]);
        }
        column.SetEntryCount(c.entries);
        column.SetOddsProduct(c.odds);
        t.ColumnStore().Append(column);
    }
    // Both counters exceed the 32-bit range. Only FullCount's part below a billion, 123, appears
    // in the file's last 8 bytes, and AcceptedCount keeps only its billions.
    t.SystemCounters().FullCount().set(3'000'000'123);
    t.SystemCounters().AcceptedCount().set(2'000'000'456);

    CriteriaTable& criteria = t.CriteriaTable();
    criteria.SetCell(0, 0);
    criteria.SetCell(1, 0);
    criteria.SetSymmetrySwitch(true);
    criteria.SetOddPositionsSwitch(true);
    criteria.SetOddCountAllowed(3);

    // Sizes 2 and 4 set bytes 1 and 3 of the ten size flags at offset 20.
    live.limits.SetSizeBox(2, true);
    live.limits.SetSizeBox(4, true);
    live.limits.SetKeepEveryText("7");
}

// What FillSystem's file looks like: groups 0 and 1 carry 2 and 1 contras.
constexpr std::array<int, ContraTable::Groups> FilledCounts = {2, 1, 0, 1, 0, 0, 0};
// The file holds three contras, two from group 0 and one from group 1, at ContraSize bytes each.
constexpr std::size_t FilledVariable = 3 * SystemFile::ContraSize;

template <typename A, typename B> bool SameBytes(const A& a, const B& b) {
    // Comparing both ranges end to end makes a length mismatch fail as well.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::string SaveToFile(LiveSystem& live, const std::string& path) {
    SystemParts parts = live.Parts();
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that returns
    // a value. After a failed save the test still reads whatever is on disk.
    EXPECT_TRUE(SystemFile::Save(path, parts, &error)) << error;
    return ReadBytes(path);
}

TEST(SystemFileTest, RoundTripRestoresWhatTheFileCarries) {
    TempFolder folder;
    LiveSystem saved;
    FillSystem(saved);
    // The first save is kept for the byte-for-byte comparison at the end.
    const std::string first = SaveToFile(saved, folder.File("a.plu"));

    LiveSystem loaded;
    SystemImage image;
    SystemParts parts = loaded.Parts();
    const LoadReport report = SystemFile::Load(folder.File("a.plu"), image, parts);
    ASSERT_TRUE(report.ok) << report.message;
    // `records` counts the three stored columns.
    EXPECT_EQ(report.records, 3);

    const SharedTables& a = *saved.tables;
    const SharedTables& b = *loaded.tables;
    EXPECT_TRUE(SameBytes(std::as_bytes(saved.coupon->CouponTable()),
                          std::as_bytes(loaded.coupon->CouponTable())));
    EXPECT_EQ(loaded.coupon->CouponTable()[145].mhome.text(), "ΑΕΚ");
    EXPECT_EQ(loaded.database->LastResultDayStart(), 1200);
    EXPECT_TRUE(SameBytes(a.SelectionMatrix().bytes(), b.SelectionMatrix().bytes()));
    EXPECT_TRUE(SameBytes(a.SelectedMatches().TableBytes(), b.SelectedMatches().TableBytes()));
    // The list form follows the loaded coupon and selection.
    EXPECT_EQ(b.SelectedMatches().Count(), 2);
    EXPECT_EQ(b.SelectedMatches().Code(2), 145);
    EXPECT_EQ(b.SelectedMatches().OutcomeRow(2, 0), 19);

    const ContraTable& contras = b.ContraTable();
    // GroupCount is 2 because group 2 is empty.
    EXPECT_EQ(contras.GroupCount(), 2);
    for (int g : {0, 1}) {
        const ContraGroup& from = a.ContraTable().Group(g);
        const ContraGroup& to = contras.Group(g);
        EXPECT_EQ(to.ContraCount(), from.ContraCount());
        EXPECT_EQ(to.Lower(), from.Lower());
        EXPECT_EQ(to.Upper(), from.Upper());
        EXPECT_TRUE(SameBytes(std::as_bytes(from.Matrices()), std::as_bytes(to.Matrices())));
        EXPECT_TRUE(SameBytes(std::as_bytes(from.HitTable()), std::as_bytes(to.HitTable())));
    }
    // Group 3 keeps its count, but neither its contra nor its limits travel.
    EXPECT_EQ(contras.Group(3).ContraCount(), 1);
    EXPECT_FALSE(contras.Group(3).Matrix(0).Any());
    EXPECT_EQ(contras.Group(3).Upper(), 0);

    EXPECT_TRUE(SameBytes(a.OutcomeUsage().bytes(), b.OutcomeUsage().bytes()));
    EXPECT_EQ(b.ColumnCount(), 3);
    EXPECT_TRUE(
        SameBytes(std::as_bytes(a.ColumnStore().used()), std::as_bytes(b.ColumnStore().used())));
    EXPECT_TRUE(SameBytes(a.CriteriaTable().bytes(), b.CriteriaTable().bytes()));
    EXPECT_EQ(b.SystemCounters().FullCount().value(), 3'000'000'123u);
    // Only the billions of `AcceptedCount` are stored.
    EXPECT_EQ(b.SystemCounters().AcceptedCount().value(), 2'000'000'000u);
    // Only sizes 2 and 4 were set, so every other size flag must come back false.
    for (int size = 1; size <= 10; ++size) {
        EXPECT_EQ(loaded.limits.SizeFlag(size), size == 2 || size == 4) << size;
    }
    EXPECT_EQ(loaded.limits.KeepEveryText(), "7");

    // Written again as it now stands, the file is the same byte for byte.
    std::string error;
    // Write, not Save, is applied to the loaded parts. Equal bytes show that loading and writing
    // are inverse for everything the file carries.
    ASSERT_TRUE(SystemFile::Write(folder.File("b.plu"), parts, &error)) << error;
    EXPECT_TRUE(ReadBytes(folder.File("b.plu")) == first);
}

TEST(SystemFileTest, WritesEveryFieldAtItsOffset) {
    TempFolder folder;
    LiveSystem live;
    FillSystem(live);
    const std::string f = SaveToFile(live, folder.File("a.plu"));
    ASSERT_EQ(f.size(), SystemFile::Size(2, FilledCounts, 2));

    // Offset 0 holds 3, the stored column count, and offset 12 holds keep-every 7.
    EXPECT_EQ(ValueAt<std::uint32_t>(f, 0), 3u);
    EXPECT_EQ(ValueAt<std::uint32_t>(f, 4), 2u);
    EXPECT_EQ(ValueAt<std::int32_t>(f, 8), 0);
    EXPECT_EQ(ValueAt<std::int64_t>(f, 12), 7);
    EXPECT_EQ(f.substr(20, 10), std::string("\0\1\0\1\0\0\0\0\0\0", 10));
    // Coupon records start at 30 and take 504 bytes each, so code 145's record begins at 30 +
    // 145*504. Its code is the uint16 at +24.
    EXPECT_EQ(ValueAt<std::uint16_t>(f, 30 + 145 * 504 + 24), 145);
    // After the coupon come the last-result day start at 336198 and the selection matrix at
    // 336202, indexed row*666 + code-1.
    EXPECT_EQ(ValueAt<std::int32_t>(f, 336198), 1200);
    EXPECT_EQ(f[336202 + 12798], 1); // "X" of code 145
    EXPECT_EQ(ValueAt<std::uint16_t>(f, 376162), 2);
    // Selected-table entries are uint16 values from 376164. Row 0's position p sits at 376164 +
    // 2*(p-1).
    EXPECT_EQ(ValueAt<std::uint16_t>(f, 376164 + 2 * 1), 145); // row 0, position 2
    // GroupCount sits at 456084, the seven group counts from 456088, and group data from 456116.
    EXPECT_EQ(ValueAt<std::int32_t>(f, 456084), 2);
    for (std::size_t g = 0; g < 7; ++g) {
        EXPECT_EQ(ValueAt<std::int32_t>(f, 456088 + 4 * g), FilledCounts[g]) << g;
    }

    // Group 0: two matrices, their hit flags, the limits and 8 reserved bytes.
    const std::size_t g0 = 456116;
    // Contra k's matrix starts at g0 + k*39960. Contra 0's (18, 112) lands at 18*666 + 111.
    EXPECT_EQ(f[g0 + 18 * 666 + 111], 1);
    EXPECT_EQ(f[g0 + 39960 + 19 * 666 + 144], 1);
    EXPECT_EQ(f.substr(g0 + 2 * 39960, 22), std::string("\0\1\0\0\0\0\0\0\0\0\0"
                                                        "\1\0\1\0\0\0\0\0\0\0\0",
                                                        22));
    EXPECT_EQ(ValueAt<std::int32_t>(f, g0 + 2 * 39960 + 22), 1);
    EXPECT_EQ(ValueAt<std::int32_t>(f, g0 + 2 * 39960 + 26), 2);
    EXPECT_EQ(ValueAt<std::int64_t>(f, g0 + 2 * 39960 + 30), 0);
    // Group 1 follows at once.
    const std::size_t g1 = g0 + 2 * SystemFile::ContraSize;
    EXPECT_EQ(f[g1 + 19 * 666 + 144], 1);
    EXPECT_EQ(f[g1 + 39960 + 1], 1);
    EXPECT_EQ(ValueAt<std::int32_t>(f, g1 + 39960 + 11), 1);
    EXPECT_EQ(ValueAt<std::int32_t>(f, g1 + 39960 + 15), 1);

    const std::size_t tail = Tail(FilledVariable);
    // The tail opens with nine zero bytes, and the repeated keep-every follows them.
    EXPECT_EQ(f.substr(tail, 9), std::string(9, '\0'));
    EXPECT_EQ(ValueAt<std::int64_t>(f, KeepEveryAgain(FilledVariable)), 7);
    // Outcome-usage cell (19, 2) sits at cell index 19*666 + 1 and holds 5.
    EXPECT_EQ(ValueAt<std::int32_t>(f, tail + 17 + (19 * 666 + 1) * 4), 5);
    const std::size_t last = LastIndexAt(FilledVariable);
    // The last index is 2 for three stored columns.
    EXPECT_EQ(ValueAt<std::int32_t>(f, last), 2);
    const std::size_t column = last + 4;
    // Column records are 160 bytes. Entry 1's position and row are at +6 and +8, the odds product
    // is a double at +64, and the entry count is the byte at +156.
    EXPECT_EQ(ValueAt<std::int16_t>(f, column + 6), 2);
    EXPECT_EQ(ValueAt<std::int16_t>(f, column + 8), 19);
    EXPECT_EQ(ValueAt<double>(f, column + 64), 6.3);
    EXPECT_EQ(f[column + 156], 2);
    const std::size_t criteria = column + 3 * 160;
    // Criteria follow the three column records, 51 bytes per criteria column.
    EXPECT_EQ(f[criteria + 51], 1); // column 1, row 0
    // From criteria+918 the bytes read 1, 0, 1 for the two switches set in FillSystem. The table
    // from criteria+921 marks allowed odd count 3 at its index 3.
    EXPECT_EQ(f.substr(criteria + 918, 3), std::string("\1\0\1", 3));
    EXPECT_EQ(f[criteria + 921 + 3], 1);
    // The last 8 bytes hold 123, FullCount's part below a billion.
    EXPECT_EQ(ValueAt<std::int64_t>(f, f.size() - 8), 123);
}

TEST(SystemFileTest, SizeFollowsGroupsAndColumns) {
    // Base is the size with no contras and no column records: the fixed part up to the group block
    // at 456116 plus every tail field.
    constexpr std::uint64_t Base = 456116 + 8 + 1 + 8 + 159840 + 4 + 918 + 1 + 1 + 1 + 11 + 8;
    // Records number lastIndex + 1, capped at 50000, so -1 gives none and 9 gives ten. INT_MAX
    // must still give the cap rather than overflow. Seven groups of 251 contras make 1757.
    const struct {
        int groupCount;
        std::array<int, 7> counts;
        int lastIndex;
        std::uint64_t size;
    } cases[] = {
        {0, {}, -1, Base},
        {0, {5, 5}, 9, Base + 10 * 160}, // counts beyond `GroupCount` add nothing
        {2, {2, 1, 0, 1}, 2, Base + 3 * 39979 + 3 * 160},
        {7, {251, 251, 251, 251, 251, 251, 251}, 49999, Base + 1757 * 39979 + 50000 * 160},
        {0, {}, 70000, Base + 50000 * 160},
        {0, {}, 2147483647, Base + 50000 * 160},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemFile::Size(c.groupCount, c.counts, c.lastIndex), c.size)
            << c.groupCount << " groups, index " << c.lastIndex;
    }
}

TEST(SystemFileTest, ColumnIndexFromNoneToBeyondTheStore) {
    TempFolder folder;
    {
        // No stored column: index −1 and no record.
        LiveSystem empty;
        // An empty store is written with index -1 and no column record.
        const std::string f = SaveToFile(empty, folder.File("none.plu"));
        EXPECT_EQ(f.size(), SystemFile::Size(0, {}, -1));
        EXPECT_EQ(ValueAt<std::int32_t>(f, LastIndexAt(0)), -1);
    }

    LiveSystem full;
    ColumnStore& store = full.tables->ColumnStore();
    // The store is filled to capacity, and the last column gets an entry so that record 49999 can
    // be recognised after the load.
    store.SetCount(ColumnStore::SystemCapacity);
    store.Column(49999).SetEntry(0, 1, 18);
    store.Column(49999).SetEntryCount(1);
    std::string f = SaveToFile(full, folder.File("full.plu"));
    EXPECT_EQ(f.size(), SystemFile::Size(0, {}, 49999));
    EXPECT_EQ(ValueAt<std::int32_t>(f, LastIndexAt(0)), 49999);

    // A file of another version may carry a larger index; its 50000 records are read.
    PutValue<std::int32_t>(f, LastIndexAt(0), 70000);
    WriteBytes(folder.File("beyond.plu"), f);
    LiveSystem loaded;
    SystemImage image;
    SystemParts parts = loaded.Parts();
    const LoadReport report = SystemFile::Load(folder.File("beyond.plu"), image, parts);
    ASSERT_TRUE(report.ok) << report.message;
    // The load caps at 50000 records even though the patched index says 70000.
    EXPECT_EQ(loaded.tables->ColumnCount(), 50000);
    EXPECT_EQ(loaded.tables->ColumnStore().Column(49999).Position(0), 1);
}

TEST(SystemFileTest, TheLaterKeepEveryWins) {
    TempFolder folder;
    LiveSystem live;
    std::string f = SaveToFile(live, folder.File("a.plu"));
    // The two keep-every fields are given different values so the test shows which one the load
    // uses.
    PutValue<std::int64_t>(f, 12, 5);
    PutValue<std::int64_t>(f, KeepEveryAgain(0), 9);
    WriteBytes(folder.File("a.plu"), f);
    SystemImage image;
    SystemParts parts = live.Parts();
    ASSERT_TRUE(SystemFile::Load(folder.File("a.plu"), image, parts).ok);
    EXPECT_EQ(live.limits.KeepEveryText(), "9");
}

// The live tables are exchanged with the image's on every load, so the image comes back
// holding whatever the player edited; nothing of it may reach the next system.
TEST(SystemFileTest, ALoadLeavesNoContraOfAnEarlierSystem) {
    TempFolder folder;
    {
        LiveSystem big;
        ContraGroup& group = big.tables->ContraTable().Group(0);
        for (int slot = 0; slot < 3; ++slot) {
            group.Matrix(slot).Set(18, 111 + slot);
            group.SetHitFlag(slot, 1);
        }
        group.SetContraCount(3);
        SaveToFile(big, folder.File("big.plu"));
        // The group is saved again with count 1. Slots 1 and 2 still hold contras in memory, but
        // only slot 0 is written.
        group.SetContraCount(1);
        SaveToFile(big, folder.File("small.plu"));
    }
    LiveSystem live;
    SystemImage image;
    SystemParts parts = live.Parts();
    ASSERT_TRUE(SystemFile::Load(folder.File("big.plu"), image, parts).ok);
    // Slot 5 is edited in the live tables, beyond the loaded count of 3.
    live.tables->ContraTable().Group(0).Matrix(5).Set(20, 200); // edited beyond the count
    // The first load of small.plu leaves in the image the tables that held big's contras and the
    // edit. The second load brings them back into live, so the checks run on that set.
    ASSERT_TRUE(SystemFile::Load(folder.File("small.plu"), image, parts).ok);
    ASSERT_TRUE(SystemFile::Load(folder.File("small.plu"), image, parts).ok);

    const ContraGroup& group = live.tables->ContraTable().Group(0);
    EXPECT_EQ(group.ContraCount(), 1);
    EXPECT_TRUE(group.IsComplete(0));
    for (int slot : {1, 2, 5}) {
        EXPECT_FALSE(group.Matrix(slot).Any()) << slot;
        EXPECT_FALSE(group.HitFlag(slot, 1)) << slot;
    }
}

// A file that is short or whose counts do not fit the tables is refused with a message and
// changes nothing, whichever reader meets it.
TEST(SystemFileTest, DamagedFilesChangeNothing) {
    TempFolder folder;
    std::string system;
    {
        LiveSystem source;
        FillSystem(source);
        system = SaveToFile(source, folder.File("source.plu"));
    }
    std::string group;
    {
        LiveSystem source;
        FillSystem(source);
        std::string error;
        ASSERT_TRUE(GroupFile::Write(folder.File("source.obs"),
                                     source.tables->ContraTable().Group(0), &error));
        group = ReadBytes(folder.File("source.obs"));
    }
    // `column` is the offset of the first column record in FillSystem's file.
    const std::size_t column = LastIndexAt(FilledVariable) + 4;
    // `cut` truncates a copy to a length, and `put` overwrites one value at an offset.
    auto cut = [](std::size_t size) { return [size](std::string& f) { f.resize(size); }; };
    auto put = [](std::size_t offset, auto value) {
        return [offset, value](std::string& f) { PutValue(f, offset, value); };
    };
    // Each case damages a copy of either the saved system or the saved group 0 file, and `says` is
    // a piece of text the refusal message must contain.
    const struct {
        const char* name;
        bool isGroup;
        std::function<void(std::string&)> damage;
        const char* says;
    } cases[] = {
        {"system ends inside the coupon", false, cut(1000), "τελειώνει πριν"},
        {"system ends inside its contras", false, cut(456116 + 100), "τελειώνει πριν"},
        {"system lacks its last byte", false, cut(system.size() - 1), "τελειώνει πριν"},
        {"GroupCount 8", false, put(456084, std::int32_t{8}), "8 ομάδες"},
        {"GroupCount -1", false, put(456084, std::int32_t{-1}), "-1 ομάδες"},
        {"contra count 252", false, put(456088 + 4, std::int32_t{252}), "252 κόντρες"},
        {"negative contra count", false, put(456088, std::int32_t{-3}), "-3 κόντρες"},
        {"667 selected matches", false, put(376162, std::uint16_t{667}), "667 επιλεγμένους"},
        {"column index -2", false, put(column - 4, std::int32_t{-2}), "αρνητικό πλήθος"},
        {"a column of 11 entries", false, put(column + 156, std::uint8_t{11}), "11 σημεία"},
        {"a column with NaN odds", false,
         put(column + 64, std::numeric_limits<double>::quiet_NaN()), "άκυρη απόδοση"},
        {"a coupon match with infinite odds", false,
         [](std::string& f) {
             // Record slot 7 gets code 117 and an infinite apod[1], so the message must name code
             // 117.
             const std::size_t slot = 30 + 7 * sizeof(MatchRecord);
             PutValue(f, slot + offsetof(MatchRecord, mkod), std::uint16_t{117});
             PutValue(f, slot + offsetof(MatchRecord, apod) + 8,
                      std::numeric_limits<double>::infinity());
         },
         "κωδικό 117"},
        {"group of 252 contras", true, put(0, std::int32_t{252}), "252 κόντρες"},
        {"group of -1 contras", true, put(0, std::int32_t{-1}), "-1 κόντρες"},
        {"group ends inside its hit flags", true, cut(4 + 2 * 39962 + 5), "τελειώνει πριν"},
        {"group lacks its upper limit", true, cut(group.size() - 4), "τελειώνει πριν"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.isGroup ? group : system;
        c.damage(bytes);
        const std::string path = folder.File(c.isGroup ? "damaged.obs" : "damaged.plu");
        WriteBytes(path, bytes);

        LiveSystem live;
        // Every part a load could touch gets a marker value here, and each marker is checked
        // unchanged after the refusal.
        live.tables->SelectionMatrix().Set(20, 666);
        live.coupon->CouponTable()[5].mkod = 555;
        live.database->SetLastResultDayStart(77);
        live.tables->ColumnStore().SetCount(4);
        live.limits.SetKeepEveryText("3");
        // Group 6 carries marker values and also serves as the target of the group-file cases.
        ContraGroup& kept = live.tables->ContraTable().Group(6);
        kept.Matrix(0).Set(18, 111);
        kept.SetContraCount(9);
        kept.SetLimits(2, 5);

        LoadReport report;
        if (c.isGroup) {
            report = GroupFile::Load(path, kept);
        } else {
            SystemImage image;
            SystemParts parts = live.Parts();
            report = SystemFile::Load(path, image, parts);
        }
        EXPECT_FALSE(report.ok);
        EXPECT_NE(report.message.find(c.says), std::string::npos) << report.message;
        // Besides its own reason, every refusal must contain the shared no-change text.
        EXPECT_NE(report.message.find("Δεν άλλαξε τίποτα"), std::string::npos);

        EXPECT_TRUE(live.tables->SelectionMatrix().Get(20, 666));
        EXPECT_EQ(live.coupon->CouponTable()[5].mkod, 555);
        EXPECT_EQ(live.database->LastResultDayStart(), 77);
        EXPECT_EQ(live.tables->ColumnCount(), 4);
        EXPECT_EQ(live.limits.KeepEveryText(), "3");
        EXPECT_EQ(kept.ContraCount(), 9);
        EXPECT_EQ(kept.Upper(), 5);
        EXPECT_TRUE(kept.Matrix(0).Get(18, 111));
    }
}

// A save that fails half way (here the file-size limit of the process) leaves the previous
// file as it was and no temporary file behind.
TEST(SystemFileTest, AFailedSaveKeepsThePreviousFile) {
    TempFolder folder;
    const std::string path = folder.File("kept.plu");
    LiveSystem small;
    const std::string before = SaveToFile(small, path);

    LiveSystem big;
    ContraGroup& group = big.tables->ContraTable().Group(0);
    for (int slot = 0; slot < 100; ++slot) {
        group.Matrix(slot).Set(18, 111);
        group.SetHitFlag(slot, 1);
    }
    // At ContraSize bytes each, 100 contras far exceed the 1 MiB limit set below, so the save must
    // fail part way.
    group.SetContraCount(100);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1024 * 1024;
    // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    SystemParts parts = big.Parts();
    std::string error;
    const bool written = SystemFile::Save(path, parts, &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "Δεν μπορώ να γράψω το αρχείο " + path);
    EXPECT_TRUE(ReadBytes(path) == before);
    // Exactly one entry remains: the kept file, with no temporary file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace zeph
