#pragma once

#include "EvaluatedFlags.h"
#include "ForecastLabels.h"
#include "VenueRecord.h"

#include <optional>
#include <string>

namespace zeph {

class ChampionshipList;
class ChampionshipStandings;
class CouponGrid;
class MatchDatabase;

// What the evaluation of one grid row did, for the window.
struct RowEvaluation {
    double points = 0.0; // `EvaluationPoints`
    int homeValue = 0;   // `TeamValue` of the two clubs
    int awayValue = 0;
    VenueRecord venue;
    // During a forecast run, for a valid code met for the first time: the championship's entry
    // in the championship list (-1 when it has none) and the texts of the evaluation panel.
    std::optional<ForecastLabels> labels;
    int championshipIndex = -1;
    bool fragmentWritten = false;
    // What reading the statistics file had to say (a refused or clipped file).
    std::string message;
};

// The evaluation of a coupon-grid row: loads the standings of its championship, counts the
// two clubs' home and away records, writes the points into "ΠΓ" or "ΠΦ" and highlights the
// row; during a forecast run also fills the panel texts and the "chief.asp" fragment.
class MatchEvaluator {
  public:
    MatchEvaluator(CouponGrid& grid, const MatchDatabase& database,
                   const ChampionshipList& championships, ChampionshipStandings& standings);

    // The run state: the flags are cleared and the output emptied at the start of a run.
    void BeginRun();
    // Ends the run and hands over the fragments written (UTF-8, CR LF line ends).
    std::string EndRun();
    bool Running() const { return m_running; }

    RowEvaluation Evaluate(int row);
    int LastEvaluatedRow() const { return m_lastRow; }
    const EvaluatedFlags& Flags() const { return m_flags; }

  private:
    CouponGrid& m_grid;
    const MatchDatabase& m_database;
    const ChampionshipList& m_championships;
    ChampionshipStandings& m_standings;
    EvaluatedFlags m_flags;
    bool m_running = false;
    std::string m_output;
    int m_lastRow = -1;
};

} // namespace zeph
