/*
 * Builds "sel.html". A fixed head comes from HtmlHead, then one table row per stored column
 * holding its 1-based number, a "code : outcome" cell for each entry and the product of their
 * odds. An entry's position is turned into a match code through SelectedMatches, and its row into
 * a label through OutcomeLabels.
 */
#include "StoredColumnsPage.h"

#include "ColumnStore.h"
#include "HtmlHead.h"
#include "NumberFormat.h"
#include "OutcomeLabels.h"
#include "SelectedMatches.h"

namespace zeph {

PageText StoredColumnsPage::Page(const ColumnStore& columns, const SelectedMatches& selected) {
    PageText page;
    page.Add("<html>");
    page.Add("<head>");
    page.Add("<title>Untitled Document</title>");
    page.Add(HtmlHead::Meta);
    page.Add(HtmlHead::StyleSheet);
    page.Add("</head>");
    page.Add(HtmlHead::Body);
    page.Add(HtmlHead::Logo);
    page.Add(HtmlHead::EmptyTitle);
    page.Add(HtmlHead::EmptyTitle);
    page.Add(HtmlHead::Table);
    for (int j = 0; j < columns.Count(); ++j) {
        const SystemColumn& column = columns.Column(j);
        page.Add(HtmlHead::RowOpen(j));
        page.Add("<td>");
        page.Add(std::to_string(j + 1));
        page.Add("</td>");
        // Only the column's own entries carry meaning; the slots after them may hold the
        // entries of a column stored there before.
        bool stopped = false;
        for (int e = 0; e < column.EntryCount(); ++e) {
            const int position = column.Position(e);
            // Position 0 ends the column's entries. When it is met, the odds cell is left out for
            // that column as well. Example: positions 3, 7, 0 give two entry cells and no "Αποδ="
            // cell.
            if (position == 0) {
                stopped = true;
                break;
            }
            // `position` is a place in the selected-match list, not a match code; Code turns it
            // into the code shown.
            page.Add("    <td>" + std::to_string(selected.Code(position)) + " : " +
                     std::string(OutcomeLabels(column.Row(e))) + "</td>");
        }
        if (!stopped) {
            page.Add("<td>");
            page.Add("Αποδ=" + FormatFloat("##.##", column.OddsProduct()));
            page.Add("</td>");
        }
        page.Add("  </tr>");
    }
    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    return page;
}

} // namespace zeph
