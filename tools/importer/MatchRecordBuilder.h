#pragma once

#include "MatchRecord.h"
#include "SourceMatch.h"

#include <cstdint>
#include <string>

namespace zeph {

// Makes the database record of one match.
//
// - `mkratos` is the championship code, `meidos` the championship's kind.
// - `apod` holds the given 1X2 odds and the odds derived from them (OddsModel); `msindiasmos`
//   is the "1", "X" and "2" odds as the coupon grid shows them ("##.00") joined by ",".
// - `mtable` is the odds table of the match: table A (1) when the fitted goal expectation of
//   the two sides together is below 2.65, table B (2) otherwise.
// - A resolved match gets `msimio`, `mskor` ("2-1"), `mhmix` (the score class, "4+" for four
//   or more goals), `mht` (from the half-time and full-time signs; empty when the file gives
//   no half-time score) and the odds of the outcomes that happened. A coupon match keeps all
//   of them empty or 0.
class MatchRecordBuilder {
  public:
    static constexpr double TableBGoals = 2.65;

    struct Result {
        MatchRecord record;
        bool homeCut = false; // the team name did not fit the record (cut or characters lost)
        bool awayCut = false;
    };

    static Result Build(const SourceMatch& match, std::uint16_t code, bool resolved);
    // Fills the result fields of a record from a played match (nothing for a match without a
    // result): sign, score, score class, half-time/full-time label and the odds of the outcomes
    // that happened, taken from the record's own odds.
    static void SetResult(MatchRecord& record, const SourceMatch& match);

    // "1-X" and the like for the signs of two scores; "" when a score is missing.
    static std::string HalfTimeFullTimeLabel(int homeHalf, int awayHalf, int home, int away);
    // "4+-1" and the like.
    static std::string ScoreClassLabel(int home, int away);
};

} // namespace zeph
