#pragma once

#include "PageText.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class ContraTable;
class CouponGrid;
class FlagMatrix;

// The figures of the main window that the report shows as they stand there.
struct SystemReportFigures {
    std::string systemName;                // `SystemName`
    std::string fullText;                  // "Πλήρες" (`Label1`)
    std::string acceptedText;              // "Δεκτές" (`Label3`)
    std::string savingText;                // share of rejected columns (`Label6`)
    std::vector<std::string> sizeCaptions; // captions of the ticked size boxes
    int columnCount = 0;                   // `ColumnCount`
    std::string makerWebAddress;
};

// "systhma.html": the system report. The window shows every match on the grid and hands it to
// TakeMatches, then shows the selected matches in contra mode and hands the grid to
// TakeContras; Page writes what the two walks found.
class SystemReport {
  public:
    static constexpr const char* FileName = "systhma.html";
    static constexpr int MaxMatches = 40;
    static constexpr int MaxDescriptions = 17;

    struct Match {
        std::string code;
        std::string home;
        std::string away;
        std::vector<std::string> descriptions;
    };
    struct Contra {
        int number = 0;      // within its group, 1-based
        std::string entries; // "112-1,112-X," …
        std::string hits;    // "2 ή 3"
    };

    // Every grid row with a marked outcome, top to bottom: the first 40 become match slots.
    void TakeMatches(const CouponGrid& grid, const FlagMatrix& selection);
    // Every contra 0..count of the groups in use that holds an outcome of a grid row.
    void TakeContras(const CouponGrid& grid, const ContraTable& contras);

    int MarkedRows() const { return m_markedRows; }
    const std::vector<Match>& Matches() const { return m_matches; }
    const std::vector<Contra>& Contras() const { return m_contras; }

    PageText Page(const SystemReportFigures& figures) const;

    // The description of a marked cell of grid column 18..57 with odds text `odds`.
    static std::string Description(int col, std::string_view odds);
    // `SystemName` without its extension; "Noname" when that leaves nothing.
    static std::string ShownName(std::string_view systemName);

  private:
    int m_markedRows = 0;
    std::vector<Match> m_matches;
    std::vector<Contra> m_contras;
};

} // namespace zeph
