#pragma once

#include "MatchRecord.h"

#include <array>

namespace zeph::marovia {

// How often each of the 40 outcome labels occurred (index = outcome row - 18), with the three
// group totals that the percentages divide by.
class OutcomeCounts {
  public:
    static constexpr int LabelCount = 40;

    // Counts one match: its sign (and the two double chances that hold it), its
    // half-time/full-time label and its score class, each label only when it matches exactly.
    void Add(const MatchRecord& record);

    int Count(int index) const { return m_counts[static_cast<std::size_t>(index)]; }
    int Total() const { return m_total; }
    int HalfTimeTotal() const { return m_halfTimeTotal; }
    int ScoreTotal() const { return m_scoreTotal; }
    // The total that the percentage of label `index` is a share of.
    int GroupTotal(int index) const;

  private:
    std::array<int, LabelCount> m_counts{};
    int m_total = 0;
    int m_halfTimeTotal = 0;
    int m_scoreTotal = 0;
};

} // namespace zeph::marovia
