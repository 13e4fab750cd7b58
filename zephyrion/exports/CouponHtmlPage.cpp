/*
 * Builds the coupon web page line by line. A header table's single line carries the date from grid
 * row 1 and the escaped maker address, and a heading row of ten columns follows. Then comes one
 * table row per grid row from 1, and a footer with the maker notice and the same address. Every
 * grid value goes through CellText, so trimming and escaping apply alike to all cells.
 */
#include "CouponHtmlPage.h"

#include "CouponGrid.h"
#include "Deployment.h"
#include "GridColumns.h"
#include "MarkupText.h"
#include "TextHelpers.h"

namespace zeph {
namespace {

std::string CellText(const CouponGrid& grid, int row, int col) {
    // Escaping after trimming means a markup character in a team or championship name shows as
    // text rather than as a tag.
    return MarkupText::Escape(TrimOrDash(grid.Cell(row, col)));
}

} // namespace

PageText CouponHtmlPage::Page(const CouponGrid& grid, const Deployment& deployment) {
    // The address is escaped once and reused in both the header and the footer.
    const std::string address = MarkupText::Escape(deployment.makerWebAddress);
    PageText page;
    // The whole document head and the first header cell go out as one PageText line.
    page.Add("<html><head><title>Ζεφυριον Κουπόνι</title><meta http-equiv=\"Content-Type\" "
             "content=\"text/html; charset=windows-1253\"><link rel=\"stylesheet\" "
             "href=\"menu_styles.css\" type=\"text/css\"></head><body bgcolor=\"#FFFFFF\" "
             "text=\"#000000\"><table width=\"623\" border=\"0\" cellspacing=\"0\" "
             "cellpadding=\"0\">  <tr>    <td background=\"sample_bg_sub.gif\" "
             "class=\"main_Text\">      <div align=\"center\"><b><br>        Κουπόνι " +
             CellText(grid, 1, GridColumns::Date) + " " + address + " Κατεβάστε το<br>");
    page.Add("        </b></div>");
    page.Add("    </td>");
    page.Add("  </tr>");
    page.Add("</table>");
    page.Add("<table width=\"623\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
             "height=\"32\">");
    page.Add("  <tr>");
    page.Add("    <td>");
    page.Add("      <table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    page.Add("        <tr>");
    page.Add("          <td class=\"logo_slogan\" width=\"4%\">Κράτος</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"4%\">Ωρα</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"3%\" >Κωδικός</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"4%\">ΕΕ</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"\">Γηπεδούχος</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"30\">Φιλοξενούμενη</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"30\">Πίν.</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"7%\">1</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"7%\">Χ</td>");
    page.Add("          <td class=\"logo_slogan\" width=\"7%\">2</td>");
    page.Add("        </tr>");

    // Row 0 of the grid is not written; odd grid rows get a grey background and even rows white,
    // starting with grey at row 1.
    for (int row = 1; row < grid.RowCount(); ++row) {
        page.Add(std::string("<tr bgcolor=\"") + (row % 2 == 1 ? "#cccccc" : "#ffffff") +
                 "\" class=\"main_text\" >");
        // The ten cells follow the ten headings above, as three, then four, then three, so the
        // column order here must change together with the heading lines.
        page.Add("<td >" + CellText(grid, row, GridColumns::Championship) + "</td>");
        page.Add("          <td >" + CellText(grid, row, GridColumns::Time) + "</td>");
        page.Add("          <td ><div align=\"center\">" + CellText(grid, row, GridColumns::Code) +
                 "</div></td>");
        // "Πίν." is the odds table of the match, which the grid keeps in column 10.
        for (const int col :
             {GridColumns::Kind, GridColumns::Home, GridColumns::Away, GridColumns::OddsTable}) {
            page.Add("          <td >" + CellText(grid, row, col) + "</td>");
        }
        // Grid columns 18, 19 and 20 fill the last three headings, "1", "Χ" and "2", centred.
        for (const int col : {18, 19, 20}) {
            page.Add("          <td ><div align=\"center\">" + CellText(grid, row, col) +
                     "</div></td>");
        }
        page.Add("        </tr>");
    }

    page.Add("      </table>");
    page.Add("    </td>");
    page.Add("  </tr>");
    page.Add("</table>");
    page.Add("<table width=\"623\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    page.Add("  <tr>");
    page.Add("    <td background=\"sample_blue_green_bg_main.gif\">");
    // The notice is escaped like every grid value.
    page.Add("      <div align=\"center\" class=\"main_title\">" +
             MarkupText::Escape(deployment.makerNotice) + " " + address + "</div>");
    page.Add("    </td>");
    page.Add("  </tr>");
    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    return page;
}

} // namespace zeph
