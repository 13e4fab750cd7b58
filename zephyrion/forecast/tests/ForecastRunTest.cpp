// The forecast run and the evaluation of single rows.
#include "ForecastRun.h"
#include "ForecastFixture.h"
#include "ForecastObserver.h"
#include "GridColumns.h"

namespace zeph::testing {
namespace {

// Short names for the two forecast columns, which the test comments call "ΠΓ" and "ΠΦ".
constexpr int PG = GridColumns::ForecastHome;
constexpr int PF = GridColumns::ForecastAway;

// Records what the run showed, and cancels at a chosen row.
class Recorder final : public ForecastObserver {
  public:
    // A cancel row of -1 matches no row, so the run is never cancelled.
    Recorder(SharedTables& tables, int cancelAtRow) : m_tables(tables), m_cancelAt(cancelAtRow) {}
    void MakeCurrent(int row) override { current = row; }
    // The cancel is asked for while the chosen row is current; the run still finishes that row
    // (rows 1 and 2 in the cancel test) and then stops.
    void ProcessEvents() override {
        if (current == m_cancelAt) {
            m_tables.RequestCancel();
        }
    }
    // Keeps, in order, the row of each evaluation, whether panel labels came with it and whether a
    // fragment was written.
    void Evaluated(int row, const RowEvaluation& evaluation) override {
        rows.push_back(row);
        labelled.push_back(evaluation.labels.has_value());
        fragments.push_back(evaluation.fragmentWritten);
    }
    int current = 0;
    std::vector<int> rows;
    std::vector<bool> labelled;
    std::vector<bool> fragments;

  private:
    SharedTables& m_tables;
    int m_cancelAt;
};

class ForecastRunTest : public ForecastFixture {
  protected:
    // Strong 6 points, Mid and Mid2 3 each, Weak 2; everyone has played home and away.
    void SetUp() override {
        // The expected points equal the difference of the two teams' points: Strong against Weak 6
        // − 2 = 4, Weak against Strong −4, and Mid against Mid2 3 − 3 = 0.
        const double d = CouponDay - 20;
        WriteStats("ΑΓ1", {"Strong", "Mid", "Mid2", "Weak"},
                   {{d, "Strong", "Weak", 1, 0},
                    {d + 1, "Weak", "Strong", 0, 2},
                    {d + 2, "Mid", "Mid2", 0, 0},
                    {d + 3, "Mid2", "Mid", 1, 1},
                    {d + 4, "Mid", "Weak", 1, 1},
                    {d + 5, "Weak", "Mid2", 0, 0}});
        Put(Match(111, "ΑΓ1", "Weak", "Strong"));
        Put(Match(112, "ΑΓ1", "Strong", "Weak"));
        Put(Match(113, "ΑΓ1", "Mid", "Mid2"));
        // The grid starts in code order, 111, 112, 113, as the unsorted expectations below show.
        grid.FillGrid(0);
    }

    ForecastRun::Result Run(Recorder& recorder) {
        return ForecastRun::Run(evaluator, grid, *tables, recorder,
                                (folder / "chief.asp").string());
    }

    // Rows start at 1 to skip the header; the loop reads every row below it up to RowCount() − 1.
    std::vector<std::string> Column(int col) const {
        std::vector<std::string> cells;
        for (int row = 1; row < grid.RowCount(); ++row) {
            cells.push_back(grid.Cell(row, col));
        }
        return cells;
    }
};

TEST_F(ForecastRunTest, PointsGoToTheirColumnAndTheGridEndsSortedByPG) {
    grid.SetCell(2, PF, "stale"); // a run clears both columns first
    Recorder recorder(*tables, -1);
    const ForecastRun::Result result = Run(recorder);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.rowsEvaluated, 3);
    EXPECT_EQ(recorder.fragments, (std::vector<bool>{true, true, true}));
    // Largest "ΠΓ" first; the negative match (only in "ΠΦ") last.
    EXPECT_EQ(Column(GridColumns::Code), (std::vector<std::string>{"112", "113", "111"}));
    EXPECT_EQ(Column(PG), (std::vector<std::string>{"4", "0", ""}));
    EXPECT_EQ(Column(PF), (std::vector<std::string>{"", "", "-4"}));
    EXPECT_EQ(grid.Layout().ColumnWidth(PG), ForecastRun::ForecastColumnWidth);
    // After sorting, the current row is set back to the first row below the header.
    EXPECT_EQ(recorder.current, 1);
    for (int row = 0; row < grid.RowCount(); ++row) {
        EXPECT_FALSE(grid.IsHighlighted(row)) << row;
    }
    // The output is in code page 1253, so the expected text is converted before searching.
    EXPECT_NE(ReadOutput().find(ToCp1253("Κωδικός <b>113</b>")), std::string::npos);
}

// A team without points has the value 0, and the page's bar is 0 wide, not of no width.
TEST_F(ForecastRunTest, ATeamValueOfZeroIsWrittenAsZero) {
    const double d = CouponDay - 10;
    WriteStats("ΑΓ1", {"Top", "Zero"}, {{d, "Top", "Zero", 2, 0}, {d + 1, "Zero", "Top", 0, 1}});
    Put(Match(114, "ΑΓ1", "Zero", "Top"));
    grid.FillGrid(0);
    Recorder recorder(*tables, -1);
    Run(recorder);
    const std::string output = ReadOutput();
    EXPECT_NE(output.find("<table width=\"0\" border"), std::string::npos);
    EXPECT_NE(output.find("<font color=\"#FFFFFF\">0</font>"), std::string::npos);
    EXPECT_EQ(output.find("width=\"\""), std::string::npos);
}

TEST_F(ForecastRunTest, WithoutStatisticsEveryRowGetsZeroAndTheFileIsEmpty) {
    // Without the statistics file every row scores 0, the order stays as filled, and the old
    // `chief.asp` is replaced by an empty file.
    std::filesystem::remove(folder / "ΑΓ1.stt");
    std::ofstream(folder / "chief.asp") << "old";
    Recorder recorder(*tables, -1);
    EXPECT_TRUE(Run(recorder).finished);
    EXPECT_EQ(Column(PG), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(Column(GridColumns::Code), (std::vector<std::string>{"111", "112", "113"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "chief.asp"));
    EXPECT_EQ(ReadOutput(), "");
}

TEST_F(ForecastRunTest, CancelStopsAfterTheCurrentMatchWithoutSorting) {
    Recorder recorder(*tables, 2);
    const ForecastRun::Result result = Run(recorder);
    EXPECT_FALSE(result.finished);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(recorder.rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(Column(GridColumns::Code), (std::vector<std::string>{"111", "112", "113"}));
    // Only row 2 (112) got its 4; row 1 (111) went to "ΠΦ" and row 3 was never reached.
    EXPECT_EQ(Column(PG), (std::vector<std::string>{"", "4", ""}));
    EXPECT_TRUE(grid.IsHighlighted(2));
    EXPECT_FALSE(evaluator.Running());
}

TEST_F(ForecastRunTest, EachCodeIsEvaluatedInFullOnceAndInvalidCodesOnlyGetPoints) {
    // Only the first row with a code is evaluated in full; the repeated code and the code outside
    // the coupon still get points from their rows, so after sorting "ΠΓ" reads 4 and 0, and the −4
    // row goes last.
    grid.SetCell(2, GridColumns::Code, "111"); // the same code again
    grid.SetCell(3, GridColumns::Code, "119"); // not a coupon code
    Recorder recorder(*tables, -1);
    Run(recorder);
    EXPECT_EQ(recorder.labelled, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(recorder.fragments, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Column(PG), (std::vector<std::string>{"4", "0", ""}));
}

TEST_F(ForecastRunTest, StudyEvaluationWritesPointsAndHighlightsOnly) {
    // A single-row evaluation: Strong won its one home game 1-0 and Weak lost its one away game at
    // Strong, giving the venue counts checked below.
    const RowEvaluation evaluation = evaluator.Evaluate(2);
    EXPECT_FALSE(evaluation.labels);
    EXPECT_FALSE(evaluation.fragmentWritten);
    EXPECT_EQ(evaluation.points, 4);
    EXPECT_EQ(evaluation.venue.homeWins, 1);
    EXPECT_EQ(evaluation.venue.awayLosses, 1);
    EXPECT_EQ(grid.Cell(2, PG), "4");
    EXPECT_TRUE(grid.IsHighlighted(2));
    // Evaluating another row moves the highlight, so only one row is highlighted at a time.
    evaluator.Evaluate(3);
    EXPECT_FALSE(grid.IsHighlighted(2));
    EXPECT_TRUE(grid.IsHighlighted(3));
    // The evaluation loaded the standings of the four teams, and no `chief.asp` was written.
    EXPECT_EQ(standings.Table().RowCount(), 4);
    EXPECT_FALSE(std::filesystem::exists(folder / "chief.asp"));
}

TEST_F(ForecastRunTest, RefusedOrForeignStatisticsGiveZeroPoints) {
    // More teams than the table holds: refused with a message.
    std::string bytes;
    {
        std::ifstream in(folder / "ΑΓ1.stt", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first byte is raised to 60, so the file claims more teams than the table holds; the
    // evaluation scores 0 and its message names the count.
    bytes[0] = static_cast<char>(60);
    std::ofstream(folder / "ΑΓ1.stt", std::ios::binary) << bytes;
    RowEvaluation evaluation = evaluator.Evaluate(2);
    EXPECT_EQ(evaluation.points, 0);
    EXPECT_NE(evaluation.message.find("60"), std::string::npos);

    // A championship code that points outside the program folder loads nothing.
    EXPECT_EQ(ChampionshipStandings::StatsPath("../ΑΓ1"), "");
    EXPECT_EQ(ChampionshipStandings::StatsPath(".."), "");
    EXPECT_EQ(ChampionshipStandings::StatsPath("ΑΓ1"), (folder / "ΑΓ1.stt").string());
}

} // namespace
} // namespace zeph::testing
