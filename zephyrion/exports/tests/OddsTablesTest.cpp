// The odds-table files and the paste rule of the odds-table windows.
#include "Cp1253.h"
#include "OddsPaste.h"
#include "OddsTableFile.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Row = std::vector<std::string>;

// Builds a grid with every cell set to the same text, so that cells a read or paste leaves alone
// stay recognisable.
OddsGrid Filled(int rows, int columns, const std::string& text) {
    OddsGrid grid(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            grid.SetCell(r, c, text);
        }
    }
    return grid;
}

// Reads one row across the grid's current column count, including columns a read has just added.
Row RowOf(const OddsGrid& grid, int row) {
    Row cells;
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        cells.push_back(grid.Cell(row, c));
    }
    return cells;
}

TEST(OddsTableFile, SavingAndReadingKeepsCommasQuotesAndGreek) {
    OddsGrid grid(3, 3);
    grid.SetCell(0, 0, "Απόδ.");
    grid.SetCell(0, 1, "1,20");
    grid.SetCell(0, 2, "say \"hi\", then go");
    grid.SetCell(1, 1, "\"\"");
    grid.SetCell(2, 0, " space ");
    // Text quotes every cell, doubles inner quotes, separates cells with commas, ends rows with CR
    // LF and returns code page 1253 bytes. A cell of two quotes therefore becomes six.
    const std::string bytes = OddsTableFile::Text(grid);
    EXPECT_EQ(FromCp1253(bytes), "\"Απόδ.\",\"1,20\",\"say \"\"hi\"\", then go\"\r\n"
                                 "\"\",\"\"\"\"\"\",\"\"\r\n"
                                 "\" space \",\"\",\"\"\r\n");

    OddsGrid read;
    // Reading the written bytes into an empty grid must give back the same size and cells.
    OddsTableFile::Read(bytes, read);
    EXPECT_EQ(read, grid);
}

TEST(OddsTableFile, ReadingTrimsPlainFieldsAndKeepsCellsItDoesNotReach) {
    OddsGrid grid = Filled(3, 3, "old");
    // The grid grows to four rows and to five columns, the width of the longest line. Plain fields
    // are trimmed, and "  1,5 " splits at the comma into "1" and "5". Text after a closing quote
    // is dropped, and a quoted field keeps its line break. The blank line and cells past a line's
    // last field keep "old", while added cells start empty.
    OddsTableFile::Read(ToCp1253("  1,5 , x\t\r\n"
                                 "\"q\" junk,\"two\r\nlines\"\r\n"
                                 "\r\n"
                                 "a,b,c,d,e\r\n"),
                        grid);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColumnCount(), 5);
    EXPECT_EQ(RowOf(grid, 0), (Row{"1", "5", "x", "", ""}));
    EXPECT_EQ(RowOf(grid, 1), (Row{"q", "two\r\nlines", "old", "", ""}));
    EXPECT_EQ(RowOf(grid, 2), (Row{"old", "old", "old", "", ""}));
    EXPECT_EQ(RowOf(grid, 3), (Row{"a", "b", "c", "d", "e"}));
}

TEST(OddsTableFile, AHostileFileCannotGrowTheGridWithoutEnd) {
    // One line of 5000 commas and 5000 more lines would ask for 25 million cells.
    std::string text(5000, ',');
    text += "\r\n";
    for (int i = 0; i < 5000; ++i) {
        text += "x\r\n";
    }
    OddsGrid grid(14, 4);
    // The read stops growing at MaxRows and MaxColumns, and the last row it keeps still gets its
    // text.
    OddsTableFile::Read(text, grid);
    EXPECT_EQ(grid.RowCount(), OddsGrid::MaxRows);
    EXPECT_EQ(grid.ColumnCount(), OddsGrid::MaxColumns);
    EXPECT_EQ(grid.Cell(OddsGrid::MaxRows - 1, 0), "x");
}

TEST(OddsTableFile, FilesOfTheFourTables) {
    // Table index 0 gives the "a" files and index 1 the "b" files. The half-time table has no
    // middle image.
    const OddsTableFile::Files a = OddsTableFile::HalfTime(0);
    EXPECT_EQ(a.grid12, "pinakes/Hmix_a_12.txt");
    EXPECT_EQ(a.gridX, "pinakes/Hmix_a_x.txt");
    EXPECT_EQ(a.top, "pinakes/imixrona_a_top.bmp");
    EXPECT_EQ(a.middle, "");
    const OddsTableFile::Files b = OddsTableFile::Score(1);
    EXPECT_EQ(b.grid12, "pinakes/skor_b_12.txt");
    EXPECT_EQ(b.gridX, "pinakes/skor_b_x.txt");
    EXPECT_EQ(b.top, "pinakes/skorb_Top.bmp");
    EXPECT_EQ(b.middle, "pinakes/skorb_midle.bmp");
}

TEST(OddsPaste, LinesWithSpacesFillRowsAndSetTheRowCount) {
    struct Case {
        const char* name;
        const char* text;
        bool hundred;
        int rows; // row count afterwards, from 14
        std::vector<Row> expected;
    };
    // A line takes part only if it has a space or tab. A run of blanks between pieces separates
    // them once, but a leading blank yields an empty first piece. Two or more pasted lines set the
    // row count to their number, while one line keeps it. With hundred set, each pasted row gets
    // "100" after its pieces.
    const Case cases[] = {
        {"skips a line without a space; a double space is one separator",
         "1,20 3,50 4,00\nλέξη\n1,30  3,60 4,10\n",
         false,
         2,
         {{"1,20", "3,50", "4,00", "old"}, {"1,30", "3,60", "4,10", "old"}}},
        {"a single line keeps the row count",
         "1,20 3,50",
         false,
         14,
         {{"1,20", "3,50", "old", "old"}, {"old", "old", "old", "old"}}},
        {"the exact-score draw grid adds 100",
         "1,20 8,0 9,0\r\n1,30 7,5 8,5\r\n",
         true,
         2,
         {{"1,20", "8,0", "9,0", "100"}, {"1,30", "7,5", "8,5", "100"}}},
        {"lines end at CR LF, LF or CR; blanks around pieces go",
         " 1,20 2\r3 4 \r\n",
         false,
         2,
         {{"", "1,20", "2", "old"}, {"3", "4", "old", "old"}}},
        {"cells copied from a web table: tabs separate like spaces",
         "1,20\t3,50\t4,00\r\n1,30\t \t3,60\r\n",
         false,
         2,
         {{"1,20", "3,50", "4,00", "old"}, {"1,30", "3,60", "old", "old"}}},
        {"nothing with a space changes nothing",
         "λέξη\n\n",
         false,
         14,
         {{"old", "old", "old", "old"}}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh 14 × 4 grid of "old".
        OddsGrid grid = Filled(14, 4, "old");
        OddsPaste::Apply(c.text, grid, c.hundred);
        EXPECT_EQ(grid.RowCount(), c.rows) << c.name;
        for (std::size_t r = 0; r < c.expected.size(); ++r) {
            EXPECT_EQ(RowOf(grid, static_cast<int>(r)), c.expected[r]) << c.name << ", row " << r;
        }
    }
}

TEST(OddsPaste, MorePiecesThanColumnsWidenTheGrid) {
    OddsGrid grid(14, 4);
    // Five pieces plus the "100" need six columns, so the grid widens to six. Apply returns 1 for
    // the one line it took.
    EXPECT_EQ(OddsPaste::Apply("1 2 3 4 5", grid, true), 1);
    EXPECT_EQ(grid.ColumnCount(), 6);
    EXPECT_EQ(RowOf(grid, 0), (Row{"1", "2", "3", "4", "5", "100"}));
}

} // namespace
} // namespace zeph
