/*
 * GoogleTest cases for CouponGrid's logic without widgets: filling rows from the coupon, marking
 * odds into the selection, contra and winning modes, header sorts and gathering, heading relabels,
 * double clicks and study clicks. Every case uses GridFixture. It puts each match into both coupon
 * tables at the slot of its code and reads the grid back by code through RowOf, ShownCodes and
 * SelectedCodes. Grid row 0 is the heading row, so match rows start at 1, and the grid shows only
 * what the coupon held at its last FillGrid.
 */
#include "GridTestSupport.h"

#include "GridColumns.h"
#include "MatchDatabase.h"

#include <cstring>

namespace zeph::testing {
namespace {

// The odds columns start here: odds index i of a match shows in column 18 + i, so apod[3] is
// column 21 and apod[39] is column 57.
constexpr int Col1 = 18;
constexpr int ColX = 19;
constexpr int Col2 = 20;

using CouponGridTest = GridFixture;

TEST_F(CouponGridTest, MarkingAndUnmarkingRebuildTheSelectedMatches) {
    Put(Match(145));
    Put(Match(112));
    Put(Match(111));
    grid.FillGrid(0);

    // A match counts once in the selection however many of its outcomes are marked, so a second
    // mark on 112 keeps the count at 1.
    EXPECT_EQ(Click(112, Col1).selectedCount, 1);
    EXPECT_EQ(Click(112, ColX).selectedCount, 1);
    const CellClickResult third = Click(145, Col2);
    EXPECT_TRUE(third.changed);
    EXPECT_EQ(third.selectedCount, 2);
    // The selection lists matches in code order, not in the order they were marked.
    EXPECT_EQ(SelectedCodes(), (std::vector<int>{112, 145}));
    // One entry per selected match, holding the first column marked on it: Col1 for 112 and Col2
    // for 145.
    EXPECT_EQ(std::vector<int>(grid.FirstMarkedRows().begin(), grid.FirstMarkedRows().end()),
              (std::vector<int>{Col1, Col2}));
    // The table form that the system file stores follows the list.
    const SelectedMatches& selected = tables->SelectedMatches();
    // Row 0 of the table holds the selected codes by position, and an outcome's row holds that
    // column number for each match marked there.
    EXPECT_EQ(selected.TableCount(), 2);
    EXPECT_EQ(selected.TableEntry(0, 1), 112);
    EXPECT_EQ(selected.TableEntry(0, 2), 145);
    EXPECT_EQ(selected.TableEntry(ColX, 1), ColX);

    // Clicking a marked cell unmarks it; once the last mark goes, the list, the table, the first
    // marked rows and the selection flags are all empty.
    Click(112, Col1);
    Click(112, ColX);
    EXPECT_EQ(Click(145, Col2).selectedCount, 0);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(selected.TableCount(), 0);
    EXPECT_TRUE(grid.FirstMarkedRows().empty());
    EXPECT_FALSE(tables->SelectionMatrix().Any());
}

TEST_F(CouponGridTest, FirstMarkedRowsFollowTheGridNotTheSlots) {
    Put(Match(111, "ΑΓΓ"));
    Put(Match(112, "ΙΤΑ"));
    Put(Match(113, "ΑΓΓ"));
    grid.FillGrid(0);
    // After gathering, grid order and code order differ.
    grid.GatherByChampionship(); // rows: 111, 113, 112

    Click(112, Col2);
    Click(113, Col1);
    Click(113, ColX);
    // The selection still lists 112 before 113 by code, while the first marked rows follow grid
    // order: 113's Col1 first, then 112's Col2.
    EXPECT_EQ(SelectedCodes(), (std::vector<int>{112, 113}));
    EXPECT_EQ(std::vector<int>(grid.FirstMarkedRows().begin(), grid.FirstMarkedRows().end()),
              (std::vector<int>{Col1, Col2}));
}

TEST_F(CouponGridTest, ClicksOutsideMarkableCellsChangeNothing) {
    MatchRecord record = Match(112);
    // With apod[3] at zero, column 21 of this row is empty.
    record.apod[3] = 0.0; // "1Χ" not offered
    Put(record);
    Put(Match(113));
    grid.FillGrid(0);
    const int row = RowOf(112);
    const int damaged = RowOf(113);
    // Row 113 now shows a code for which the coupon holds no match.
    grid.SetCell(damaged, GridColumns::Code, "117"); // not a coupon code

    const struct {
        const char* what;
        int row;
        int col;
    } cases[] = {
        {"empty odds cell", row, 21},
        {"forecast column", row, GridColumns::ForecastHome},
        {"code column", row, GridColumns::Code},
        {"header row", 0, Col1},
        {"invalid code", damaged, Col1},
        {"below the grid", 40, Col1},
    };
    // Each refused click leaves no change, no selection count and no selection flag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CellClickResult result = grid.CellClick(c.row, c.col, nullptr);
        EXPECT_FALSE(result.changed);
        EXPECT_FALSE(result.selectedCount.has_value());
        EXPECT_FALSE(tables->SelectionMatrix().Any());
    }
}

TEST_F(CouponGridTest, ContraAndWinningClicksNeedAnOutcomeOfTheSystem) {
    Put(Match(111));
    Put(Match(112));
    grid.FillGrid(0);
    // Only 112 is selected, marked on "1", so the contra grid can show it.
    Click(112, Col1);
    auto contra = std::make_unique<FlagMatrix>();

    // The contra group starts with no matches in it.
    const ContraGridResult shown = grid.ShowContraGrid(contra.get());
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.contraMatches, 0);
    EXPECT_EQ(grid.Mode(), GridMode::Contra);
    EXPECT_EQ(ShownCodes(), (std::vector<int>{112}));

    EXPECT_FALSE(Click(112, ColX, contra.get()).changed) << "not marked for the system";
    EXPECT_FALSE(Click(112, Col1, nullptr).changed) << "no current group";
    // The contra flag is set at the outcome column and the match code, not the grid row.
    const CellClickResult toggled = Click(112, Col1, contra.get());
    EXPECT_TRUE(toggled.changed);
    EXPECT_EQ(toggled.contraMatches, 1);
    EXPECT_TRUE(contra->Get(Col1, 112));
    EXPECT_FALSE(tables->SelectionMatrix().Get(ColX, 112));

    // In winning mode, too, only outcomes marked for the system can be clicked; the flag goes into
    // the winning column.
    tables->SetGridMode(GridMode::Winning);
    EXPECT_FALSE(Click(112, ColX).changed);
    const CellClickResult winning = Click(112, Col1);
    EXPECT_EQ(winning.winningMatches, 1);
    EXPECT_TRUE(tables->WinningColumn().Get(Col1, 112));
    EXPECT_EQ(grid.CountRowsWithOutcomes(tables->WinningColumn()), 1);
}

// Nothing is selected here, so the contra grid is refused and the grid stays in selection mode.
TEST_F(CouponGridTest, AnEmptySelectionSendsTheGridBackToCouponMode) {
    Put(Match(112));
    grid.FillGrid(0);
    EXPECT_FALSE(grid.ShowContraGrid(nullptr).shown);
    EXPECT_EQ(grid.Mode(), GridMode::Selection);

    tables->SetGridMode(GridMode::Winning);
    // A winning-mode click with an empty selection falls back to selection mode and reports that
    // in modeFellBack.
    const CellClickResult result = Click(112, Col1);
    EXPECT_TRUE(result.modeFellBack);
    EXPECT_EQ(grid.Mode(), GridMode::Selection);
    EXPECT_EQ(result.selectedCount, 1) << "the click then marks as in coupon mode";
}

TEST_F(CouponGridTest, OddsSortOrdersTheCouponWithItsTieRule) {
    //                 code  "1"  "X"  "2"
    Put(Match(111, "ΑΓΓ", 1.5, 3.2, 3.0));
    Put(Match(112, "ΑΓΓ", 1.2, 4.0, 5.0));
    Put(Match(113, "ΑΓΓ", 1.5, 3.3, 4.0));
    Put(Match(114, "ΑΓΓ", 0.0, 3.1, 3.0));
    Put(Match(115, "ΑΓΓ", 1.5, 3.4, 3.5));
    grid.FillGrid(0);
    const std::vector<MatchRecord> oddsBefore(coupon->CouponOddsTable().begin(),
                                              coupon->CouponOddsTable().end());

    const struct {
        int col;
        std::vector<int> codes;
    } cases[] = {
        // Ties on "1" by descending "2"; no "1" odds comes first.
        {Col1, {114, 112, 113, 115, 111}},
        // Ties on "2" by descending "X".
        {Col2, {111, 114, 115, 113, 112}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        // An empty database and 0.0 are enough, because an odds sort needs neither.
        const HeaderClickResult result = grid.HeaderClick(c.col, MatchDatabase(), 0.0);
        EXPECT_TRUE(result.gridChanged);
        EXPECT_EQ(ShownCodes(), c.codes);
        EXPECT_EQ(grid.SortColumn(), c.col);
        // Only the grid rows move; the odds table's bytes must stay as they were before the sort.
        EXPECT_EQ(std::memcmp(oddsBefore.data(), coupon->CouponOddsTable().data(),
                              oddsBefore.size() * sizeof(MatchRecord)),
                  0)
            << "the generator's odds stay where they were";
    }

    // A selection made after the sort still names the right matches.
    Click(113, Col1);
    EXPECT_EQ(SelectedCodes(), (std::vector<int>{113}));
}

TEST_F(CouponGridTest, OddsHeadersSortOnlyInCouponModeAndUpToColumn54) {
    Put(Match(111, "ΑΓΓ", 2.0));
    Put(Match(112, "ΑΓΓ", 1.0));
    grid.FillGrid(0);
    // Column 55 is past the sortable odds columns even in coupon mode.
    EXPECT_FALSE(grid.HeaderClick(55, MatchDatabase(), 0.0).gridChanged);
    tables->SetGridMode(GridMode::Contra);
    // In contra mode neither odds nor forecast headers sort: the order stays and SortColumn stays
    // 0.
    EXPECT_FALSE(grid.HeaderClick(Col1, MatchDatabase(), 0.0).gridChanged);
    EXPECT_FALSE(grid.HeaderClick(GridColumns::ForecastHome, MatchDatabase(), 0.0).gridChanged);
    EXPECT_EQ(ShownCodes(), (std::vector<int>{111, 112}));
    EXPECT_EQ(grid.SortColumn(), 0);
}

TEST_F(CouponGridTest, ForecastSortLeavesDecimalsInPlaceAndEmptyCellsLast) {
    // A zero forecast leaves its cell empty, as the expected texts show.
    const double home[] = {3.0, 12.5, 7.0, 0.0};
    const double away[] = {2.0, 0.0, 1.0, 5.0};
    for (int i = 0; i < 4; ++i) {
        MatchRecord record = Match(111 + i);
        record.prognHome = home[i];
        record.prognAway = away[i];
        Put(record);
    }
    const struct {
        int col;
        std::vector<int> codes;
        std::vector<std::string> texts;
    } cases[] = {
        {GridColumns::ForecastHome, {113, 112, 111, 114}, {"7", "12,5", "3", ""}},
        {GridColumns::ForecastAway, {113, 111, 114, 112}, {"1", "2", "5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        // Each case refills first, so both sorts start from the same rows.
        grid.FillGrid(0);
        const HeaderClickResult result = grid.HeaderClick(c.col, MatchDatabase(), 0.0);
        EXPECT_TRUE(result.cursorToFirstRow);
        EXPECT_EQ(ShownCodes(), c.codes);
        std::vector<std::string> texts;
        for (int row = 1; row < grid.RowCount(); ++row) {
            texts.push_back(grid.Cell(row, c.col));
        }
        EXPECT_EQ(texts, c.texts);
        // The sort reorders grid rows only; the coupon slots keep their matches.
        EXPECT_EQ(coupon->CouponTable()[111].mkod, 111) << "the coupon is not sorted";
    }
}

TEST_F(CouponGridTest, GatheringMovesEqualChampionshipsTogether) {
    // Three "ΑΓΓ", two "ΙΤΑ" and one "ΓΕΡ" in code order 111 to 116.
    const char* championships[] = {"ΑΓΓ", "ΙΤΑ", "ΓΕΡ", "ΑΓΓ", "ΑΓΓ", "ΙΤΑ"};
    for (int i = 0; i < 6; ++i) {
        Put(Match(111 + i, championships[i]));
    }
    grid.FillGrid(0);
    EXPECT_TRUE(grid.HeaderClick(GridColumns::Championship, MatchDatabase(), 0.0).gridChanged);
    // Every later equal row is exchanged with the row below the current one, so a group of
    // three comes out as 111, 115, 114.
    EXPECT_EQ(ShownCodes(), (std::vector<int>{111, 115, 114, 112, 116, 113}));
    // Rows move whole: 115's home-team text goes with its code.
    EXPECT_EQ(grid.Cell(RowOf(115), GridColumns::Home), "Γηπεδούχος 115") << "whole rows move";
    // Gathering leaves the coupon slots as they were.
    EXPECT_EQ(coupon->CouponTable()[112].mkod, 112);
}

TEST_F(CouponGridTest, CouponModeShowsEveryFieldAndOdds100ForTheLastScore) {
    MatchRecord plain = Match(111);
    // A match that fills every optional field: kind, forecast, odds table, half time, outcome and
    // score text.
    MatchRecord played = Match(112, "ΑΓΓ", 1.5, 0.0, 10.0);
    played.meidos = 2;
    played.prognHome = 12.5;
    played.mtable = 2;
    played.mht.set("1-X");
    played.oddsMht = 4.5;
    played.msimio = 2;
    played.oddsMsimio = 3.25;
    played.mskor.set("1-1");
    Put(plain);
    Put(played);
    // Picture sizes set the widths of some columns; the fourth size, 21, becomes the odds-table
    // column width below.
    grid.Layout().SetPictureSizes({20, 30, 18, 21});

    // FillGrid returns the number of match rows; RowCount also counts the heading row.
    EXPECT_EQ(grid.FillGrid(0), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    const int row = RowOf(112);
    // Columns without data in any row (Unused, Score, ScoreOdds) get width 0.
    const struct {
        int col;
        const char* text;
        int width;
    } cells[] = {
        {GridColumns::Date, "05/03/2024", 32},
        {GridColumns::Time, "18:30", 32},
        {GridColumns::Code, "112", 32},
        {GridColumns::Kind, "2", 32},
        {GridColumns::ForecastHome, "12,5", 32},
        {GridColumns::ForecastAway, "", 32},
        {GridColumns::Unused, "", 0},
        {GridColumns::OddsTable, "2", 21},
        {GridColumns::HalfTime, "1-X", 40},
        {GridColumns::HalfTimeOdds, "4,5", 40},
        {GridColumns::Score, "", 0},
        {GridColumns::ScoreOdds, "", 0},
        {GridColumns::Sign, "X", 25},
        {GridColumns::SignOdds, "3,25", 40},
        {GridColumns::ScoreText, "1-1", 40},
        {Col1, "1,50", 32},
        {ColX, "", 32},
        {Col2, "10,00", 32},
        {57, "100,00", 32},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(grid.Cell(row, c.col), c.text);
        EXPECT_EQ(grid.Layout().ColumnWidth(c.col), c.width);
    }
    // The last odds column shows 100 in coupon mode: the fill writes 100 into CouponTable while
    // CouponOddsTable keeps the 250 that the fixture put there.
    EXPECT_EQ(grid.Cell(RowOf(111), 57), "100,00");
    EXPECT_EQ(coupon->CouponTable()[111].apod[39], 100.0);
    EXPECT_EQ(coupon->CouponOddsTable()[111].apod[39], 250.0);

    // Without the fields the columns hide again; an empty coupon leaves only the heading row.
    coupon->ClearCoupon(0.0);
    Put(plain);
    grid.FillGrid(0);
    EXPECT_EQ(grid.Layout().ColumnWidth(GridColumns::OddsTable), 0);
    EXPECT_EQ(grid.Layout().ColumnWidth(GridColumns::Sign), 0);
    EXPECT_EQ(grid.RowCount(), 2);
    coupon->ClearCoupon(0.0);
    // With no matches, only the heading row is left.
    EXPECT_EQ(grid.FillGrid(0), 0);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(CouponGridTest, HeadersTakeTheOutcomeLabelsWhenATableMeetsAnOpenMatch) {
    // An odds table number and an outcome per match; an outcome of 0 marks an open match.
    struct Shown {
        int mtable;
        int msimio;
    };
    const struct {
        const char* what;
        std::vector<Shown> matches;
        bool relabelled;
    } cases[] = {
        {"table on an open match", {{1, 0}}, true},
        {"table and open match on different rows", {{2, 1}, {0, 0}}, true},
        {"no table", {{0, 0}}, false},
        {"no open match", {{1, 3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a new grid over the same tables.
        CouponGrid fresh(*coupon, *tables);
        // The coupon is cleared first, so matches from an earlier case do not stay in their slots.
        coupon->ClearCoupon(0.0);
        int code = 111;
        for (const Shown& s : c.matches) {
            MatchRecord record = Match(code++);
            record.mtable = static_cast<std::uint8_t>(s.mtable);
            record.msimio = s.msimio;
            Put(record);
        }
        fresh.FillGrid(0);
        // Columns below 24 keep their headings in every case; from column 25 on, the headings
        // switch to the other labels.
        EXPECT_EQ(fresh.Cell(0, ColX), "Χ") << "columns below 24 keep their text";
        EXPECT_EQ(fresh.Cell(0, 21), "1Χ");
        EXPECT_EQ(fresh.Cell(0, 25), c.relabelled ? "1-X" : "1-Χ");
        EXPECT_EQ(fresh.Cell(0, 37), c.relabelled ? "0-4+" : "0-4");
        EXPECT_EQ(fresh.Cell(0, 57), c.relabelled ? "4+-4+" : "4-4");
    }
}

TEST_F(CouponGridTest, ContraModeShowsTheSelectedMatchesAsStored) {
    MatchRecord played = Match(145);
    played.msimio = 1;
    Put(played);
    Put(Match(112));
    Put(Match(111));
    grid.FillGrid(0);
    Click(145, Col1);
    Click(112, Col2);
    // This change comes after the coupon-mode fill has already written 100 into 145's last odds.
    coupon->CouponTable()[112].apod[39] = 250.0; // no 100 in contra mode
    coupon->CouponTable()[145].mtable = 1;       // would relabel the headers in coupon mode

    // FillGrid(1) shows the selected matches in code order, 112 then 145, though 145 was marked
    // first.
    EXPECT_EQ(grid.FillGrid(1), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(ShownCodes(), (std::vector<int>{112, 145}));
    // Contra mode shows the stored value as it is, without putting 100 in its place.
    EXPECT_EQ(grid.Cell(1, 57), "250,00");
    EXPECT_EQ(grid.Cell(2, 57), "100,00");
    // 145's outcome 1 shows in the Sign column, which then gets width 40.
    EXPECT_EQ(grid.Cell(2, GridColumns::Sign), "1");
    EXPECT_EQ(grid.Layout().ColumnWidth(GridColumns::Sign), 40);
    // Contra mode keeps the headings even with a table on 145 and an open match 112.
    EXPECT_EQ(grid.Cell(0, 37), "0-4") << "contra mode keeps the headers";
    EXPECT_EQ(grid.Cell(1, GridColumns::Home), "Γηπεδούχος 112");
}

TEST_F(CouponGridTest, CodeHeadersTakeTheCurrentCoupon) {
    std::vector<MatchRecord> records = {Match(115), Match(111), Match(112), Match(113)};
    records[0].mdate = EncodeDate(2024, 3, 4);
    records[0].msimio = 1;
    records[1].msimio = 2;
    records[2].mdate = records[3].mdate = EncodeDate(2024, 3, 9);
    MatchDatabase database;
    // The database loads the records' raw bytes in the order of the vector.
    database.LoadBytes({reinterpret_cast<const unsigned char*>(records.data()),
                        records.size() * sizeof(MatchRecord)});
    ASSERT_EQ(database.LastResultDayStart(), 1);

    for (const int col : {GridColumns::Date, GridColumns::Code}) {
        SCOPED_TRACE(col);
        // A new match put before each click makes the coupon differ from the one the click loads.
        Put(Match(150));
        grid.SetHighlight(1);
        // Both the date and the code header replace the coupon with the database's current coupon,
        // here 112 and 113, dropping 150 and clearing the highlight set on row 1.
        const HeaderClickResult result = grid.HeaderClick(col, database, 0.0);
        EXPECT_TRUE(result.coupon.found);
        EXPECT_TRUE(result.gridChanged);
        EXPECT_EQ(ShownCodes(), (std::vector<int>{112, 113}));
        EXPECT_FALSE(grid.IsHighlighted(1));
    }
}

TEST_F(CouponGridTest, DoubleClickOnTheHomeTeamReadsTheOdds) {
    Put(Match(112, "ΑΓΓ", 1.5, 101.0, 100.0));
    grid.FillGrid(0);
    const int row = RowOf(112);
    // Only the home-team column of a match row answers a double click; the away column and the
    // heading row give nothing.
    EXPECT_FALSE(grid.DoubleClick(row, GridColumns::Away).has_value());
    EXPECT_FALSE(grid.DoubleClick(0, GridColumns::Home).has_value());

    const auto request = grid.DoubleClick(row, GridColumns::Home);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->home, "Γηπεδούχος 112");
    EXPECT_EQ(request->away, "Φιλοξενούμενη 112");
    EXPECT_DOUBLE_EQ(request->odds1, 1.5);
    // Odds up to 100 pass through; 101 comes back as 0.
    EXPECT_DOUBLE_EQ(request->oddsX, 0.0) << "101,00 is beyond the odds that can be typed";
    EXPECT_DOUBLE_EQ(request->odds2, 100.0);
}

TEST_F(CouponGridTest, StudyModeEvaluatesEachRowOnce) {
    Put(Match(112));
    grid.FillGrid(0);
    // The fourth argument turns on study mode; the first click on a row returns that row and its
    // home team.
    const CellClickResult first = grid.CellClick(1, GridColumns::Code, nullptr, true);
    ASSERT_EQ(first.studyRow, 1);
    EXPECT_EQ(first.studyHome, "Γηπεδούχος 112");
    // A second click on the same row returns nothing until ForgetStudiedRow clears the studied
    // row.
    EXPECT_FALSE(grid.CellClick(1, GridColumns::Time, nullptr, true).studyRow.has_value());
    grid.ForgetStudiedRow();
    EXPECT_EQ(grid.CellClick(1, GridColumns::Time, nullptr, true).studyRow, 1);
}

} // namespace
} // namespace zeph::testing
