// The three system pages: every line as the player's browser receives it.
#include "ExportsFixture.h"
#include "StoredColumnsPage.h"
#include "SystemReport.h"
#include "SystemTablePage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>

namespace zeph::testing {
namespace {

using Lines = std::vector<std::string>;

// These are fixed lines the report pages repeat. Even carries the style class and Odd carries
// none.
const char* const Meta =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1253\">";
const char* const Table = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\">";
const char* const Even = "  <tr Class=\"pinakas_monos\">";
const char* const Odd = "  <tr >";

// Uses fixed texts so every line of a report is known in advance. The web address goes into the
// page title.
SystemReportFigures Figures() {
    SystemReportFigures figures;
    figures.systemName = "Noname";
    figures.fullText = "0";
    figures.acceptedText = "0";
    figures.savingText = "00.00 %";
    figures.sizeCaptions = {"4χ"};
    figures.makerWebAddress = "http://www.corvane.gr";
    return figures;
}

class SystemPagesTest : public ExportsFixture {};

// A browser moves text that stands in a table but in no cell above the table: every text line
// after the page's first table line must be inside a cell, and the table is closed.
void ExpectEveryTextInACell(const Lines& lines) {
    // Checks whether a line, after its leading spaces and in lower case, begins with a tag, so
    // "</Td>" and "</TR>" match as well. An all-blank line becomes empty.
    const auto starts = [](const std::string& line, const char* tag) {
        std::string lower = line.substr(line.find_first_not_of(' ') == std::string::npos
                                            ? line.size()
                                            : line.find_first_not_of(' '));
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return lower.rfind(tag, 0) == 0;
    };
    // inTable and inCell follow the last opening or closing tag seen. Nested tables are not
    // counted, so an inner "</table>" ends the table state.
    bool inTable = false;
    bool inCell = false;
    bool closed = false;
    for (const std::string& line : lines) {
        if (starts(line, "<table")) {
            inTable = true;
        } else if (starts(line, "</table")) {
            closed = true;
            inTable = false;
        } else if (starts(line, "<td")) {
            inCell = true;
        } else if (starts(line, "</td")) {
            inCell = false;
        } else if (inTable && !starts(line, "<")) {
            EXPECT_TRUE(inCell) << "outside a cell: " << line;
        }
    }
    EXPECT_TRUE(closed);
}

// With no matches and empty tables, the report still prints its seven figure rows, forty empty
// match slots and the restrictions row.
TEST_F(SystemPagesTest, ReportOfAnEmptySystemHasEveryLineAsSpelled) {
    SystemReport report;
    grid.FillGrid(0);
    report.TakeMatches(grid, tables->SelectionMatrix());
    report.TakeContras(grid, tables->ContraTable());

    // The first row holds the shown system name, which Figures gives as "Noname".
    Lines expected = {
        "<html>",
        "<head>",
        "<title>Συστημα από http://www.corvane.gr</title>",
        Meta,
        "<link rel=\"stylesheet\" href=\"kalo.css\" type=\"text/css\">",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\" class=\"orvendamainpage\" "
        "background=\"bg_gif.gif\">",
        "<p><img src=\"mylogo.gif\" ></p>",
        "<p><b></b></p>",
        "<p><b></b></p>",
        Table,
        Even,
        "<td width=\"30%\">",
        "Αναφορά Συστήματος",
        "</Td>",
        "<td>",
        "Noname",
        "</Td>",
        "</tr>",
    };
    // Every other row: a label cell and a value cell.
    const std::pair<const char*, const char*> rows[] = {
        {"Αναφορά Συστήματος :", "test"},
        {"Σύνολο Αγώνων Που Παίζουμε :", "0"},
        {"Η ανάπτυξη του Συστήματος είναι σε  : ", "4χ  "},
        {"Σύνολο Στηλών του Πλήρες :", "0"},
        {".  Στήλες που παίζουμε :", "0"},
        {". Οικονομία Στηλών ", "00.00 %"},
        {"Κόστος Συστήματος ", "0,00  Eυρώ"},
    };
    // k starts at 1, so the first figure row is Odd and only that row closes with a lower-case
    // "</tr>". The rows then alternate.
    for (std::size_t k = 1; k <= std::size(rows); ++k) {
        const auto& [label, value] = rows[k - 1];
        for (const char* line : {k % 2 == 0 ? Even : Odd, "<td>", label, "</Td>", "<td>", value,
                                 "</Td>", k == 1 ? "</tr>" : "</TR>"}) {
            expected.push_back(line);
        }
    }
    // Forty slots are printed whether or not matches fill them, alternating from Odd.
    for (int s = 1; s <= 40; ++s) {
        expected.push_back(s % 2 == 0 ? Even : Odd);
        expected.push_back("</TR>");
    }
    for (const char* line : {Odd, "<td>", "Περιορισμοί Που Παίζουμε στο Σύστημα : test", "</Td>",
                             "</TR>", "</table>", "</body>", "</html>"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(report.Page(Figures()).Lines(), expected);
    // Running the expected lines through the cell check covers the real page too, since the two
    // were just found equal.
    ExpectEveryTextInACell(expected);
}

// The shown name is the part before the first dot of a name ending in ".plu". A name without that
// extension, or with nothing before the dot, shows "Noname".
TEST_F(SystemPagesTest, ShownNameDropsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"week12.plu", "week12"}, {"Noname", "Noname"}, {"", "Noname"},
        {"week12", "Noname"},     {".plu", "Noname"},   {"a.b.plu", "a"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(SystemReport::ShownName(name), shown) << name;
    }
}

// The selection row picks the label and its form. Rows 18 to 20 give the plain result with a
// trailing space, 21 a "1XΔ" entry, 24 a half-time result and 33 an exact score.
TEST_F(SystemPagesTest, DescriptionsFollowTheOutcomeFamily) {
    EXPECT_EQ(SystemReport::Description(18, "1,80"), "1 (1,80) ");
    EXPECT_EQ(SystemReport::Description(20, "4,00"), "2 (4,00) ");
    EXPECT_EQ(SystemReport::Description(21, "1,25"), "1XΔ Δ (1,25)");
    EXPECT_EQ(SystemReport::Description(24, "3,10"), "1-1 Ημ.(3,10)");
    EXPECT_EQ(SystemReport::Description(33, "9,50"), "0-0 Σκορ.(9,50)");
}

// Two rows are marked on match 112 and one on 145, so two matches are played and 121 gets no slot.
TEST_F(SystemPagesTest, MarkedMatchesFillTheSlotsWithEscapedTexts) {
    ThreeMatches();
    Mark(18, 112);
    Mark(19, 112);
    Mark(20, 145);
    SystemReport report;
    report.TakeMatches(grid, tables->SelectionMatrix());
    SystemReportFigures figures = Figures();
    figures.systemName = "week12.plu";
    figures.columnCount = 7;
    const Lines lines = report.Page(figures).Lines();

    // Indexes 0 to 10 hold the head and the table start. The name row takes eight lines, so its
    // value is at index 16, and each figure row after it takes eight lines starting at index 19.
    EXPECT_EQ(lines[16], "week12");
    EXPECT_EQ(Slice(lines, 27, 8), (Lines{Even, "<td>", "Σύνολο Αγώνων Που Παίζουμε :", "</Td>",
                                          "<td>", "2", "</Td>", "</TR>"}));
    // Seven columns cost 2,10, against 0,00 for none.
    EXPECT_EQ(lines[72], "2,10  Eυρώ");
    // The seventh figure row ends at index 74, so the slots start at 75. A filled slot takes ten
    // lines: the escaped names, then the match's descriptions joined with a comma after each one.
    EXPECT_EQ(Slice(lines, 75, 20), (Lines{Odd,
                                           "<td>",
                                           "112",
                                           "Fulham &amp; Co",
                                           "Everton",
                                           "</td>",
                                           "<td>",
                                           "1 (1,80) ,X (3,20) ,",
                                           "</Td>",
                                           "</TR>",
                                           Even,
                                           "<td>",
                                           "145",
                                           "Roma",
                                           "&lt;Lazio&gt;",
                                           "</td>",
                                           "<td>",
                                           "2 (2,90) ,",
                                           "</Td>",
                                           "</TR>"}));
    // The third slot has no match and holds only its row tags.
    EXPECT_EQ(Slice(lines, 95, 2), (Lines{Odd, "</TR>"}));
    ExpectEveryTextInACell(lines);
}

TEST_F(SystemPagesTest, OnlyFortyMatchesGetASlotButAllAreCounted) {
    for (int i = 0; i < 42; ++i) {
        // The codes use the digits 1..6 in each place. i = 0 gives 111, i = 6 gives 121, i = 35
        // gives 166 and i = 36 gives 211, so the 40th match, i = 39, is 214. All are set in
        // selection row 18 directly, without Mark, since TakeMatches is handed the selection
        // matrix itself.
        const int code = 111 + (i / 36) * 100 + (i / 6 % 6) * 10 + i % 6; // 111..166, 211..
        Put(Match(code, "H" + std::to_string(code), "A"));
        tables->SelectionMatrix().Set(18, code);
    }
    grid.FillGrid(0);
    SystemReport report;
    report.TakeMatches(grid, tables->SelectionMatrix());
    // All 42 marked matches are counted, but only the first 40 in grid order get a slot.
    EXPECT_EQ(report.MarkedRows(), 42);
    EXPECT_EQ(report.Matches().size(), 40u);
    EXPECT_EQ(report.Matches().back().code, "214");
}

// Contra 0 asks for 2 or 3 hits. The matrix at index 1, one past the contra count, is also listed.
// Group 1 is ignored because the group count is 1.
TEST_F(SystemPagesTest, ContraRowsListEntriesAndHitNumbers) {
    ThreeMatches();
    Mark(18, 112);
    Mark(19, 121);
    ContraTable& contras = tables->ContraTable();
    ContraGroup& group = contras.Group(0);
    group.SetContraCount(1);
    group.Matrix(0).Set(18, 112);
    group.Matrix(0).Set(19, 121);
    group.SetHitFlag(0, 2);
    group.SetHitFlag(0, 3);
    group.Matrix(1).Set(19, 121); // the contra being edited is listed too
    group.SetHitFlag(1, 0);
    contras.Group(1).Matrix(0).Set(18, 112); // a group beyond GroupCount is not
    contras.SetGroupCount(1);
    grid.FillGrid(1); // the report shows the selected matches in contra mode

    SystemReport report;
    report.TakeContras(grid, contras);
    const Lines lines = report.Page(Figures()).Lines();
    // The last three lines close the table, the body and the page, so the two contra rows are the
    // sixteen lines before them. Selection rows 18 and 19 print as "-1" and "-X", and several hit
    // numbers are joined with "ή".
    EXPECT_EQ(Slice(lines, lines.size() - 19, 16),
              (Lines{Even, "<td>", "Νούμερο κόντρας :1", "</Td>", "<td>",
                     "112-1,121-X, Ζητάμε 2 ή 3", "</Td>", "</TR>", Even, "<td>",
                     "Νούμερο κόντρας :2", "</Td>", "<td>", "121-X, Ζητάμε 0", "</Td>", "</TR>"}));
    ExpectEveryTextInACell(lines);
}

TEST_F(SystemPagesTest, StoredColumnsListTheirOwnEntriesAndOdds) {
    ThreeMatches();
    Mark(18, 112);
    Mark(20, 121);
    ColumnStore& store = tables->ColumnStore();
    SystemColumn first;
    first.SetEntry(0, 1, 18);
    first.SetEntry(1, 2, 20);
    first.SetEntryCount(2);
    first.SetOddsProduct(1.8 * 3.4);
    SystemColumn second;
    second.SetEntry(0, 2, 20);
    second.SetEntry(1, 1, 18); // a leftover of an earlier column in this slot
    second.SetEntryCount(1);
    second.SetOddsProduct(3.4);
    store.Append(first);
    store.Append(second);

    const Lines lines = StoredColumnsPage::Page(store, tables->SelectedMatches()).Lines();
    const Lines expected = {"<html>",
                            "<head>",
                            "<title>Untitled Document</title>",
                            Meta,
                            "<link rel=\"stylesheet\" href=\"kalo.css\" type=\"text/css\">",
                            "</head>",
                            "<body bgcolor=\"#FFFFFF\" text=\"#000000\" class=\"orvendamainpage\" "
                            "background=\"bg_gif.gif\">",
                            "<p><img src=\"mylogo.gif\" ></p>",
                            "<p><b></b></p>",
                            "<p><b></b></p>",
                            Table,
                            "  <tr Class=\"pinakas_monos\">",
                            "<td>",
                            "1",
                            "</td>",
                            "    <td>112 : 1</td>",
                            "    <td>121 : 2</td>",
                            "<td>",
                            "Αποδ=6,12",
                            "</td>",
                            "  </tr>",
                            "  <tr >",
                            "<td>",
                            "2",
                            "</td>",
                            "    <td>121 : 2</td>",
                            "<td>",
                            "Αποδ=3,4",
                            "</td>",
                            "  </tr>",
                            "</table>",
                            "</body>",
                            "</html>"};
    EXPECT_EQ(lines, expected);
}

// Only selection rows 18 to 20 and 24 to 32 have a column. The marks in 21 and 33 add no cell, and
// match 121, being unmarked, has no row.
TEST_F(SystemPagesTest, SystemTableMarksResultsAndHalfTimesOnly) {
    ThreeMatches();
    Mark(18, 112); // "1"
    Mark(21, 112); // "1XΔ": no column
    Mark(24, 112); // "1-1"
    Mark(33, 112); // "0-0": no column
    Mark(32, 145); // "2-2"
    const Lines lines = SystemTablePage::Page(tables->SelectedMatches(), coupon->CouponTable(),
                                              tables->SelectionMatrix())
                            .Lines();

    const std::string style = "{  font-family: Arial, Helvetica, sans-serif; font-size: ";
    Lines expected = {
        "<html>",
        "<head>",
        "<title>Untitled Document</title>",
        Meta,
        "<style type=\"text/css\">",
        "<!--",
        ".black " + style + "12px; color: #000000; text-decoration: none}",
        ".bggray " + style + "12px; color: #000000; background-color: #cccccc }",
        ".red " + style + "12px; color: #FF0000}",
        ".blue_white " + style +
            "14px; color: #FFFFFF; background-color: #3366FF; font-weight: bold}",
        "-->",
        "</style>",
        "</head>",
        "",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\">",
        "<table width=\"59%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
        "bgcolor=\"#666666\">",
        "  <tr>",
        "    <td>",
        "      <table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" "
        "align=\"left\">",
        "        <tr bgcolor=\"#CCCCCC\">",
        "          <td colspan=\"16\" class=\"red\">ΣΥΣΤΗΜΑ ΑΠΟ ΤΟ ΖΕΦΥΡΙΟΝ : </td>",
        "        </tr>",
        "        <tr bgcolor=\"#CCCCCC\">"};
    const std::pair<const char*, const char*> headings[] = {
        {"5%", "ΚΩΔΙΚΟΣ"}, {"23%", "ΓΗΠΕΔΟΥΧΟΣ"}, {"23%", "ΦΙΛΟΞΕΝΟΥΜΕΝΗ"},
        {"3%", "ΣΚΟΡ"},    {"2%", "1"},           {"2%", "X"},
        {"2%", "2"},       {"2%", "1 1"},         {"2%", "1 X"},
        {"2%", "1 2"},     {"2%", "X 1"},         {"2%", "X X"},
        {"2%", "X 2"},     {"2%", "2-1"},         {"2%", "2-X"},
        {"24%", "2-2"}};
    for (const auto& [width, text] : headings) {
        expected.push_back(std::string("          <td width=\"") + width +
                           "\" class=\"blue_white\" height=\"12\">" + text + "</td>");
    }
    expected.push_back("        </tr>");
    const std::string mark =
        "          <td width=\"2%\"><img src=\"htm/ht1.gif\" width=\"16\" height=\"16\"></td>";
    const std::string none = "          <td width=\"2%\">&nbsp;</td>";
    // Builds one match row: the code and names after a non-breaking space, an empty score cell,
    // then an image in each of the twelve outcome columns that is marked.
    auto row = [&](const char* rowStyle, const char* code, const char* home, const char* away,
                   const std::vector<int>& marked) {
        expected.push_back(std::string("        <tr class=\"") + rowStyle +
                           "\" bgcolor=\"white\">");
        expected.push_back(std::string("          <td width=\"5%\">&nbsp;") + code + "</td>");
        expected.push_back(std::string("          <td width=\"23%\">&nbsp;") + home + "</td>");
        expected.push_back(std::string("          <td width=\"23%\">&nbsp;") + away + "</td>");
        expected.push_back("          <td width=\"3%\">&nbsp;</td>");
        for (int col : {18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
            expected.push_back(std::find(marked.begin(), marked.end(), col) != marked.end() ? mark
                                                                                            : none);
        }
        expected.push_back("        </tr>  ");
    };
    // Rows alternate between the black and bggray styles.
    row("black", "112", "Fulham &amp; Co", "Everton", {18, 24});
    row("bggray", "145", "Roma", "&lt;Lazio&gt;", {32});
    // A closing row of spacer images fixes the widths of the first four columns. Twelve empty
    // cells follow for the outcome columns.
    for (const char* line :
         {"        <tr >",
          "          <td  height=\"1\"><img height=\"1\" width=\"51\" src=\"/spacer.gif\"></td>",
          "          <td><img height=\"1\" width=\"181\" src=\"/spacer.gif\"></td>",
          "          <td><img height=\"1\" width=\"181\" src=\"/spacer.gif\"></td>",
          "          <td><img height=\"1\" width=\"40\" src=\"/spacer.gif\"></td>"}) {
        expected.push_back(line);
    }
    for (int i = 0; i < 12; ++i) {
        expected.push_back("          <td></td>");
    }
    for (const char* line : {"        </tr>", "      </table>", "    </td>", "  </tr>", "</table>",
                             "</body>", "</html>"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(SystemPagesTest, ClipboardTakesTheTablesUpToTheBody) {
    const std::string page = "<html>\r\n<body>\r\n<table a>\r\n<table b>\r\n</table>\r\n"
                             "</body>\r\n</html>\r\n";
    // ClipboardPart keeps the text from the first "<table" up to "</body>". A page with neither
    // yields an empty string.
    EXPECT_EQ(SystemTablePage::ClipboardPart(page), "<table a>\r\n<table b>\r\n</table>\r\n");
    EXPECT_EQ(SystemTablePage::ClipboardPart("<html></html>"), "");
}

} // namespace
} // namespace zeph::testing
