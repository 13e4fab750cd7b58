/*
 * Builds a six-section history of a match from the database: home games of the home club, away
 * games of the away club, their meetings, games within an odds tolerance for each club, and games
 * with the same three odds. Each section walks the records newest first through one lambda that
 * counts games and wins and appends display rows. Heading rows separate the sections and each
 * section gets a label. The tip is set when a section has at least three wins and no game that was
 * not won.
 */
#include "MatchHistory.h"

#include "Cp1253.h"
#include "Date.h"
#include "MatchDatabase.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace zeph {
namespace {

constexpr std::string_view TwoDecimals = "##.##";
constexpr std::string_view FixedDecimals = "##.#0";
// Odds carry two decimals: a bound is met when the difference is within this of it, so 2,1
// with a tolerance of 0,2 takes 1,9 although 2.1 − 1.9 is a little above 0.2 in binary.
constexpr double OddsEpsilon = 1e-9;

// Result codes 1, 2 and 3 give "1", "X" and "2"; any other code gives an empty cell.
std::string SignLabel(std::int32_t sign) {
    switch (sign) {
    case 1:
        return "1";
    case 2:
        return "X";
    case 3:
        return "2";
    default:
        return {};
    }
}

// Columns 4, 5 and 8 are not written here.
MatchHistory::Row RowOf(const MatchRecord& r) {
    MatchHistory::Row row;
    auto& c = row.cells;
    c[0] = DateText(r.mdate);
    c[1] = r.mkratos.text();
    c[2] = TimeText(r.mtime);
    c[3] = std::to_string(r.mkod);
    c[6] = r.mhome.text();
    c[7] = r.maway.text();
    c[9] = r.mskor.text();
    c[10] = FormatFloat(TwoDecimals, r.oddsMhmix);
    c[11] = r.mht.text();
    c[12] = FormatFloat(TwoDecimals, r.oddsMht);
    c[13] = SignLabel(r.msimio);
    c[14] = FormatFloat(TwoDecimals, r.apod[0]);
    c[15] = FormatFloat(TwoDecimals, r.apod[1]);
    c[16] = FormatFloat(TwoDecimals, r.apod[2]);
    c[17] = r.mskor.text();
    return row;
}

MatchHistory::Row Heading(std::string text) {
    MatchHistory::Row row;
    row.heading = true;
    row.cells[MatchHistory::HeadingColumn] = std::move(text);
    return row;
}

// The test works both ways: odds above or below the offered value are taken.
bool WithinTolerance(double offered, double odds, double tolerance) {
    return std::fabs(offered - odds) <= tolerance + OddsEpsilon;
}

// Example: odds 2 with tolerance 0.2 and 5 games with 2 wins give the range 1.8 to 2.2 with 5
// games and 2 wins; with no games the upper bound uses the fixed-decimal pattern.
std::string OddsRangeText(const std::string& club, double odds, double tolerance,
                          const MatchHistory::Count& count) {
    if (count.games == 0) {
        return "Δεν εχει ξαναδωθεί ή " + club + " Εκτός με απόδοση απο " +
               FormatFloat(TwoDecimals, odds - tolerance) + " εως " +
               FormatFloat(FixedDecimals, odds + tolerance);
    }
    return "Στα " + std::to_string(count.games) + " παιχνίδια όπου η  " + club +
           " παιζόταν με απόδοση απο " + FormatFloat(TwoDecimals, odds - tolerance) + " εως " +
           FormatFloat(TwoDecimals, odds + tolerance) + " πετυχε  " + std::to_string(count.wins) +
           " νίκες.";
}

} // namespace

MatchHistory MatchHistory::Build(const MatchDatabase& database, const Inputs& in) {
    MatchHistory history;
    const std::string home = ToCp1253(in.home);
    const std::string away = ToCp1253(in.away);
    // An empty database gives -1 here, and every section then finds nothing. `listed` is computed
    // in 64 bits so adding 2 cannot overflow; a negative `historyGames` gives 0, and 10 gives 12.
    const int newest = std::min(database.ResultBound(), database.MatchCount() - 1);
    // The first two sections list at most `HistoryGames` + 2 matches each.
    const std::int64_t listed = std::max<std::int64_t>(std::int64_t{in.historyGames} + 2, 0);

    // Walks the database newest first; `take` tells whether a record belongs to the section
    // and whether it counts as a win.
    const auto section = [&](int index, std::int64_t limit,
                             const std::function<bool(const MatchRecord&, bool&)>& take) {
        Count& count = history.m_counts[static_cast<std::size_t>(index)];
        // The walk stops at the section's limit; `All` lets the later sections cover the whole
        // database.
        for (int i = newest; i >= 0 && count.games < limit; --i) {
            const MatchRecord& r = database[i];
            bool won = false;
            if (!take(r, won)) {
                continue;
            }
            ++count.games;
            count.wins += won ? 1 : 0;
            // The rows of all sections go into one list, separated only by the heading rows.
            history.m_rows.push_back(RowOf(r));
        }
        return count;
    };
    constexpr std::int64_t All = INT64_MAX;

    // A win here is result 1 for the home club playing at home.
    const Count g1 = section(0, listed, [&](const MatchRecord& r, bool& won) {
        won = r.msimio == 1;
        return r.mhome.raw() == home;
    });
    history.m_labels[0] = "Η " + in.home + " εχει δώσει " + std::to_string(g1.games) +
                          " παιχνίδια εντός και πέτυχε " + std::to_string(g1.wins) + " νίκες.";

    history.m_rows.push_back(Heading("ΤΑ ΕΚΤΟΣ"));
    // Result 3 is the away side's win, so it counts for the away club.
    const Count g2 = section(1, listed, [&](const MatchRecord& r, bool& won) {
        won = r.msimio == 3;
        return r.maway.raw() == away;
    });
    history.m_labels[1] = "Η " + in.away + " εχει δώσει " + std::to_string(g2.games) +
                          " παιχνίδια Εκτός και πέτυχε " + std::to_string(g2.wins) + " νίκες.";

    history.m_rows.push_back(Heading("ΠΡΟΙΣΤΟΡΙΑ"));
    // Meetings are matched in both directions; `won` is always seen from `in.home`, so result 3
    // counts when it played away.
    const Count g3 = section(2, All, [&](const MatchRecord& r, bool& won) {
        if (r.mhome.raw() == home && r.maway.raw() == away) {
            won = r.msimio == 1;
            return true;
        }
        if (r.mhome.raw() == away && r.maway.raw() == home) {
            won = r.msimio == 3;
            return true;
        }
        return false;
    });
    history.m_labels[2] =
        g3.games == 0 ? std::string("Δεν Υπάρχει Προιστορία στα παιχνίδια που εχει δώσει η "
                                    "Εταιρεία.")
                      : "Στα  " + std::to_string(g3.games) + " μεταξύ τους παιχνίδια H " + in.home +
                            " εχει  κερδίσει " + std::to_string(g3.wins) + " φορές.";

    const double t = in.oddsTolerance;
    history.m_rows.push_back(Heading("Γηπεδούχος +- " + FormatFloat(FixedDecimals, t)));
    const Count g4 = section(3, All, [&](const MatchRecord& r, bool& won) {
        won = r.msimio == 1;
        return r.mhome.raw() == home && WithinTolerance(in.odds1, r.apod[0], t);
    });
    history.m_labels[3] = OddsRangeText(in.home, in.odds1, t, g4);

    history.m_rows.push_back(Heading("Φιλοξενούμενη +- " + FormatFloat(TwoDecimals, t)));
    const Count g5 = section(4, All, [&](const MatchRecord& r, bool& won) {
        won = r.msimio == 3;
        return r.maway.raw() == away && WithinTolerance(in.odds2, r.apod[2], t);
    });
    history.m_labels[4] = OddsRangeText(in.away, in.odds2, t, g5);

    history.m_rows.push_back(Heading("ΙΔΙΟΣ ΣΥΝΔΙΑΣΜΟΣ"));
    // The three odds must be exactly equal here, with no tolerance or epsilon.
    const Count g6 = section(5, All, [&](const MatchRecord& r, bool& won) {
        won = r.msimio == 1;
        return r.apod[0] == in.odds1 && r.apod[1] == in.oddsX && r.apod[2] == in.odds2;
    });
    history.m_labels[5] = g6.games == 0 ? std::string("Δεν εχει ξαναδωθεί αυτος ο συνδιασμός")
                                        : "Στα " + std::to_string(g6.games) +
                                              " παιχνίδια που ηταν ιδιες αποδόσεις στα σημεία "
                                              "είχαμε  " +
                                              std::to_string(g6.wins) + " νίκες.";

    // Example: 3 games all won sets the tip; 4 games with 3 wins, or 2 games with 2 wins, do not.
    history.m_tip = std::any_of(history.m_counts.begin(), history.m_counts.end(),
                                [](const Count& c) { return c.wins >= 3 && c.wins == c.games; });
    return history;
}

} // namespace zeph
