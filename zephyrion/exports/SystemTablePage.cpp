/*
 * Builds "m.htm". A style block comes first, then an outer gray table around an inner one that
 * holds a title row, 16 heading cells and one row for each selected match found on the coupon.
 * Each match row has the code, the escaped home and away names, an empty score cell and 12 cells
 * that carry an image where the selection flags that column for the code. A spacer row closes the
 * inner table. ClipboardPart then cuts the table part out of the finished page text.
 */
#include "SystemTablePage.h"

#include "FlagMatrix.h"
#include "HtmlHead.h"
#include "MarkupText.h"
#include "SelectedMatches.h"

#include <array>

namespace zeph {
namespace {

// Left open on purpose: each class line adds its size and colours and closes the brace.
const char* const Style = "{  font-family: Arial, Helvetica, sans-serif; font-size: ";

struct Heading {
    const char* width;
    const char* text;
};

// Sixteen headings, which matches colspan="16" and the 4 text cells plus 12 mark cells of every
// match row and of the spacer row.
constexpr std::array<Heading, 16> Headings = {{{"5%", "ΚΩΔΙΚΟΣ"},
                                               {"23%", "ΓΗΠΕΔΟΥΧΟΣ"},
                                               {"23%", "ΦΙΛΟΞΕΝΟΥΜΕΝΗ"},
                                               {"3%", "ΣΚΟΡ"},
                                               {"2%", "1"},
                                               {"2%", "X"},
                                               {"2%", "2"},
                                               {"2%", "1 1"},
                                               {"2%", "1 X"},
                                               {"2%", "1 2"},
                                               {"2%", "X 1"},
                                               {"2%", "X X"},
                                               {"2%", "X 2"},
                                               {"2%", "2-1"},
                                               {"2%", "2-X"},
                                               {"24%", "2-2"}}};

// The results "1", "X", "2" and the nine half-time/full-time pairs; double chances and
// scores get no column.
constexpr std::array<int, 12> MarkedColumns = {18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// The first slot of the coupon that holds the code, or nullptr.
const MatchRecord* Slot(std::span<const MatchRecord, 667> coupon, int code) {
    // Slot 0 is never searched; when a code appears twice, the first slot wins.
    for (std::size_t slot = 1; slot < coupon.size(); ++slot) {
        if (coupon[slot].mkod == code) {
            return &coupon[slot];
        }
    }
    return nullptr;
}

} // namespace

PageText SystemTablePage::Page(const SelectedMatches& selected,
                               std::span<const MatchRecord, 667> coupon,
                               const FlagMatrix& selection) {
    PageText page;
    page.Add("<html>");
    page.Add("<head>");
    page.Add("<title>Untitled Document</title>");
    page.Add(HtmlHead::Meta);
    page.Add("<style type=\"text/css\">");
    page.Add("<!--");
    page.Add(std::string(".black ") + Style + "12px; color: #000000; text-decoration: none}");
    page.Add(std::string(".bggray ") + Style + "12px; color: #000000; background-color: #cccccc }");
    page.Add(std::string(".red ") + Style + "12px; color: #FF0000}");
    page.Add(std::string(".blue_white ") + Style +
             "14px; color: #FFFFFF; background-color: #3366FF; font-weight: bold}");
    page.Add("-->");
    page.Add("</style>");
    page.Add("</head>");
    page.Add("");
    page.Add("<body bgcolor=\"#FFFFFF\" text=\"#000000\">");

    page.Add("<table width=\"59%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
             "bgcolor=\"#666666\">");
    page.Add("  <tr>");
    page.Add("    <td>");
    page.Add("      <table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" "
             "align=\"left\">");
    page.Add("        <tr bgcolor=\"#CCCCCC\">");
    page.Add("          <td colspan=\"16\" class=\"red\">ΣΥΣΤΗΜΑ ΑΠΟ ΤΟ ΖΕΦΥΡΙΟΝ : </td>");
    page.Add("        </tr>");
    page.Add("        <tr bgcolor=\"#CCCCCC\">");
    for (const Heading& heading : Headings) {
        page.Add(std::string("          <td width=\"") + heading.width +
                 "\" class=\"blue_white\" height=\"12\">" + heading.text + "</td>");
    }
    page.Add("        </tr>");

    int number = 0;
    for (int position = 1; position <= selected.Count(); ++position) {
        const int code = selected.Code(position);
        const MatchRecord* record = Slot(coupon, code);
        // Codes missing from the coupon are skipped without raising `number`, so the rows still
        // alternate: the first row shown is "black", the second "bggray".
        if (record == nullptr) {
            continue;
        }
        ++number;
        page.Add(std::string("        <tr class=\"") + (number % 2 == 1 ? "black" : "bggray") +
                 "\" bgcolor=\"white\">");
        page.Add("          <td width=\"5%\">&nbsp;" + std::to_string(code) + "</td>");
        page.Add("          <td width=\"23%\">&nbsp;" + MarkupText::Escape(record->mhome.text()) +
                 "</td>");
        page.Add("          <td width=\"23%\">&nbsp;" + MarkupText::Escape(record->maway.text()) +
                 "</td>");
        // The score column stays empty in every row.
        page.Add("          <td width=\"3%\">&nbsp;</td>");
        for (const int col : MarkedColumns) {
            // The order of MarkedColumns must follow the headings from "1" to "2-2", since each
            // mark lands under the heading in the same place.
            page.Add(selection.Get(col, code)
                         ? "          <td width=\"2%\"><img src=\"htm/ht1.gif\" width=\"16\" "
                           "height=\"16\"></td>"
                         : "          <td width=\"2%\">&nbsp;</td>");
        }
        page.Add("        </tr>  ");
    }

    page.Add("        <tr >");
    // The spacer row gives the first four columns their minimum pixel widths; the 12 mark columns
    // get empty cells.
    page.Add(
        "          <td  height=\"1\"><img height=\"1\" width=\"51\" src=\"/spacer.gif\"></td>");
    page.Add("          <td><img height=\"1\" width=\"181\" src=\"/spacer.gif\"></td>");
    page.Add("          <td><img height=\"1\" width=\"181\" src=\"/spacer.gif\"></td>");
    page.Add("          <td><img height=\"1\" width=\"40\" src=\"/spacer.gif\"></td>");
    for (int i = 0; i < 12; ++i) {
        page.Add("          <td></td>");
    }
    page.Add("        </tr>");
    page.Add("      </table>");
    page.Add("    </td>");
    page.Add("  </tr>");
    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    return page;
}

// Searches for "</body>" only after the table start. When it is missing, substr takes the rest of
// the page. For a page made by Text(), the part runs from "<table" to "</table>" followed by CR
// LF.
std::string SystemTablePage::ClipboardPart(std::string_view page) {
    const std::size_t start = page.find("<table");
    if (start == std::string_view::npos) {
        return {};
    }
    std::string_view part = page.substr(start);
    const std::size_t end = part.find("</body>");
    return std::string(part.substr(0, end));
}

} // namespace zeph
