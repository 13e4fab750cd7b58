#pragma once

#include "ChampionshipList.h"
#include "MatchRecord.h"
#include "OddsOrder.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeph::marovia {

// Neighbouring odds values of one sign merged into a band that holds enough matches to show
// how often the sign really came at those odds, against how often the odds said it would.
struct OddsBand {
    double low = 0.0;  // the lowest odds value of the band
    double high = 0.0; // the highest
    int values = 0;    // distinct odds values (rows of the grid's odds section) merged
    int matches = 0;   // the matches of those rows ("Φορές")
    int came = 0;      // how many of them ended with the sign
    // came / matches: the share the grid's "%" column shows for a single row.
    double observedShare = 0.0;
    // Matches whose three odds are all prices, so that the margin can be taken out of them.
    int pricedMatches = 0;
    // The mean over the priced matches of the sign's fair share: (1/odds) / M, where M is the
    // sum of 1/odds over "1", "X" and "2" (at least 1), as the importer removes the margin.
    // NaN when no match of the band is priced.
    double impliedShare = 0.0;
};

// How a band's sign came against its odds' promise.
enum class BandVerdict {
    More,         // clearly more often than promised
    Less,         // clearly less often
    WithinChance, // a difference that chance alone gives often (or no promise to compare)
};

// The verdict of a band: the difference between how often the sign came and how often its odds
// promised counts as clear when it is at least two standard errors of a share of the band's
// matches at the promised share, sqrt(p (1 - p) / matches); smaller ones come by chance in
// about one band of twenty.
BandVerdict VerdictOf(const OddsBand& band);

// The bands of a sign for the chart, with what the grid counted.
struct OddsBandChart {
    int sign = 0;            // 0 = "1", 1 = "X", 2 = "2"
    bool counted = false;    // a championship code was there to filter by
    int minimumMatches = 0;  // the merging rule's least number of matches per band
    int bandedMatches = 0;   // the matches in the bands
    int unpricedMatches = 0; // matches whose odds of the sign is no price (0, negative, ...)
    std::vector<OddsBand> bands;
};

// The merging rule: a band holds at least this many matches, 30 (few enough to give bands in a
// single season, enough for a share to mean something) or a twentieth of all matches when that
// is more, so that no chart has more than 20 bands.
int MinimumBandMatches(int matches);

// An odds value that a company can offer: finite and at least 1.
bool IsPrice(double odds);

// The fair share of `sign` in one match, with the margin of its three odds removed; NaN when
// one of them is not a price.
double FairShare(const MatchRecord& record, int sign);

// The bands of `sign` over the records whose entry in `used` is not 0, walked in the order of
// `order` (built on the same records) so that every row of the grid's odds section is one
// step. The rule: going up from the lowest odds value, neighbouring values are merged into a
// band until it holds MinimumBandMatches(all matches with a price) matches; a value is never
// split; a last band still short of the minimum joins the band before it. Values that are no
// price are left out of the bands and counted in `unpricedMatches`.
OddsBandChart ComputeOddsBands(std::span<const MatchRecord> records,
                               std::span<const std::uint8_t> used, const OddsOrder& order,
                               int sign);

// The same for Marovia's selector item and sign over the records 0 to resultBound - 1, the
// records the grid counts (see ComputeStatistics). Without a selection code nothing is counted.
OddsBandChart ComputeOddsBands(std::span<const MatchRecord> records, int resultBound,
                               const ChampionshipList& championships, int item, int sign,
                               const OddsOrder* order = nullptr);

} // namespace zeph::marovia
