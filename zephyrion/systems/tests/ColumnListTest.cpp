/*
 * Tests the column-list file and how it turns into stored columns. Write stores each column as a
 * fixed 10-byte record of position bytes and refuses more than 1500 columns. Read takes only whole
 * records, and a refused file leaves the list as it was. LibraryColumns checks a list against the
 * current selection before Store fills the column store and usage counts, and ParseHitList turns
 * typed text into hit flags.
 */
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

// Every entry gets row 18 and the odds product stays unset; Append's result is not checked.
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
    // 300 is kept as its low byte, 300 − 256 = 44, which is the 0x2c in the first record.
    AddColumn(store, {1, 2, 300}); // a position above 255 keeps its low byte
    for (int j = 1; j < 1500; ++j) {
        AddColumn(store, {3, 4});
    }
    std::string error;
    ASSERT_TRUE(ColumnListFile::Write(folder.File("ok.asc"), store, &error)) << error;
    const std::string f = ReadBytes(folder.File("ok.asc"));
    // 1500 columns × 10 bytes each; a record holds its positions in entry order, padded with
    // zeros.
    ASSERT_EQ(f.size(), 15000u);
    EXPECT_EQ(f.substr(0, 20), std::string("\1\2\x2c\0\0\0\0\0\0\0\3\4\0\0\0\0\0\0\0\0", 20));

    // A 1501st column makes Write refuse before any file is created.
    AddColumn(store, {5});
    EXPECT_FALSE(ColumnListFile::Write(folder.File("no.asc"), store, &error));
    EXPECT_EQ(error, "Δεν μπορείς να σώσεις πάνω απο 1500");
    EXPECT_FALSE(std::filesystem::exists(folder.File("no.asc")));
}

TEST(ColumnListTest, ReadsWholeRecordsUpTo1500) {
    TempFolder folder;
    ColumnList list;
    list.records.resize(1); // what a refused file must leave alone
    // 1501 records of 10 bytes, one record over the limit.
    WriteBytes(folder.File("long.asc"), std::string(1501 * 10, '\1'));
    LoadReport report = ColumnListFile::Read(folder.File("long.asc"), list);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.message, "Οι στήλες είναι πάνω απο 1500");
    EXPECT_EQ(list.records.size(), 1u);

    // 25 bytes make two whole 10-byte records plus 5 leftover bytes.
    WriteBytes(folder.File("two.asc"), std::string(25, '\1'));
    report = ColumnListFile::Read(folder.File("two.asc"), list);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(list.records.size(), 2u); // the partial third record is not a column

    // An empty file reads as an empty list, replacing the two records read before, with entry
    // count 0.
    WriteBytes(folder.File("empty.asc"), "");
    ASSERT_TRUE(ColumnListFile::Read(folder.File("empty.asc"), list).ok);
    EXPECT_TRUE(list.records.empty());
    EXPECT_EQ(list.EntryCount(), 0);
}

// Every column takes the entry count of the first record, whatever its own bytes hold; the
// outcome of an entry is the smallest marked outcome of the selected match at its position and
// the odds product comes from the coupon.
TEST(ColumnListTest, LibraryColumnsTakeTheSelectionInForce) {
    LiveSystem live;
    auto odds = live.coupon->CouponOddsTable();
    const int codes[] = {112, 133, 145}; // positions 1, 2, 3
    const int rows[] = {18, 20, 19};     // their smallest marked outcome
    for (int p = 0; p < 3; ++p) {
        MatchRecord& match = odds[static_cast<std::size_t>(codes[p])];
        match.mkod = static_cast<std::uint16_t>(codes[p]);
        match.apod[0] = 1.5 + p; // "1": 1.5, 2.5, 3.5
        match.apod[1] = 3.0;     // "X"
        match.apod[2] = 4.0;     // "2"
        live.coupon->CouponTable()[static_cast<std::size_t>(codes[p])] = match;
        // Row 25 is marked on every code as well, so the outcome taken is the smaller of two
        // marks, not the only one.
        live.tables->SelectionMatrix().Set(rows[p], codes[p]);
        live.tables->SelectionMatrix().Set(25, codes[p]);
    }
    SelectedMatches& selected = live.tables->SelectedMatches();
    ColumnStore& store = live.tables->ColumnStore();
    OutcomeUsage& usage = live.tables->OutcomeUsage();
    // After Store, usage(18, 1) is 1, so Store replaces this 99 rather than adding to it.
    usage.Set(18, 1, 99);

    ColumnList list;
    // The first record has 2 entries, so the trailing 1 in the second record is ignored and column
    // 1 uses positions 2 and 3.
    list.records = {{1, 3}, {2, 3, 1}};
    ASSERT_EQ(list.EntryCount(), 2);
    // No selection yet: refused, however the grid was clicked before.
    EXPECT_EQ(LibraryColumns::Refusal(list, selected), LibraryColumns::MissingMatchesMessage(3));
    EXPECT_EQ(LibraryColumns::MissingMatchesMessage(3),
              "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον 3 Αγώνες .Δηλαδή επέλεξε τις αποδόσεις "
              "( σημεία ) που Θέλεις να αντικαταστήσω.");

    selected.Rebuild(live.coupon->CouponTable(), live.tables->SelectionMatrix());
    ASSERT_EQ(selected.Count(), 3);
    ASSERT_EQ(LibraryColumns::Refusal(list, selected), std::nullopt);
    // Column 0 has position 1 on row 18 (1.5) and position 3 on row 19 (3.0), giving 4.5; column 1
    // has position 2 on row 20 (4.0) and position 3 on row 19, giving 12.0. Position 3 on row 19
    // appears in both columns, hence a usage of 2.
    LibraryColumns::Store(list, selected, odds, store, usage);
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store.Column(1).EntryCount(), 2);
    EXPECT_EQ(store.Column(0).Row(0), 18);
    EXPECT_EQ(store.Column(0).Row(1), 19);
    EXPECT_EQ(store.Column(1).Row(0), 20);
    EXPECT_DOUBLE_EQ(store.Column(0).OddsProduct(), 1.5 * 3.0);
    EXPECT_DOUBLE_EQ(store.Column(1).OddsProduct(), 3.0 * 4.0);
    EXPECT_EQ(usage.Get(19, 3), 2);
    EXPECT_EQ(usage.Get(18, 1), 1);

    // Refused: a position beyond the selection, an entry count beyond it, an empty entry.
    const struct {
        // The message number is the count of matches the list needs: 5 for a position 5 and 4 for
        // four entries. EmptyEntryMessage names record 2, whose 0 lies within its first two
        // entries.
        std::vector<ColumnList::Record> records;
        std::string message;
    } refused[] = {
        {{{1, 5}}, LibraryColumns::MissingMatchesMessage(5)},
        {{{1, 2, 3, 1}}, LibraryColumns::MissingMatchesMessage(4)},
        {{{1, 2}, {3, 0, 1}}, LibraryColumns::EmptyEntryMessage(2)},
    };
    for (const auto& c : refused) {
        list.records = c.records;
        EXPECT_EQ(LibraryColumns::Refusal(list, selected), c.message);
    }
}

TEST(ColumnListTest, HitListTexts) {
    const struct {
        const char* answer;
        std::vector<int> hits;
    } cases[] = {
        {"1,2,A", {1, 2, 10}}, {"12", {1, 2}}, {"10", {0, 1}}, {"a", {10}}, {"x; ,", {}},
    };
    for (const auto& c : cases) {
        // Each character is read on its own: a digit gives its value, 'A' or 'a' gives 10, and
        // anything else is skipped, so "12" means hits 1 and 2, not twelve.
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
