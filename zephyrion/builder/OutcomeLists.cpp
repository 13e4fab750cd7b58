/*
 * Rebuilds the selected-match lists from the coupon and the selection marks. It then writes each
 * position's column of the table: the code in row 0, the marked rows from row 1 padded with 0 up
 * to row 42, and the highest index in row 59.
 */
#include "OutcomeLists.h"

#include <cstdint>

namespace zeph {
namespace {

constexpr int FirstListRow = 1;
constexpr int LastClearedRow = 42;
constexpr int HighestIndexRow = 59;

} // namespace

void RebuildOutcomeLists(std::span<const MatchRecord, 667> coupon, const FlagMatrix& selection,
                         SelectedMatches& selected) {
    selected.Rebuild(coupon, selection);
    selected.SetTableCount(static_cast<std::uint16_t>(selected.Count()));
    for (int position = 1; position <= selected.Count(); ++position) {
        const int count = selected.OutcomeCount(position);
        selected.SetTableEntry(0, position, static_cast<std::uint16_t>(selected.Code(position)));
        for (int row = FirstListRow; row <= LastClearedRow; ++row) {
            const int index = row - FirstListRow;
            // Only indices 0..41 reach the table, while row 59 takes the full count − 1.
            const int value = index < count ? selected.OutcomeRow(position, index) : 0;
            selected.SetTableEntry(row, position, static_cast<std::uint16_t>(value));
        }
        // For example, a position with 3 marked rows gets 2 here.
        selected.SetTableEntry(HighestIndexRow, position, static_cast<std::uint16_t>(count - 1));
    }
}

} // namespace zeph
