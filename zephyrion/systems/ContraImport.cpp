/*
 * Turns the stored columns into the contras of one group. HitFlagsOf turns the player's answer
 * into hit flags through ParseHitList, and Fill then clears the group and writes one contra per
 * column with those flags. The count check in Fill comes before any change, so a refusal leaves
 * the group as it was.
 */
#include "ContraImport.h"

#include "HitList.h"

#include <algorithm>

namespace zeph {

std::string ContraImport::TooManyMessage() {
    return "Στην version αυτη που έχεις δεν μπορείς να μετατρέψεις σε κόντρες πάνω απο " +
           std::to_string(MaxColumns);
}

std::optional<ContraGroup::HitFlags>
ContraImport::HitFlagsOf(const std::optional<std::string>& answer) {
    // A cancelled box arrives as nullopt and takes DefaultAnswer, while an empty typed answer
    // yields nullopt so the command stops.
    const std::string text = answer.value_or(DefaultAnswer);
    if (text.empty()) {
        return std::nullopt;
    }
    return ParseHitList(text);
}

bool ContraImport::Fill(ContraGroup& group, const ColumnStore& columns,
                        const SelectedMatches& selected, const ContraGroup::HitFlags& hits) {
    const int count = columns.Count();
    if (!Allowed(count)) {
        return false;
    }
    // Slot t is the one being edited; it goes too.
    const int last = std::min(group.ContraCount(), ContraGroup::Slots - 1);
    for (int slot = 0; slot <= last; ++slot) {
        group.ClearContra(slot);
    }
    group.SetLimits(0, 0);

    for (int j = 0; j < count; ++j) {
        const SystemColumn& column = columns.Column(j);
        FlagMatrix& matrix = group.Matrix(j);
        for (int i = 0; i < column.EntryCount(); ++i) {
            // Each entry sets one cell: the entry's outcome row and the code of the selected match
            // at its position.
            matrix.Set(column.Row(i), selected.Code(column.Position(i)));
        }
        group.HitTable()[static_cast<std::size_t>(j)] = hits;
    }
    group.SetContraCount(count);
    // Lower and upper both equal the column count, so every contra must hold.
    group.SetLimits(count, count);
    return true;
}

} // namespace zeph
