#pragma once

#include <array>
#include <string>
#include <vector>

namespace zeph {

class MatchDatabase;

// The match history of `MatchHistoryWindow`: the earlier matches of the two clubs of a coupon match
// in six sections, newest first, with a sentence for each section and the tip.
class MatchHistory {
  public:
    static constexpr int Columns = 18;
    static constexpr int Sections = 6;
    static constexpr int HeadingColumn = 7;

    // What the window opens with: the clubs and the offered odds of the double-clicked match,
    // and `HistoryGames` and `OddsTolerance` of the preferences.
    struct Inputs {
        std::string home; // UTF-8
        std::string away;
        double odds1 = 0.0;
        double oddsX = 0.0;
        double odds2 = 0.0;
        int historyGames = 0;
        double oddsTolerance = 0.0;
    };

    // One grid row (1 = the first below the header); a heading row has its text in column 7.
    struct Row {
        std::array<std::string, Columns> cells;
        bool heading = false;
    };

    // The matches found in a section and how many of them the club of the section won.
    struct Count {
        int games = 0;
        int wins = 0;
    };

    static MatchHistory Build(const MatchDatabase& database, const Inputs& inputs);

    const std::vector<Row>& Rows() const { return m_rows; }
    // The grid's row count: the header, the rows written and one empty row.
    int RowCount() const { return static_cast<int>(m_rows.size()) + 2; }
    // The sentences of `Label3` .. `Label8`.
    const std::array<std::string, Sections>& Labels() const { return m_labels; }
    const std::array<Count, Sections>& Counts() const { return m_counts; }
    // Some section is a clean run of at least three wins.
    bool TipShown() const { return m_tip; }

  private:
    std::vector<Row> m_rows;
    std::array<std::string, Sections> m_labels;
    std::array<Count, Sections> m_counts{};
    bool m_tip = false;
};

} // namespace zeph
