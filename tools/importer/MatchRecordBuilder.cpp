/*
 * Fills one MatchRecord from a SourceMatch. It sets the identity fields, the 40 odds from
 * OddsModel::Derive, and the odds table chosen from the fitted goal expectations. For a resolved
 * match it also sets the result fields and the odds of the outcomes that happened, read back from
 * the record's own apod.
 */
#include "MatchRecordBuilder.h"

#include "NumberFormat.h"
#include "OddsModel.h"
#include "OutcomeLabels.h"

namespace zeph {
namespace {

char Sign(int home, int away) {
    // The sign of a score: 2-1 gives '1', 1-1 gives 'X', 0-3 gives '2'.
    return home > away ? '1' : home == away ? 'X' : '2';
}

std::string ScoreClass(int goals) {
    // Caps at four: 5 goals give "4+", so 5-1 becomes "4+-1".
    return goals >= 4 ? "4+" : std::to_string(goals);
}

} // namespace

std::string MatchRecordBuilder::HalfTimeFullTimeLabel(int homeHalf, int awayHalf, int home,
                                                      int away) {
    // Any negative score counts as missing. Half-time 0-1 with full-time 2-1 gives "2-1".
    if (homeHalf < 0 || awayHalf < 0 || home < 0 || away < 0) {
        return {};
    }
    return std::string{Sign(homeHalf, awayHalf), '-', Sign(home, away)};
}

std::string MatchRecordBuilder::ScoreClassLabel(int home, int away) {
    return ScoreClass(home) + "-" + ScoreClass(away);
}

MatchRecordBuilder::Result MatchRecordBuilder::Build(const SourceMatch& match, std::uint16_t code,
                                                     bool resolved) {
    Result result{EmptyMatchRecord()};
    MatchRecord& r = result.record;
    r.mdate = match.day;
    r.mtime = match.time;
    r.mkratos.set(match.championship->key);
    r.mkod = code;
    r.meidos = match.championship->kind;
    result.homeCut = !r.mhome.set(match.home);
    // set returns false when the name could not be stored unchanged; that becomes the cut flag
    // reported by the importer.
    result.awayCut = !r.maway.set(match.away);

    OddsModel::Goals goals;
    const OddsModel::Outcomes odds =
        OddsModel::Derive(match.odds[0], match.odds[1], match.odds[2], &goals);
    for (std::size_t i = 0; i < odds.size(); ++i) {
        r.apod[i] = odds[i];
    }
    // Uses the sum of the fitted expectations. For example, 1.4 + 1.1 = 2.5 is below 2.65, so
    // table 1.
    r.mtable = goals.home + goals.away < TableBGoals ? 1 : 2;
    r.msindiasmos.set(FormatFloat("##.00", odds[0]) + "," + FormatFloat("##.00", odds[1]) + "," +
                      FormatFloat("##.00", odds[2]));

    if (resolved) {
        SetResult(r, match);
    }
    return result;
}

void MatchRecordBuilder::SetResult(MatchRecord& r, const SourceMatch& match) {
    if (!match.hasResult()) {
        return;
    }
    const int h = match.homeGoals;
    const int a = match.awayGoals;
    // msimio 1, 2 or 3 also indexes apod. A 0-2 result gives 3, which reads apod[2], the "2" odds.
    r.msimio = h > a ? 1 : h == a ? 2 : 3;
    r.oddsMsimio = r.apod[r.msimio - 1];
    r.mskor.set(std::to_string(h) + "-" + std::to_string(a));
    const std::string scoreClass = ScoreClassLabel(h, a);
    r.mhmix.set(scoreClass);
    // The score class label picks its row from the score rows, and the odds of that row are
    // stored.
    r.oddsMhmix = r.odds(OutcomeRowOf(scoreClass, FirstScoreRow, LastOutcomeRow));
    const std::string halfTime =
        HalfTimeFullTimeLabel(match.homeHalfTime, match.awayHalfTime, h, a);
    // Set only when both half-time scores are present; otherwise mht and oddsMht keep their empty
    // values.
    if (!halfTime.empty()) {
        r.mht.set(halfTime);
        r.oddsMht = r.odds(OutcomeRowOf(halfTime, FirstHalfTimeRow, FirstScoreRow - 1));
    }
}

} // namespace zeph
