#pragma once

#include "AnalyticCheck.h"

#include <cstdint>
#include <string>

namespace zeph {

// The texts of the analytic check window `AnalyticCheckWindow`, shared with the command-line tool.
class AnalyticTexts {
  public:
    // Refused: the column length, the matches and the winning matches do not fit.
    static constexpr const char* TooFewMatches = "Εχεις λιγότερους αγώνες απο αυτούς που ζητάς";
    // Opening the window with two or more combination sizes ticked.
    static constexpr const char* OneSizeOnly =
        "Αναλυτική Διαλογή Μπορείς να κάνεις μόνο αν εχεις επιλέξει ενα είδος πχ μόνο τετράδες "
        "ή μόνο 3-άδες και το πλήρες σου είναι μονόστηλο.";

    // "Σύνολο Στηλών που είναι στην μνήμη :" and the number of stored columns.
    static std::string StoredColumns(int columnCount);
    // "Στήλες που θα μετρήσω": C(N, K) × columns, the pairs that the run examines, as "#".
    static std::string PairsToCount(int matches, int hits, int columnCount);
    // C(N, K) as a floating value, exact while it fits 64 bits.
    static double Sets(int matches, int hits);
    // lost × 100 / sets as "00.##%"; "" without sets.
    static std::string Percent(std::uint64_t lost, double sets);
    // The value of grid row h + 1: "smallest - largest", or "" when no set was counted.
    static std::string Range(const AnalyticCheck::Result& result, int hits);
};

} // namespace zeph
