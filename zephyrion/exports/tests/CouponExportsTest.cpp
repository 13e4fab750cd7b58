// The coupon exports read the grid as it is shown: the HTML page, the XML coupon (read back
// by an XML parser) and the semicolon-separated file.
#include "CouponCsv.h"
#include "CouponHtmlPage.h"
#include "CouponXml.h"
#include "Cp1253.h"
#include "Deployment.h"
#include "ExportsFixture.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace zeph::testing {
namespace {

using Lines = std::vector<std::string>;

class CouponExportsTest : public ExportsFixture {
  protected:
    // Three matches, 112, 121 and 145, go into both coupon tables. The grid only shows them after
    // FillGrid, so that call must come last. The first match carries a meidos of 2. The second
    // carries an mtable of 1 and a forecast in prognAway, and the exports read these back below.
    void SetUp() override {
        MatchRecord first = Match(112, "Fulham & Co", "Everton");
        first.meidos = 2;
        Put(first);
        MatchRecord second = Match(121, "ΑΕΚ", "ΠΑΟΚ", 2.1, 3.0, 3.4);
        second.mtable = 1;
        second.prognAway = 12.5;
        Put(second);
        Put(Match(145, "Roma", "<Lazio>", 2.5, 3.0, 2.9));
        grid.FillGrid(0);
    }
};

TEST_F(CouponExportsTest, HtmlPageHasEveryLineAsSpelled) {
    Deployment deployment;
    deployment.makerWebAddress = "http://www.example.gr";
    deployment.makerNotice = "Σημείωμα & \"σχόλιο\"";
    // Lines() splits the page at its line breaks, so each expected entry is one line of output.
    // The first entry spans the whole head and the opening banner cell because the page has no
    // line break between them.
    const Lines lines = CouponHtmlPage::Page(grid, deployment).Lines();

    Lines expected = {
        "<html><head><title>Ζεφυριον Κουπόνι</title><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=windows-1253\"><link rel=\"stylesheet\" "
        "href=\"menu_styles.css\" type=\"text/css\"></head><body bgcolor=\"#FFFFFF\" "
        "text=\"#000000\"><table width=\"623\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
        "  <tr>    <td background=\"sample_bg_sub.gif\" class=\"main_Text\">      <div "
        "align=\"center\"><b><br>        Κουπόνι 28/03/2023 http://www.example.gr Κατεβάστε "
        "το<br>",
        "        </b></div>",
        "    </td>",
        "  </tr>",
        "</table>",
        "<table width=\"623\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" height=\"32\">",
        "  <tr>",
        "    <td>",
        "      <table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
        "        <tr>",
        "          <td class=\"logo_slogan\" width=\"4%\">Κράτος</td>",
        "          <td class=\"logo_slogan\" width=\"4%\">Ωρα</td>",
        "          <td class=\"logo_slogan\" width=\"3%\" >Κωδικός</td>",
        "          <td class=\"logo_slogan\" width=\"4%\">ΕΕ</td>",
        "          <td class=\"logo_slogan\" width=\"\">Γηπεδούχος</td>",
        "          <td class=\"logo_slogan\" width=\"30\">Φιλοξενούμενη</td>",
        "          <td class=\"logo_slogan\" width=\"30\">Πίν.</td>",
        "          <td class=\"logo_slogan\" width=\"7%\">1</td>",
        "          <td class=\"logo_slogan\" width=\"7%\">Χ</td>",
        "          <td class=\"logo_slogan\" width=\"7%\">2</td>",
        "        </tr>",
    };
    // Builds the ten cell lines of one grid row. The code cell and the three odds cells are
    // centred, the rest are plain, and only the first cell lacks the leading indent.
    auto row = [&](const char* colour, Lines cells) {
        expected.push_back(std::string("<tr bgcolor=\"") + colour + "\" class=\"main_text\" >");
        expected.push_back("<td >" + cells[0] + "</td>");
        expected.push_back("          <td >" + cells[1] + "</td>");
        expected.push_back("          <td ><div align=\"center\">" + cells[2] + "</div></td>");
        for (std::size_t i = 3; i < 7; ++i) {
            expected.push_back("          <td >" + cells[i] + "</td>");
        }
        for (std::size_t i = 7; i < 10; ++i) {
            expected.push_back("          <td ><div align=\"center\">" + cells[i] + "</div></td>");
        }
        expected.push_back("        </tr>");
    };
    // Rows alternate grey and white, starting with grey. Odds come out with a decimal comma and
    // two places, so 1.8 gives "1,80". Texts are HTML-escaped, so "&" becomes "&amp;". An empty ΕΕ
    // or table cell shows "-".
    row("#cccccc",
        {"ΑΓ1", "20:30", "112", "2", "Fulham &amp; Co", "Everton", "-", "1,80", "3,20", "4,00"});
    row("#ffffff", {"ΑΓ1", "20:30", "121", "-", "ΑΕΚ", "ΠΑΟΚ", "1", "2,10", "3,00", "3,40"});
    row("#cccccc",
        {"ΑΓ1", "20:30", "145", "-", "Roma", "&lt;Lazio&gt;", "-", "2,50", "3,00", "2,90"});
    // The notice is escaped, double quotes included, and is followed by the maker's web address.
    for (const char* line :
         {"      </table>", "    </td>", "  </tr>", "</table>",
          "<table width=\"623\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">", "  <tr>",
          "    <td background=\"sample_blue_green_bg_main.gif\">",
          "      <div align=\"center\" class=\"main_title\">Σημείωμα &amp; &quot;σχόλιο&quot; "
          "http://www.example.gr</div>",
          "    </td>", "  </tr>", "</table>", "</body>", "</html>"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(CouponExportsTest, XmlHasTwentyFourLinesPerGameAndReadsBackWithItsValues) {
    const PageText page = CouponXml::Page(grid, EncodeDate(2023, 3, 28));
    // The count is one line for the declaration, one for <rik>, 24 per game (the <game> tag, the
    // 22 fields and </game>) and one closing line: 2 + 3 × 24 + 1 = 75 for the three matches.
    EXPECT_EQ(page.Lines().size(), 2u + 3u * CouponXml::LinesPerGame + 1u);
    EXPECT_EQ(page.Lines().front(), "<?xml version=\"1.0\" encoding=\"windows-1253\"?>");
    // mday is the weekday counted from Sunday, so Tuesday 28/03/2023 gives 3.
    EXPECT_EQ(Slice(page.Lines(), 1, 6),
              (Lines{"<rik>", "<game>", "<mday>3</mday>", "<mdate>28/03/2023</mdate>",
                     "<mtime>20:30</mtime>", "<mkratos>ΑΓ1</mkratos>"}));

    // The bytes as written, through a parser that honours the declared character set.
    const std::string bytes = page.Bytes();
    // QXmlStreamReader takes the encoding from the declaration, so the Greek names decode back
    // only if the bytes match the declared charset. Entities such as &lt; come back as plain
    // characters.
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    std::vector<std::map<std::string, std::string>> games;
    std::vector<std::string> order;
    // Each <game> start opens a new map and clears order, so order ends up holding the field names
    // of the last game only. readElementText reads through the matching end tag, so nested content
    // is not visited separately.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QString("game")) {
            games.emplace_back();
            order.clear();
        } else if (xml.isStartElement() && xml.name() != QString("rik")) {
            const std::string name = xml.name().toString().toStdString();
            order.push_back(name);
            games.back()[name] = xml.readElementText().toStdString();
        }
    }
    // The error check comes before the size checks, so a malformed page reports the parser's
    // message rather than a wrong count.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(order, (Lines{"mday",   "mdate",     "mtime",     "mkratos",  "mkod",      "meidos",
                            "mhome",  "maway",     "simiohmix", "apodhmix", "simioskor", "apodskor",
                            "simio",  "apodsimio", "skor",      "apod1",    "apodx",     "apod2",
                            "apod1x", "apod12",    "apodx2",    "progn"}));
    EXPECT_EQ(games[0]["mhome"], "Fulham & Co");
    EXPECT_EQ(games[0]["meidos"], "2");
    EXPECT_EQ(games[1]["mhome"], "ΑΕΚ");
    EXPECT_EQ(games[1]["maway"], "ΠΑΟΚ");
    EXPECT_EQ(games[2]["maway"], "<Lazio>");
    EXPECT_EQ(games[2]["apodx2"], "-"); // empty cells read "-"
    EXPECT_EQ(games[2]["simio"], "-");
    // Match sets apod[3] to 1.25, and it is printed with two decimals.
    EXPECT_EQ(games[0]["apod1x"], "1,25");
    EXPECT_EQ(games[0]["progn"], "-");
    EXPECT_EQ(games[1]["progn"], "12,5"); // column 8 when column 5 is empty
}

// Dates are day serials counted from 30/12/1899, with the time of day as the fraction. The cases
// fix the edges: serial 0 is day 7, serial 1 wraps to 1, a negative serial still lands in 1..7,
// and a fraction of 0.9 does not move the day.
TEST(CouponXmlDay, DayOfWeekCountsFromSunday) {
    const std::pair<double, int> cases[] = {
        {0.0, 7},                          // 30/12/1899, a Saturday
        {1.0, 1},                          // Sunday
        {-1.0, 6},                         // 29/12/1899, a Friday
        {EncodeDate(2023, 3, 28), 3},      // a Tuesday
        {EncodeDate(2024, 3, 3) + 0.9, 1}, // Sunday evening
    };
    for (const auto& [date, day] : cases) {
        EXPECT_EQ(CouponXml::DayOfWeek(date), day) << date;
    }
}

// A fourth match, 146, is added with a semicolon and quotes in its names. The grid is filled again
// so that it appears.
TEST_F(CouponExportsTest, SemicolonFileKeepsEmptyCellsEmpty) {
    MatchRecord odd = Match(146, "Α;Β", "\"Γ\"");
    Put(odd);
    grid.FillGrid(0);
    const Lines lines = CouponCsv::Page(grid).Lines();
    // There is no header line, only one line per match, in code order 112, 121, 145, 146.
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.back(), ';');
    }
    // Match 121 has no quoted field, so its 58 semicolons match its 58 fields, each ending in ';'.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), ';'), 58);
    // After the code come two empty cells, the forecast 12,5, an empty cell and table number 1.
    // The odds follow in apod order, so apod[3] = 1.25 is followed by two empty cells and then
    // apod[6] = 3.10. Empty cells stay empty here rather than showing "-" as in the XML.
    EXPECT_TRUE(lines[1].starts_with("28/03/2023;ΑΓ1;20:30;121;;;ΑΕΚ;ΠΑΟΚ;12,5;;1;;;;;;;;2,10;3,00;"
                                     "3,40;1,25;;;3,10;"))
        << lines[1];
    // A field holding ';' or '"' is wrapped in quotes with its inner quotes doubled, so a quoted Γ
    // becomes """Γ""".
    EXPECT_TRUE(lines[3].starts_with("28/03/2023;ΑΓ1;20:30;146;;;\"Α;Β\";\"\"\"Γ\"\"\";;"))
        << lines[3];
}

TEST_F(CouponExportsTest, FilesAreCodePage1253WithCrLf) {
    const PageText page = CouponCsv::Page(grid);
    // The process id keeps concurrent runs from sharing one file. The file is removed before the
    // checks, so a failed check leaves nothing behind.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zexports-" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(page.Save(path.string(), &error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);

    // Save writes exactly the page text converted to code page 1253. Each of the three lines ends
    // in CR LF, hence three of each.
    EXPECT_EQ(bytes, ToCp1253(page.Text()));
    EXPECT_NE(bytes.find("\xC1\xC5\xCA;\xD0\xC1\xCF\xCA"), std::string::npos); // "ΑΕΚ;ΠΑΟΚ"
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3);
    EXPECT_TRUE(bytes.ends_with(";\r\n"));

    // A failed write returns false and puts a Greek message naming the path into error.
    EXPECT_FALSE(page.Save("/nonexistent-folder/Kupouni.csv", &error));
    EXPECT_EQ(error, "Δεν μπορώ να γράψω το αρχείο /nonexistent-folder/Kupouni.csv");
}

// A cell beginning with +, =, @, - or a tab gets a leading apostrophe, and the usual quoting then
// applies. The cases show that numbers such as "-1,5" and "+2", a lone "-", and texts with no such
// first character pass unchanged.
TEST(CouponCsvCells, FormulaLikeTextsAreNeutralised) {
    const std::pair<const char*, const char*> cases[] = {
        {"+cmd|'/C calc'!A0", "'+cmd|'/C calc'!A0"},
        {"=1+1", "'=1+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-2+3", "'-2+3"},
        {"\t=1", "'\t=1"},
        {"=HYPERLINK(\"x;y\")", "\"'=HYPERLINK(\"\"x;y\"\")\""}, // then quoted as usual
        {"-1,5", "-1,5"},
        {"+2", "+2"},
        {"3.10", "3.10"},
        {"-", "-"},
        {"1-0", "1-0"},
        {"ΑΕΚ", "ΑΕΚ"},
        {"", ""},
    };
    for (const auto& [cell, field] : cases) {
        EXPECT_EQ(CouponCsv::Field(cell), field) << cell;
    }
}

} // namespace
} // namespace zeph::testing
