#pragma once

#include "ColumnStore.h"
#include "ContraGroup.h"
#include "SelectedMatches.h"

#include <optional>
#include <string>

namespace zeph {

// "Στήλες Μνήμης σε κόντρες" and "Αρχείο Στηλών σε κόντρες": every stored column becomes a
// contra of one group, with the hit list that the player types as its hit flags.
class ContraImport {
  public:
    static constexpr int MaxColumns = 250;
    // The text input box that asks the hit list.
    static constexpr const char* PromptCaption = "Δώσε τα ορια Απο εως Χωρισμένα με ΚΟΜΜΑ (,) ";
    static constexpr const char* PromptText = "Πχ 1,2,4";
    static constexpr const char* DefaultAnswer = "1,2,3,4,5";

    // Whether a store of this many columns may become contras (at most 250).
    static bool Allowed(int columnCount) { return columnCount <= MaxColumns; }
    // "Στην version αυτη που έχεις δεν μπορείς να μετατρέψεις σε κόντρες πάνω απο 250".
    static std::string TooManyMessage();

    // The hit flags of the player's answer: a cancelled box gives the default answer, an empty
    // answer gives nothing (the command stops).
    static std::optional<ContraGroup::HitFlags>
    HitFlagsOf(const std::optional<std::string>& answer);

    // The group loses its contras 0..t and its limits; then contra j holds the cells (entry's
    // outcome row, code of the entry's position) of stored column j and the hit flags, and the
    // contra count and both limits become the number of columns (every contra required).
    // Refused (false, nothing changed) beyond 250 columns.
    static bool Fill(ContraGroup& group, const ColumnStore& columns,
                     const SelectedMatches& selected, const ContraGroup::HitFlags& hits);
};

} // namespace zeph
