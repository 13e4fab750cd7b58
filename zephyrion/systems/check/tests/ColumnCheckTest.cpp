// "Διαλογή" of the stored columns and the slip check with its report file.
#include "ColumnCheck.h"
#include "ResultList.h"
#include "SlipCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace zeph {
namespace {

// Positions 1..3 are the codes 112, 145 and 211.
class ColumnCheckTest : public ::testing::Test {
  protected:
    // Only coupon slots 1 to 3 get codes, and each code is marked on row 18, so Rebuild yields
    // three selected matches that the Add calls below name by position.
    void SetUp() override {
        auto coupon = std::make_unique<std::array<MatchRecord, 667>>();
        FlagMatrix marks;
        const int codes[] = {112, 145, 211};
        for (int i = 0; i < 3; ++i) {
            (*coupon)[static_cast<std::size_t>(i + 1)].mkod = static_cast<std::uint16_t>(codes[i]);
            marks.Set(18, codes[i]);
        }
        m_selected->Rebuild(*coupon, marks);
    }

    // A column of (position, row) entries with its odds product.
    void Add(std::initializer_list<std::pair<int, int>> entries, double odds) {
        // Entries go in at indexes 0, 1, ... in the order given, and the entry count is the number
        // of pairs, so Add({{1, 18}, {2, 19}}, 3.5) makes a two-entry column with odds product
        // 3.5. ASSERT_TRUE in this void helper ends only the helper on a failed Append, not the
        // calling test.
        SystemColumn column;
        int i = 0;
        for (const auto& [position, row] : entries) {
            column.SetEntry(i++, position, row);
        }
        column.SetEntryCount(i);
        column.SetOddsProduct(odds);
        ASSERT_TRUE(m_store->Append(column));
    }

    // gtest builds a fresh fixture for each test, so every test starts with an empty store and an
    // empty winning matrix.
    std::unique_ptr<SelectedMatches> m_selected = std::make_unique<SelectedMatches>();
    std::unique_ptr<ColumnStore> m_store =
        std::make_unique<ColumnStore>(ColumnStore::SystemCapacity);
    std::unique_ptr<FlagMatrix> m_winning = std::make_unique<FlagMatrix>();
};

TEST_F(ColumnCheckTest, OneWinnerAmongTenReturnsOneFiveAndANetOfZero) {
    // Column 4 wins: 112 "1" and 145 "X" (odds 3,5); the others miss one entry or more.
    for (int j = 1; j <= 10; ++j) {
        if (j == 4) {
            Add({{1, 18}, {2, 19}}, 3.5);
        } else {
            Add({{1, 18}, {2, 20}}, 2.0 + j);
        }
    }
    // This column would win on 211 row 18, so lowering the count to 10 shows that Run reads only
    // the first Count() columns: one line and a return of 0.3 × 3.5 = 1.05.
    Add({{3, 18}}, 1.5);
    m_store->SetCount(10); // the eleventh is not stored
    m_winning->Set(18, 112);
    m_winning->Set(19, 145);
    m_winning->Set(18, 211);

    const ColumnCheck::Result result = ColumnCheck::Run(*m_store, *m_selected, *m_winning);
    ASSERT_TRUE(result.ran);
    // The tally is indexed by entry count minus one, then by hits: tally[1][2] holds the two-entry
    // column with two hits and tally[1][1] the nine with one.
    EXPECT_EQ(result.tally[1][2], 1);
    EXPECT_EQ(result.tally[1][1], 9);
    EXPECT_DOUBLE_EQ(result.totalReturn, 0.3 * 3.5);
    // The cost side is 10 columns × 0.3 = 3.00, so the net expected is exactly 0.0 rather than
    // −1.95.
    EXPECT_EQ(result.net, 0.0); // 1,05 − 3,00 is shown as 0
    ASSERT_EQ(result.lines.size(), 1u);
    // A result line holds the return with a decimal comma, the column's 1-based number, its
    // positions each preceded by '-', and its match codes each followed by a comma.
    EXPECT_EQ(result.lines[0], " Απόδοση. 1,05 e.       Στήλη 4 -->-1-2 Αγώνες :112,145,");
    // The summary has one line per non-zero tally cell, in increasing hits, each ending in \n\r;
    // then come the net 0 and the total return 1.05 rounded to a whole 1.
    EXPECT_EQ(result.message, "Αποτελέσματα διαλογής    \n\r\n\r"
                              "2άδες με 1 επιτυχίες  στήλες : 9\n\r"
                              "2άδες με 2 επιτυχίες  στήλες : 1\n\r"
                              "\n\r\n\r0\n\r Απόδοση :1 E");
}

TEST_F(ColumnCheckTest, NoWinnerMarkedCountsEveryColumnUnderNoHits) {
    Add({{1, 18}}, 1.7);
    Add({{1, 18}, {2, 18}, {3, 18}}, 5.0);
    Add({{2, 19}, {3, 18}, {1, 20}}, 9.0);
    // With nothing marked every column has zero hits, so there are no lines; the one-entry column
    // lands in tally[0][0] and both three-entry columns in tally[2][0]. A zero return leaves the
    // figure after "Απόδοση :" empty, while the net still prints as 0.
    const ColumnCheck::Result result = ColumnCheck::Run(*m_store, *m_selected, *m_winning);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.tally[0][0], 1);
    EXPECT_EQ(result.tally[2][0], 2);
    EXPECT_EQ(result.summary, "1άδες με 0 επιτυχίες  στήλες : 1\n\r"
                              "3άδες με 0 επιτυχίες  στήλες : 2\n\r");
    EXPECT_TRUE(result.message.ends_with("\n\r\n\r0\n\r Απόδοση : E")) << result.message;
}

TEST_F(ColumnCheckTest, WinnersAddUpAndTheNetShowsItsShortestForm) {
    // Returns are 12.0 × 0.3 = 3.60 and 4012.5 × 0.3 = 1203.75, and three columns cost 0.9, so the
    // net is 1206.45; the total return of 1207.35 is shown rounded with a thousands dot as 1.207.
    Add({{1, 18}}, 12.0);            // 3,60
    Add({{3, 18}, {1, 18}}, 4012.5); // 1.203,75
    Add({{2, 18}}, 2.0);             // misses
    m_winning->Set(18, 112);
    m_winning->Set(18, 211);
    const ColumnCheck::Result result = ColumnCheck::Run(*m_store, *m_selected, *m_winning);
    ASSERT_EQ(result.lines.size(), 2u);
    // Column 2 lists its positions in entry order, 3 before 1, and its codes follow the same
    // order.
    EXPECT_EQ(result.lines[1], " Απόδοση. 1203,75 e.       Στήλη 2 -->-3-1 Αγώνες :211,112,");
    EXPECT_DOUBLE_EQ(result.net, 3.6 + 1203.75 - 0.9);
    EXPECT_NE(result.message.find("\n\r\n\r1206,45\n\r Απόδοση :1.207 E"), std::string::npos)
        << result.message;

    // The result list sorts its lines as text: "1203,75" before "3,60".
    std::vector<std::string> lines = result.lines;
    ResultList::Sort(lines);
    EXPECT_EQ(lines[0], result.lines[1]);
}

TEST_F(ColumnCheckTest, NothingHappensWithoutStoredColumns) {
    // An empty store makes Run report ran false, even with the fixture's selection in place.
    EXPECT_FALSE(ColumnCheck::Run(*m_store, *m_selected, *m_winning).ran);
}

// Slips on the codes 112, 145, 211, 311 and 411.
class SlipCheckTest : public ::testing::Test {
  protected:
    // The folder name carries the process id so that separate test processes do not share a report
    // file; TearDown removes the folder with everything written into it.
    void SetUp() override {
        m_folder =
            std::filesystem::temp_directory_path() / ("zcheck-slips-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Slots of (code, kind); bankers by slot number.
    static SlipRecord Slip(std::initializer_list<std::pair<int, int>> slots,
                           std::initializer_list<int> bankers, bool mustWin, int size) {
        // Value-initialised, so slots and bankers beyond those given stay zero; slotCount is the
        // number of pairs passed.
        SlipRecord slip{};
        int v = 0;
        for (const auto& [code, kind] : slots) {
            slip.codes[v] = static_cast<std::uint16_t>(code);
            slip.kinds[v++] = static_cast<std::uint8_t>(kind);
        }
        slip.slotCount = static_cast<std::uint8_t>(v);
        int f = 0;
        for (const int slot : bankers) {
            slip.bankers[f++] = static_cast<std::uint8_t>(slot);
        }
        slip.bankersMustWin = mustWin ? 1 : 0;
        slip.combinationSize = static_cast<std::uint8_t>(size);
        return slip;
    }

    std::filesystem::path m_folder;
    FlagMatrix m_winning;
};

TEST_F(SlipCheckTest, BetKindsWinByTheirResults) {
    // Each kind is judged against the rows marked for the one code; with rows 19 and 34 marked on
    // 112, kinds 2, 3, 6 and 34 win, and the rest lose, including 0 and 255.
    m_winning.Set(19, 112); // "X"
    m_winning.Set(34, 112); // the score of row 34
    const struct {
        int kind;
        bool wins;
    } cases[] = {{1, false}, {2, true},  {3, true},   {4, false},  {5, false}, {6, true},
                 {7, false}, {34, true}, {44, false}, {45, false}, {0, false}, {255, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlipCheck::Wins(c.kind, 112, m_winning), c.wins) << c.kind;
    }
    // A code with no marked row loses even for a kind that wins on 112.
    EXPECT_FALSE(SlipCheck::Wins(2, 145, m_winning));
}

TEST_F(SlipCheckTest, BankersAndOtherSlots) {
    // Row 18 is marked on four codes and 411 is left unmarked, so a slot on 411 always loses here.
    for (const int code : {112, 145, 211, 311}) {
        m_winning.Set(18, code);
    }
    // The two "bankers + others" cases differ only in the fourth slot: 411 loses, giving 2 bankers
    // + 1 hit = 3, not above size 3; 311 wins, giving 2 + 2 = 4 and a report.
    const struct {
        const char* name;
        SlipRecord slip;
        bool reported;
        int hits;
    } cases[] = {
        {"a losing banker with the flag",
         Slip({{112, 1}, {145, 2}, {211, 1}, {311, 1}}, {1, 2}, true, 2), false, 2},
        {"every banker wins with the flag", Slip({{112, 1}, {145, 1}, {211, 1}}, {1}, true, 9),
         true, 2},
        {"2 bankers + 1 other, not above 3",
         Slip({{112, 1}, {145, 1}, {211, 1}, {411, 1}}, {1, 2}, false, 3), false, 1},
        {"2 bankers + 2 others, above 3",
         Slip({{112, 1}, {145, 1}, {211, 1}, {311, 1}}, {1, 2}, false, 3), true, 2},
        {"a slot repeating a banker's code", Slip({{112, 1}, {112, 3}, {211, 1}}, {1}, false, 1),
         true, 1},
        {"no other slot wins", Slip({{112, 1}, {411, 1}}, {1}, true, 1), false, 0},
        {"no banker", Slip({{112, 1}, {145, 1}, {411, 1}}, {}, false, 1), true, 2},
        {"a banker byte naming no slot", Slip({{112, 1}, {145, 1}}, {11}, true, 1), false, 0},
    };
    for (const auto& c : cases) {
        const SlipCheck::SlipHits hits = SlipCheck::Check(c.slip, m_winning);
        EXPECT_EQ(hits.reported, c.reported) << c.name;
        // Hits are compared only for reported slips, so the counts listed for unreported cases go
        // unchecked.
        if (c.reported) {
            EXPECT_EQ(hits.hits, c.hits) << c.name;
        }
    }
}

TEST_F(SlipCheckTest, WritesTheReportInCodePage1253WithCrLf) {
    m_winning.Set(18, 112);
    m_winning.Set(18, 145);
    // Slip 1 wins on both 112 and 145, slip 2's only code 211 is unmarked, and slip 3 wins two of
    // its three slots; each reported line carries the slip's 1-based number.
    const SlipRecord slips[] = {
        Slip({{112, 1}, {145, 1}}, {}, false, 1),
        Slip({{211, 1}}, {}, false, 1),
        Slip({{112, 3}, {145, 5}, {211, 1}}, {}, false, 1),
    };
    const std::string path = (m_folder / SlipCheck::FileName).string();
    const SlipCheck::Result result = SlipCheck::Run(3, slips, m_winning, path);
    ASSERT_EQ(result.status, SlipCheck::Status::Written) << result.message;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1], "Deltio :3 Exei 2 epitixies se :1 ada");
    // The file is read in binary mode so that the CRLF endings reach the comparison unchanged.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "Deltio :1 Exei 2 epitixies se :1 ada\r\n"
                     "Deltio :3 Exei 2 epitixies se :1 ada\r\n");

    // No reported slip still replaces the file, empty.
    m_winning.clear();
    // The second Run over the same path returns no lines and truncates the existing file to zero
    // bytes.
    EXPECT_TRUE(SlipCheck::Run(3, slips, m_winning, path).lines.empty());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(SlipCheckTest, RefusesNoSlipsTooManySlipsAndAFileThatCannotBeWritten) {
    const SlipRecord slips[] = {Slip({{112, 1}}, {}, false, 0)};
    const std::string path = (m_folder / SlipCheck::FileName).string();
    // A count of 0 is refused with NoSlips, and 50001, one above the 50,000 in the message, with
    // TooManySlips; neither call creates the report file.
    SlipCheck::Result result = SlipCheck::Run(0, {}, m_winning, path);
    EXPECT_EQ(result.status, SlipCheck::Status::NoSlips);
    EXPECT_EQ(result.message, "Δεν εχεις κάνει Συμπτυξη δελτίων");
    result = SlipCheck::Run(50001, slips, m_winning, path);
    EXPECT_EQ(result.status, SlipCheck::Status::TooManySlips);
    EXPECT_EQ(result.message, "Διαλογή Γίνετε μόνο αν τα Δελτία δεν ξεπερνούν τα  50.000 Δελτία.");
    EXPECT_FALSE(std::filesystem::exists(path));

    // Marking 112 makes the single slip reportable, so the empty lines after writing into the
    // missing folder show that a failed write leaves no lines.
    m_winning.Set(18, 112);
    result = SlipCheck::Run(1, slips, m_winning, (m_folder / "missing" / "Dialogh.txt").string());
    EXPECT_EQ(result.status, SlipCheck::Status::NotWritten);
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(result.lines.empty());
}

} // namespace
} // namespace zeph
