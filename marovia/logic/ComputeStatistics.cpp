/*
 * Turns the match records into Marovia's statistics grid for one selector item and one result
 * sign. SelectionCode maps the item to a championship code. SelectedRecords marks the records
 * before the result bound that pass a CodeFilter. ComputeStatistics counts outcomes over the
 * marked records and takes the odds section of every sign. Cells are addressed column then row:
 * column 0 holds the outcome labels and columns 1 and 2 their counts and shares, while from row 2
 * down columns 3 and 4 hold each odds value and its match count, then a count and a share column
 * for each result.
 */
#include "ComputeStatistics.h"

#include "Cp1253.h"
#include "NumberFormat.h"
#include "OddsSection.h"
#include "OutcomeCounts.h"
#include "OutcomeLabels.h"
#include "TextHelpers.h"

#include <algorithm>
#include <vector>

namespace zeph::marovia {
namespace {

constexpr const char* SharePattern = "00.00%";

// Compares the championship code of a record with the selection code, byte for byte in code
// page 1253; a code with characters that the page lacks is compared as text.
class CodeFilter {
  public:
    // m_lossless is declared before m_raw, so its default true is in place before ToCp1253 writes
    // through the pointer; swapping the two fields would let the default overwrite the converter's
    // answer.
    CodeFilter(bool all, const std::string& code)
        : m_all(all), m_code(code), m_raw(ToCp1253(code, &m_lossless)) {}

    bool Passes(const MatchRecord& record) const {
        if (m_all) {
            return true;
        }
        return m_lossless ? record.mkratos.raw() == m_raw : record.mkratos.text() == m_code;
    }

  private:
    bool m_all;
    std::string m_code;
    bool m_lossless = true;
    std::string m_raw;
};

// Empty for no total and for a zero share, so unused cells stay blank; 3 of 5 gives 60, shown as
// "60,00%".
std::string Share(int count, int total) {
    if (total <= 0) {
        return {};
    }
    const double share = count * 100.0 / total;
    return share > 0 ? FormatFloat(SharePattern, share) : std::string();
}

void WriteLabels(StatisticsGrid& grid) {
    for (int i = 0; i < OutcomeCounts::LabelCount; ++i) {
        grid.SetCell(0, i + 1, std::string(OutcomeLabels(FirstOutcomeRow + i)));
    }
}

void WriteOutcomes(StatisticsGrid& grid, const OutcomeCounts& counts) {
    for (int i = 0; i < OutcomeCounts::LabelCount; ++i) {
        grid.SetCell(1, i + 1, std::to_string(counts.Count(i)));
        grid.SetCell(2, i + 1, Share(counts.Count(i), counts.GroupTotal(i)));
    }
}

void WriteOdds(StatisticsGrid& grid, const std::vector<OddsRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OddsRow& row = rows[i];
        // Result r fills count column 5 + 2r and share column 6 + 2r, so result 2 lands in columns
        // 9 and 10.
        const int gridRow = static_cast<int>(i) + 2;
        grid.SetCell(3, gridRow, FormatGeneral(row.odds));
        grid.SetCell(4, gridRow, FormatGeneral(row.matches));
        for (int r = 0; r < 3; ++r) {
            const int count = row.results[static_cast<std::size_t>(r)];
            if (count > 0) {
                grid.SetCell(5 + 2 * r, gridRow, std::to_string(count));
            }
            grid.SetCell(6 + 2 * r, gridRow, Share(count, row.matches));
        }
    }
}

} // namespace

std::string SelectionCode(const ChampionshipList& championships, int item) {
    const auto& entries = championships.entries();
    // Items 0 and 1 both give the first entry's code; for item 0 that code only decides whether
    // anything is counted and heads the grid, because the filter then passes every championship.
    const int entry = item == 0 ? 0 : item - 1;
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        return {};
    }
    return entries[static_cast<std::size_t>(entry)].key;
}

std::vector<std::uint8_t> SelectedRecords(std::span<const MatchRecord> records, int resultBound,
                                          const ChampionshipList& championships, int item) {
    std::vector<std::uint8_t> used(records.size(), 0);
    const std::string code = SelectionCode(championships, item);
    if (Trim(code).empty()) {
        return used;
    }
    // The last match with a result and the one stored before it are left out.
    const int end = std::clamp(resultBound, 0, static_cast<int>(records.size()));
    const CodeFilter filter(item == 0, code);
    for (int i = 0; i < end; ++i) {
        if (filter.Passes(records[static_cast<std::size_t>(i)])) {
            used[static_cast<std::size_t>(i)] = 1;
        }
    }
    return used;
}

StatisticsGrid ComputeStatistics(std::span<const MatchRecord> records, int resultBound,
                                 const ChampionshipList& championships, int item, int sign,
                                 const OddsOrder* order) {
    const std::string code = SelectionCode(championships, item);
    if (Trim(code).empty()) {
        StatisticsGrid grid;
        WriteLabels(grid);
        grid.SetStatus(NoCodeText);
        return grid;
    }
    sign = std::clamp(sign, 0, 2);

    const std::vector<std::uint8_t> used =
        SelectedRecords(records, resultBound, championships, item);
    OutcomeCounts counts;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (used[i] != 0) {
            counts.Add(records[i]);
        }
    }

    OddsOrder local;
    // An order built for a different number of records can't be used here, so a local one is built
    // instead.
    if (order == nullptr || order->RecordCount() != records.size()) {
        local.Build(records);
        order = &local;
    }
    std::vector<OddsRow> chosen;
    std::size_t longest = 0;
    // All three signs are computed so that the grid's height follows the longest section, not the
    // chosen one, and stays the same when only the sign changes.
    for (int s = 0; s < 3; ++s) {
        std::vector<OddsRow> rows = ComputeOddsSection(records, used, *order, s);
        longest = std::max(longest, rows.size());
        if (s == sign) {
            chosen = std::move(rows);
        }
    }

    StatisticsGrid grid(1 + std::max(StatisticsGrid::OutcomeRows, static_cast<int>(longest) + 1));
    grid.SetCell(0, 0, code);
    WriteLabels(grid);
    WriteOutcomes(grid, counts);
    WriteOdds(grid, chosen);
    grid.SetCounted(true);
    grid.SetTotal(counts.Total());
    grid.SetStatus(TotalText + std::to_string(counts.Total()));
    return grid;
}

} // namespace zeph::marovia
