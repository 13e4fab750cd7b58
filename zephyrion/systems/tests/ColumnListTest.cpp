#include "ColumnListFile.h"
#include "HitList.h"
#include "LibraryColumns.h"
#include "SystemFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zeph {
namespace {

using namespace zeph::testing;

void AddColumn(ColumnStore& store, std::initializer_list<int> positions) {
    SystemColumn column;
    int i = 0;
    for (int position : positions) {
        column.SetEntry(i++, position, 18);
    }
    column.SetEntryCount(i);
    store.Append(column);
}

TEST(ColumnListTest, SavesUpTo1500Columns) {
    TempFolder folder;
    ColumnStore store(ColumnStore::SystemCapacity);
    AddColumn(store, {1, 2, 300}); // a position above 255 keeps its low byte
    for (int j = 1; j < 1500; ++j) {
        AddColumn(store, {3, 4});
    }
    std::string error;
    ASSERT_TRUE(ColumnListFile::Write(folder.File("ok.asc"), store, &error)) << error;
    const std::string f = ReadBytes(folder.File("ok.asc"));
    ASSERT_EQ(f.size(), 15000u);
    EXPECT_EQ(f.substr(0, 20), std::string("\1\2\x2c\0\0\0\0\0\0\0\3\4\0\0\0\0\0\0\0\0", 20));

    AddColumn(store, {5});
    EXPECT_FALSE(ColumnListFile::Write(folder.File("no.asc"), store, &error));
    EXPECT_EQ(error, "Δεν μπορείς να σώσεις πάνω απο 1500");
    EXPECT_FALSE(std::filesystem::exists(folder.File("no.asc")));
}

TEST(ColumnListTest, ReadsWholeRecordsUpTo1500) {
    TempFolder folder;
    ColumnList list;
    list.records.resize(1); // what a refused file must leave alone
    WriteBytes(folder.File("long.asc"), std::string(1501 * 10, '\1'));
    LoadReport report = ColumnListFile::Read(folder.File("long.asc"), list);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.message, "Οι στήλες είναι πάνω απο 1500");
    EXPECT_EQ(list.records.size(), 1u);

    WriteBytes(folder.File("two.asc"), std::string(25, '\1'));
    report = ColumnListFile::Read(folder.File("two.asc"), list);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(list.records.size(), 2u); // the partial third record is not a column

    WriteBytes(folder.File("empty.asc"), "");
    ASSERT_TRUE(ColumnListFile::Read(folder.File("empty.asc"), list).ok);
    EXPECT_TRUE(list.records.empty());
    EXPECT_EQ(list.EntryCount(), 0);
}

// Every column takes the entry count of the first record, whatever its own bytes hold; the
// outcome of an entry is the first marked outcome of the grid row at its position.
TEST(ColumnListTest, LibraryColumnsTakeTheFirstRecordsLength) {
    ColumnList list;
    list.records = {{1, 2, 3}, {2, 3, 4, 5, 1}, {3, 1, 2}};
    ASSERT_EQ(list.EntryCount(), 3);
    const std::vector<int> firstMarkedRows = {18, 20, 19, 18, 25};
    ColumnStore store(ColumnStore::SystemCapacity);
    OutcomeUsage usage;
    usage.Set(18, 1, 99);
    LibraryColumns::Store(list, firstMarkedRows, store, usage);

    ASSERT_EQ(store.Count(), 3);
    const SystemColumn& second = store.Column(1);
    EXPECT_EQ(second.EntryCount(), 3);
    EXPECT_EQ(second.Position(2), 4);
    EXPECT_EQ(second.Row(2), 18);
    EXPECT_EQ(second.Row(0), 20);
    EXPECT_EQ(usage.Get(18, 1), 0);
}

TEST(ColumnListTest, LibraryColumnsArePricedFromTheCoupon) {
    LiveSystem live;
    auto odds = live.coupon->CouponOddsTable();
    const int codes[] = {112, 133, 145}; // positions 1, 2, 3
    for (int p = 0; p < 3; ++p) {
        MatchRecord& match = odds[static_cast<std::size_t>(codes[p])];
        match.mkod = static_cast<std::uint16_t>(codes[p]);
        match.apod[0] = 1.5 + p; // "1": 1.5, 2.5, 3.5
        live.coupon->CouponTable()[static_cast<std::size_t>(codes[p])] = match;
        live.tables->SelectionMatrix().Set(18, codes[p]);
    }
    SelectedMatches& selected = live.tables->SelectedMatches();
    selected.Rebuild(live.coupon->CouponTable(), live.tables->SelectionMatrix());
    ASSERT_EQ(selected.Count(), 3);

    ColumnList list;
    list.records = {{1, 3}, {2, 3}};
    ColumnStore& store = live.tables->ColumnStore();
    OutcomeUsage& usage = live.tables->OutcomeUsage();
    LibraryColumns::Store(list, std::vector<int>{18, 18, 18}, store, usage);
    EXPECT_EQ(LibraryColumns::Price(store, usage, selected, odds), std::nullopt);
    EXPECT_DOUBLE_EQ(store.Column(0).OddsProduct(), 1.5 * 3.5);
    EXPECT_DOUBLE_EQ(store.Column(1).OddsProduct(), 2.5 * 3.5);
    EXPECT_EQ(usage.Get(18, 3), 2);
    EXPECT_EQ(usage.Get(18, 1), 1);

    // A column at position 5 needs five selected matches first; the columns stay stored.
    list.records = {{1, 5}};
    LibraryColumns::Store(list, std::vector<int>{18, 18, 18}, store, usage);
    EXPECT_EQ(LibraryColumns::Price(store, usage, selected, odds), 5);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(LibraryColumns::MissingMatchesMessage(5),
              "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον 5 Αγώνες .Δηλαδή επέλεξε τις αποδόσεις "
              "( σημεία ) που Θέλεις να αντικαταστήσω.");
}

TEST(ColumnListTest, HitListTexts) {
    const struct {
        const char* answer;
        std::vector<int> hits;
    } cases[] = {
        {"1,2,A", {1, 2, 10}}, {"12", {1, 2}}, {"10", {0, 1}}, {"a", {10}}, {"x; ,", {}},
    };
    for (const auto& c : cases) {
        const ContraGroup::HitFlags flags = ParseHitList(c.answer);
        std::vector<int> set;
        for (int h = 0; h < ContraGroup::HitCounts; ++h) {
            if (flags[static_cast<std::size_t>(h)] != 0) {
                set.push_back(h);
            }
        }
        EXPECT_EQ(set, c.hits) << c.answer;
    }
}

} // namespace
} // namespace zeph
