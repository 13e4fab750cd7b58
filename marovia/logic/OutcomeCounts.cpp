/*
 * Tallies outcome labels match by match. Add bumps the sign and its double chances, the
 * half-time/full-time label and the score label, each of the two label groups with its own total.
 * GroupTotal picks the divisor for a label's index.
 */
#include "OutcomeCounts.h"

#include "OutcomeLabels.h"

namespace zeph::marovia {
namespace {

// The labels that a final sign counts for: the sign itself and its two double chances
// ("1XΔ" = 3, "12Δ" = 4, "X2Δ" = 5).
constexpr int SignLabels[3][3] = {{0, 3, 4}, {1, 3, 5}, {2, 4, 5}};
// Indices 0–5 are signs and double chances, 6–14 half-time labels, and 15 onward score classes.
constexpr int FirstHalfTime = FirstHalfTimeRow - FirstOutcomeRow; // 6
constexpr int FirstScore = FirstScoreRow - FirstOutcomeRow;       // 15

} // namespace

void OutcomeCounts::Add(const MatchRecord& record) {
    ++m_total;
    auto add = [this](int index) { ++m_counts[static_cast<std::size_t>(index)]; };
    if (record.msimio >= 1 && record.msimio <= 3) {
        // Example: msimio 2 ("X") adds indices 1, 3 and 5.
        for (const int index : SignLabels[record.msimio - 1]) {
            add(index);
        }
    }
    if (const int row = OutcomeRowOf(record.mht.raw(), FirstHalfTimeRow, FirstScoreRow - 1)) {
        add(row - FirstOutcomeRow);
        ++m_halfTimeTotal;
    }
    if (const int row = OutcomeRowOf(record.mhmix.raw(), FirstScoreRow, LastOutcomeRow)) {
        add(row - FirstOutcomeRow);
        ++m_scoreTotal;
    }
}

int OutcomeCounts::GroupTotal(int index) const {
    if (index < FirstHalfTime) {
        return m_total;
    }
    return index < FirstScore ? m_halfTimeTotal : m_scoreTotal;
}

} // namespace zeph::marovia
