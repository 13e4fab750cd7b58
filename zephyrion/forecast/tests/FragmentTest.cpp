// The "chief.asp" fragment and the evaluation panel's texts.
#include "ForecastFixture.h"
#include "ForecastLabels.h"
#include "ForecastObserver.h"
#include "ForecastRun.h"

namespace zeph::testing {
namespace {

// The combination that the coupon match 112 gets from Match's default odds 2.5, 3.2 and 2.8,
// written with comma decimals.
constexpr const char* Signature = "2,50,3,20,2,80";

// "Home": 3 home wins and a home draw; "Away": 2 away losses and an away draw.
class FragmentTest : public ForecastFixture {
  protected:
    void SetUp() override {
        // Home scores 3 × 3 + 1 = 10 points from its four home games; Away scores 1 from its draw
        // and has three away games. These give the values 10 and 1 and the counts (4) and (3)
        // expected below.
        const double d = CouponDay - 30;
        WriteStats("ΑΓ1", {"Home", "Away", "X", "Y"},
                   {{d, "Home", "X", 2, 0},
                    {d + 1, "Home", "X", 1, 0},
                    {d + 2, "Home", "Y", 3, 1},
                    {d + 3, "Home", "Y", 1, 1},
                    {d + 4, "X", "Away", 2, 0},
                    {d + 5, "Y", "Away", 1, 0},
                    {d + 6, "Y", "Away", 2, 2}});
    }

    // The fragment lines of one run over the grid.
    std::vector<std::string> RunLines() {
        // The output is turned back into UTF-8 and cut at each CR LF into lines.
        grid.FillGrid(0);
        ForecastObserver quiet;
        ForecastRun::Run(evaluator, grid, *tables, quiet, (folder / "chief.asp").string());
        const std::string text = FromCp1253(ReadOutput());
        std::vector<std::string> lines;
        std::size_t start = 0;
        // After the loop, start equals the text's size only if nothing follows the last CR LF.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            lines.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(start, text.size()) << "every piece ends with CR LF";
        return lines;
    }
};

TEST_F(FragmentTest, PiecesCarryTheVenueRecordsAndTheRealShares) {
    Put(Match(112, "ΑΓ1", "Home", "Away"));
    const std::vector<std::string> lines = RunLines();
    // Each coupon match gives 34 lines of fragment.
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" "
                        "class=\"orvendaEurMainT2\" height=\"145\" ><tr><td bgcolor=\"#FFFFFF\" "
                        "height=\"55\"><table width=\"100%\" border=\"0\" cellspacing=\"1\" "
                        "cellpadding=\"0\" bordercolor=\"#006600\"><tr><td>");
    EXPECT_EQ(lines[5], "<div align=\"center\"><span class=\"main_Text\"><b>Home&nbsp;</b>(4)"
                        "</span></div>");
    EXPECT_EQ(lines[6], "</td><td><div align=\"center\"><span class=\"main_Text\"><b>Away&nbsp;"
                        "</b>(3)</span></div>");
    EXPECT_EQ(lines[8], "<tr><td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">3"
                        "</div></td>");
    EXPECT_EQ(lines[14], "<td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">2</div>"
                         "</td></tr></table></td></tr><tr>");
    // Team values 10 and 1 in pattern "#".
    EXPECT_EQ(lines[16], "<table width=\"10\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                         "bgcolor=\"#336633\"><tr>");
    EXPECT_EQ(lines[20], "<td class=\"logo_slogan\"><font color=\"#FFFFFF\">1</font></td></tr>"
                         "</table></td></tr><tr>");
    EXPECT_EQ(lines[22], "Κωδικός <b>112</b> ( <a href=\"#\" onclick=\"openWin('deixe_kodstat."
                         "asp?kod=112',680,320)\"><b>statsεδω</b></a> )");
    // H = 4: P1 = (3 + 2) × 100 / 2 / 4, P2 = (0 + 1) × 100 / 2 / 4, PX the rest.
    EXPECT_EQ(lines[30], "<font color=\"#009900\">62,5 - 25 - 12,5</font>");
    EXPECT_EQ(lines[31], "Σημείο: </b>");
    EXPECT_EQ(lines[33], "<td class=\"logo_slogan\" height=\"1\">&nbsp;</td></tr><tr><td "
                         "class=\"logo_slogan\" height=\"1\">&nbsp;</td></tr></table>");
    // 9 is the difference of the team values 10 and 1.
    EXPECT_EQ(grid.Cell(1, 5), "9");
}

// 80 records share the signature: indices 0..39 have sign 1, 40..59 sign 2 and 60..79 sign 3. The
// last 50 (indices 30..79) show 10 "1", 20 "X" and 20 "2", while the shares are over all 80: 40/80
// = 50%, 20/80 = 25% and 20/80 = 25%.
TEST_F(FragmentTest, EightyCombinationsShowTheLastFiftyAndSharesOfAll) {
    std::vector<MatchRecord> records;
    for (int i = 0; i < 80; ++i) {
        MatchRecord r = Match(111, "ΑΓ1", "P", "Q");
        r.mdate = CouponDay - 100 + i;
        r.msindiasmos.set(Signature);
        r.msimio = i < 40 ? 1 : (i < 60 ? 2 : 3); // 40 × "1", then 20 × "X", then 20 × "2"
        records.push_back(r);
    }
    MatchRecord other = Match(111, "ΑΓ1", "P", "Q");
    other.mdate = CouponDay - 1;
    other.msimio = 1;
    records.push_back(other); // the last resulted record: the scan ends before it
    LoadDatabase(records);
    MatchRecord match = Match(112, "ΑΓ1", "Home", "Away");
    match.msimio = 2; // its result is already in: "Σημ" shows "X"
    Put(match);

    const std::vector<std::string> lines = RunLines();
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[23], std::string("Ο συγκεκριμένος  συνδιασμός <span class=\"main_Text\"><b>") +
                             Signature + "</b>");
    EXPECT_EQ(lines[24], "εχει δωθεί <b>50</b> φορές και τα αποτελέμστα  είναι</span></td></tr>"
                         "<tr><td colspan=\"2\" height=\"9\" class=\"main_Text\">");
    EXPECT_EQ(lines[25],
              "<div align=\"center\"> <p><span class=\"main_title\"><br>  &nbsp;</span>" +
                  std::string(10, '1') + std::string(20, 'X') + std::string(20, '2') + "</p>");
    EXPECT_EQ(lines[28], "<b>50&nbsp;25% &nbsp;25%</b></span></td>");
    EXPECT_EQ(lines[31], "Σημείο: X</b>");
}

TEST_F(FragmentTest, NamesFromTheDataCannotBreakThePage) {
    // Names with "&", "<", ">" and quotes are written HTML-escaped, as &amp;, &lt;, &gt; and
    // &quot;.
    WriteStats(
        "ΕΛ1", {"Ρ&Β<i>", "\"Q\""},
        {{CouponDay - 9, "Ρ&Β<i>", "\"Q\"", 1, 0}, {CouponDay - 8, "\"Q\"", "Ρ&Β<i>", 1, 0}});
    Put(Match(112, "ΕΛ1", "Ρ&Β<i>", "\"Q\""));
    const std::vector<std::string> lines = RunLines();
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[5], "<div align=\"center\"><span class=\"main_Text\"><b>Ρ&amp;Β&lt;i&gt;&nbsp;"
                        "</b>(1)</span></div>");
    EXPECT_NE(lines[6].find("<b>&quot;Q&quot;&nbsp;</b>(1)"), std::string::npos);
}

TEST(ForecastLabels, TextsOfTheEvaluationPanel) {
    VenueRecord venue;
    venue.homeWins = 3;
    venue.awayWins = 12;
    venue.homeDraws = 1;
    venue.awayLosses = 2;
    // Each count is padded with spaces to 20 characters: "3" plus 19 spaces, "12" plus 18 spaces.
    const ForecastLabels labels = ForecastLabels::Make("Αγγλία", "112", "Home", "Away", -7, venue);
    EXPECT_EQ(labels.StaticProtathima, "Αγγλία");
    EXPECT_EQ(labels.StaticTextOmades, "112:Home-Away");
    EXPECT_EQ(labels.StaticTextAxiologisi1, "Το Αξιολογώ με -7 πόντους");
    EXPECT_EQ(labels.StaticTextAxiologisi1s,
              "(1) Γηπ. : 3" + std::string(19, ' ') + "      (1) Φιλ. 12" + std::string(18, ' '));
    EXPECT_EQ(labels.StaticTextAxiologisixs,
              "(X) Γηπ. : 1" + std::string(19, ' ') + "      (X) Φιλ. 0" + std::string(19, ' '));
    EXPECT_EQ(labels.StaticTextAxiologisi2s,
              "(2) Γηπ. : 0" + std::string(19, ' ') + "      (2) Φιλ. 2" + std::string(19, ' '));
}

} // namespace
} // namespace zeph::testing
