/*
 * Builds the system report. TakeMatches walks the grid rows below row 0 and collects, for each
 * match, the description of every odds column flagged in the selection. TakeContras walks each
 * contra's flag matrix the same way and records the hit counts it asks for. Page adds the figures
 * of the main window and turns everything into label-and-value rows, escaping texts only at that
 * point. Page reads only what the two Take calls stored, so they must run first.
 */
#include "SystemReport.h"

#include "ContraTable.h"
#include "CouponGrid.h"
#include "GridColumns.h"
#include "HtmlHead.h"
#include "MarkupText.h"
#include "NumberFormat.h"
#include "OutcomeLabels.h"

#include <algorithm>

namespace zeph {
namespace {

// The first `characters` characters of a UTF-8 text.
std::string Cut(std::string_view utf8, std::size_t characters) {
    // Only lead bytes (those not of the form 10xxxxxx) are counted, because of the short-circuit.
    // When lead byte number `characters` + 1 is reached, the text is cut before it. Example:
    // Cut("αβγ", 2) finds lead bytes at 0, 2 and 4, and at i = 4 it returns "αβ".
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && count++ == characters) {
            return std::string(utf8.substr(0, i));
        }
    }
    return std::string(utf8);
}

// MaxText limits code, home and away; MaxDescriptionText limits each outcome description.
constexpr std::size_t MaxText = 100;
constexpr std::size_t MaxDescriptionText = 20;

// A label-and-value row's two cells: `open`, the label line, "</Td>", "<td>", the value line,
// "</Td>". Every text of the page stands in a cell: a browser moves text that stands in a row
// outside any cell above the table, away from the row it belongs to.
void Pair(PageText& page, std::string label, std::string value, const char* open = "<td>") {
    page.Add(open);
    page.Add(std::move(label));
    page.Add("</Td>");
    page.Add("<td>");
    page.Add(std::move(value));
    page.Add("</Td>");
}

} // namespace

// Columns up to 20 get a trailing space; 21–23 add " Δ"; columns below FirstScoreRow add " Ημ.";
// every later column adds " Σκορ.". Example: column 19 with odds "3.10" gives OutcomeLabels(19) +
// " (3.10) ".
std::string SystemReport::Description(int col, std::string_view odds) {
    const std::string label(OutcomeLabels(col));
    const std::string o(odds);
    if (col <= 20) {
        return label + " (" + o + ") ";
    }
    if (col <= 23) {
        return label + " Δ" + " (" + o + ")";
    }
    if (col < FirstScoreRow) {
        return label + " Ημ.(" + o + ")";
    }
    return label + " Σκορ.(" + o + ")";
}

// Cut at the first dot: "sys1.txt" gives "sys1" and "a.b.c" gives "a". A name with no dot, or one
// like ".txt", leaves nothing and gives "Noname".
std::string SystemReport::ShownName(std::string_view systemName) {
    std::string name;
    const std::size_t dot = systemName.find('.');
    if (systemName != "Noname" && dot != std::string_view::npos) {
        name = std::string(systemName.substr(0, dot));
    }
    return name.empty() ? "Noname" : name;
}

// Both stored results are reset first, so calling this again replaces earlier results. Row 0 is
// skipped. The selection is looked up by column and by the row's match code, not by the row
// number.
void SystemReport::TakeMatches(const CouponGrid& grid, const FlagMatrix& selection) {
    m_markedRows = 0;
    m_matches.clear();
    for (int row = 1; row < grid.RowCount(); ++row) {
        const int code = grid.CodeOfRow(row);
        Match match;
        for (int col = GridColumns::FirstOdds; col <= GridColumns::LastOdds; ++col) {
            if (selection.Get(col, code)) {
                match.descriptions.push_back(
                    Cut(Description(col, grid.Cell(row, col)), MaxDescriptionText));
            }
        }
        if (match.descriptions.empty()) {
            continue;
        }
        // Every marked row is counted, also those past the 40 slots, so the page reports the full
        // total while it lists at most 40 matches.
        ++m_markedRows;
        if (static_cast<int>(m_matches.size()) == MaxMatches) {
            continue;
        }
        // A match keeps at most 17 descriptions, taken from the left.
        if (static_cast<int>(match.descriptions.size()) > MaxDescriptions) {
            match.descriptions.resize(MaxDescriptions);
        }
        match.code = Cut(grid.Cell(row, GridColumns::Code), MaxText);
        match.home = Cut(grid.Cell(row, GridColumns::Home), MaxText);
        match.away = Cut(grid.Cell(row, GridColumns::Away), MaxText);
        m_matches.push_back(std::move(match));
    }
}

// Slots run from 0 up to ContraCount() inclusive, capped at Slots − 1. A group with a count of 2
// is read at slots 0, 1 and 2.
void SystemReport::TakeContras(const CouponGrid& grid, const ContraTable& contras) {
    m_contras.clear();
    for (int g = 0; g < std::min(contras.GroupCount(), ContraTable::Groups); ++g) {
        const ContraGroup& group = contras.Group(g);
        const int last = std::min(group.ContraCount(), ContraGroup::Slots - 1);
        for (int slot = 0; slot <= last; ++slot) {
            const FlagMatrix& matrix = group.Matrix(slot);
            std::string entries;
            for (int row = 1; row < grid.RowCount(); ++row) {
                const int code = grid.CodeOfRow(row);
                for (int col = GridColumns::FirstOdds; col <= GridColumns::LastOdds; ++col) {
                    if (matrix.Get(col, code)) {
                        // The entries are stored unescaped; Page escapes them when it writes them.
                        entries += grid.Cell(row, GridColumns::Code) + "-" +
                                   std::string(OutcomeLabels(col)) + ",";
                    }
                }
            }
            // A contra that flags nothing on the grid gets no row and no number in the list.
            if (entries.empty()) {
                continue;
            }
            std::string hits;
            for (int h = 0; h < ContraGroup::HitCounts; ++h) {
                if (group.HitFlag(slot, h)) {
                    // Flags at 2 and 3 give "2 ή 3"; when no flag is set the text stays empty.
                    hits += (hits.empty() ? "" : " ή ") + std::to_string(h);
                }
            }
            m_contras.push_back({slot + 1, std::move(entries), std::move(hits)});
        }
    }
}

PageText SystemReport::Page(const SystemReportFigures& figures) const {
    PageText page;
    page.Add("<html>");
    page.Add("<head>");
    page.Add("<title>Συστημα από " + MarkupText::Escape(figures.makerWebAddress) + "</title>");
    page.Add(HtmlHead::Meta);
    page.Add(HtmlHead::StyleSheet);
    page.Add("</head>");
    page.Add(HtmlHead::Body);
    page.Add(HtmlHead::Logo);
    page.Add(HtmlHead::EmptyTitle);
    page.Add(HtmlHead::EmptyTitle);
    page.Add(HtmlHead::Table);

    page.Add(HtmlHead::RowOpen(0));
    Pair(page, "Αναφορά Συστήματος", MarkupText::Escape(ShownName(figures.systemName)),
         "<td width=\"30%\">");
    page.Add("</tr>");

    page.Add(HtmlHead::RowOpen(1));
    Pair(page, "Αναφορά Συστήματος :", "test");
    page.Add("</tr>");

    page.Add(HtmlHead::RowOpen(2));
    Pair(page, "Σύνολο Αγώνων Που Παίζουμε :", std::to_string(m_markedRows));
    page.Add("</TR>");

    page.Add(HtmlHead::RowOpen(3));
    std::string sizes;
    for (const std::string& caption : figures.sizeCaptions) {
        sizes += MarkupText::Escape(caption) + "  ";
    }
    Pair(page, "Η ανάπτυξη του Συστήματος είναι σε  : ", sizes);
    page.Add("</TR>");

    page.Add(HtmlHead::RowOpen(4));
    Pair(page, "Σύνολο Στηλών του Πλήρες :", MarkupText::Escape(figures.fullText));
    page.Add("</TR>");

    page.Add(HtmlHead::RowOpen(5));
    Pair(page, ".  Στήλες που παίζουμε :", MarkupText::Escape(figures.acceptedText));
    page.Add("</TR>");

    page.Add(HtmlHead::RowOpen(6));
    Pair(page, ". Οικονομία Στηλών ", MarkupText::Escape(figures.savingText));
    page.Add("</TR>");

    page.Add(HtmlHead::RowOpen(7));
    // The cost is 0.3 per column. Example: 120 columns give 36, formatted with the pattern "0.00
    // Eυρώ".
    Pair(page, "Κόστος Συστήματος ", FormatFloat("0.00  Eυρώ", figures.columnCount * 0.3));
    page.Add("</TR>");

    // A match: its code, home and away team in one cell, its outcomes in the next.
    for (int s = 1; s <= MaxMatches; ++s) {
        page.Add(HtmlHead::RowOpen(s));
        // All 40 rows are written. Slots past the stored matches get an empty row, with no cell at
        // all.
        if (s <= static_cast<int>(m_matches.size())) {
            const Match& match = m_matches[static_cast<std::size_t>(s - 1)];
            page.Add("<td>");
            page.Add(MarkupText::Escape(match.code));
            page.Add(MarkupText::Escape(match.home));
            page.Add(MarkupText::Escape(match.away));
            page.Add("</td>");
            page.Add("<td>");
            std::string descriptions;
            for (const std::string& description : match.descriptions) {
                // Each description is followed by a comma, the last one included.
                descriptions += MarkupText::Escape(description) + ",";
            }
            page.Add(descriptions);
            page.Add("</Td>");
        }
        page.Add("</TR>");
    }

    page.Add(HtmlHead::RowOpen(9));
    page.Add("<td>");
    page.Add("Περιορισμοί Που Παίζουμε στο Σύστημα : test");
    page.Add("</Td>");
    page.Add("</TR>");

    for (const Contra& contra : m_contras) {
        // Every contra gets its own row, all opened with RowOpen(10).
        page.Add(HtmlHead::RowOpen(10));
        Pair(page, "Νούμερο κόντρας :" + std::to_string(contra.number),
             MarkupText::Escape(contra.entries) + " Ζητάμε " + contra.hits);
        page.Add("</TR>");
    }

    page.Add("</table>");
    page.Add("</body>");
    page.Add("</html>");
    return page;
}

} // namespace zeph
