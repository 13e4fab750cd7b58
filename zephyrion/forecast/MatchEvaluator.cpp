/*
 * Evaluates one coupon-grid row at a time: it reads the row's championship, code and teams,
 * reloads the standings from that championship's statistics file, counts the venue record and
 * takes the points as home value minus away value. During a run opened by `BeginRun`, the first
 * row with each valid code also gets panel labels and, when both clubs have games, an HTML
 * fragment appended to the output that `EndRun` hands over. The points always go into one forecast
 * column.
 */
#include "MatchEvaluator.h"

#include "ChampionshipList.h"
#include "ChampionshipStandings.h"
#include "CouponGrid.h"
#include "Cp1253.h"
#include "Date.h"
#include "ForecastFragment.h"
#include "GridColumns.h"
#include "NumberFormat.h"
#include "StatsFile.h"
#include "TextHelpers.h"

#include <limits>

namespace zeph {
namespace {

// Reads the first three characters of the trimmed code as digits, so " 042 " gives 42; it is
// called only after `IsCouponCode` has accepted the text.
int CodeNumber(std::string_view text) {
    const std::string_view t = Trim(text);
    return (t[0] - '0') * 100 + (t[1] - '0') * 10 + (t[2] - '0');
}

} // namespace

MatchEvaluator::MatchEvaluator(CouponGrid& grid, const MatchDatabase& database,
                               const ChampionshipList& championships,
                               ChampionshipStandings& standings)
    : m_grid(grid), m_database(database), m_championships(championships), m_standings(standings) {}

void MatchEvaluator::BeginRun() {
    // Clearing the flags lets a code handled in an earlier run get labels and a fragment again.
    m_flags.Clear();
    m_output.clear();
    m_running = true;
}

std::string MatchEvaluator::EndRun() {
    m_running = false;
    std::string output;
    // The swap leaves `m_output` empty, so a second `EndRun` returns an empty string.
    output.swap(m_output);
    return output;
}

RowEvaluation MatchEvaluator::Evaluate(int row) {
    RowEvaluation result;
    m_lastRow = row;
    const std::string championship = m_grid.Cell(row, GridColumns::Championship);
    const std::string code = m_grid.Cell(row, GridColumns::Code);
    const std::string home = m_grid.Cell(row, GridColumns::Home);
    const std::string away = m_grid.Cell(row, GridColumns::Away);

    // The standings of the match's championship, in the all-games view sorted by points.
    m_standings.Clear();
    const std::string path = ChampionshipStandings::StatsPath(championship);
    // Without championships or a statistics path, the standings are left as just cleared for the
    // counts below.
    if (m_championships.ChampionshipCount() > 0 && !path.empty()) {
        result.message = m_standings.Load(path).message;
    }

    const double cutoff = m_standings.Settings().cutoffDate;
    result.venue = VenueRecord::Count(m_standings.Stats(), ToCp1253(home), ToCp1253(away), cutoff);
    result.homeValue = m_standings.Table().TeamValue(home);
    result.awayValue = m_standings.Table().TeamValue(away);
    // Example: home value 12 and away value 15 give -3, which goes into the away column.
    result.points = static_cast<double>(result.homeValue) - result.awayValue;

    // Only the first row with a given code gets labels and a fragment in a run; a later duplicate
    // still gets its points.
    if (m_running && IsCouponCode(code) && !m_flags.IsSet(CodeNumber(code))) {
        const auto& entries = m_championships.entries();
        std::string name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].key == championship) {
                result.championshipIndex = static_cast<int>(i);
                name = entries[i].name;
                break;
            }
        }
        result.labels = ForecastLabels::Make(name, code, home, away, result.points, result.venue);
        m_flags.Set(CodeNumber(code));

        ForecastFragment fragment;
        fragment.combination = m_grid.Cell(row, GridColumns::FirstOdds) + "," +
                               m_grid.Cell(row, GridColumns::FirstOdds + 1) + "," +
                               m_grid.Cell(row, GridColumns::FirstOdds + 2);
        const std::optional<double> day = ParseDate(m_grid.Cell(row, GridColumns::Date));
        fragment.history =
            CombinationHistory::Find(m_database, fragment.combination,
                                     day.value_or(std::numeric_limits<double>::quiet_NaN()));
        const VenueRecord& v = result.venue;
        // Both percentages divide by the home club's game count `h`. Example: homeWins 4,
        // awayLosses 2 and h 6 give p1 = 6·100/2/6 = 50; homeLosses 1 and awayDraws 3 give p2
        // 33.33, leaving px 16.67.
        if (v.HomeGames() >= 1 && v.AwayGames() >= 1) {
            const double h = v.HomeGames();
            fragment.home = home;
            fragment.away = away;
            fragment.venue = v;
            // "#" writes nothing for 0; the page needs the number (an empty width means none).
            const auto whole = [](double value) {
                const std::string text = FormatFloat("#", value);
                return text.empty() ? std::string("0") : text;
            };
            fragment.homeValue = whole(result.homeValue);
            fragment.awayValue = whole(result.awayValue);
            fragment.code = std::string(Trim(code));
            fragment.p1 = (v.homeWins + v.awayLosses) * 100.0 / 2 / h;
            fragment.p2 = (v.homeLosses + v.awayDraws) * 100.0 / 2 / h;
            fragment.px = 100 - fragment.p1 - fragment.p2;
            const std::string& sign = m_grid.Cell(row, GridColumns::Sign);
            // A sign cell that is not a sign sequence leaves the sign empty.
            fragment.finalSign = IsSignSequence(sign) ? std::string(Trim(sign)) : std::string();
            m_output += fragment.Text();
            result.fragmentWritten = true;
        }
    }

    const std::string points = FormatGeneral(result.points);
    // Zero and positive points go into the home column, negative points into the away column.
    m_grid.SetCell(row, result.points < 0 ? GridColumns::ForecastAway : GridColumns::ForecastHome,
                   points);
    // Only rows below `HighlightRows - 1` move the highlight; later rows leave the last one in
    // place.
    if (row < CouponGrid::HighlightRows - 1) {
        m_grid.ClearHighlights();
        m_grid.SetHighlight(row);
    }
    return result;
}

} // namespace zeph
