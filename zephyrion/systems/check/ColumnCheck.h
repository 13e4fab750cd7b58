#pragma once

#include "ColumnStore.h"
#include "FlagMatrix.h"
#include "SelectedMatches.h"

#include <array>
#include <string>
#include <vector>

namespace zeph {

// "Διαλογή": the stored columns against `WinningColumn`. A column hits at an entry when the
// winning flag of (the entry's outcome row, the code of the match at the entry's position) is
// set; a column whose every entry hits returns 0,3 × its odds product.
class ColumnCheck {
  public:
    static constexpr double Stake = 0.3;
    static constexpr int MaxEntries = 10;
    static constexpr int HitCounts = 11; // 0..10 hits
    // Columns per entry count 1..10 ([entries − 1]) and hit count 0..10.
    using Tally = std::array<std::array<int, HitCounts>, MaxEntries>;

    struct Result {
        bool ran = false; // false: no stored column, nothing happened
        Tally tally = {};
        // The lines of the result list, one per winning column, in store order.
        std::vector<std::string> lines;
        double totalReturn = 0.0;
        double net = 0.0; // the return less the cost, 0 when that is negative
        std::string summary;
        std::string message; // the text of the message box
    };

    static Result Run(const ColumnStore& columns, const SelectedMatches& selected,
                      const FlagMatrix& winning);

    // " Απόδοση. 1,05 e.       Στήλη 3 -->-1-2 Αγώνες :112,145," for column 3 (1-based) with
    // its positions and their match codes.
    static std::string Line(double columnReturn, int number, const SystemColumn& column,
                            const SelectedMatches& selected);
    // p "άδες με " h " επιτυχίες  στήλες : " n, LF CR, for every count above 0.
    static std::string Summary(const Tally& tally);
    // "Αποτελέσματα διαλογής    ", LF CR LF CR, the summary, LF CR LF CR, the net result in its
    // shortest form, LF CR, " Απόδοση :" and the return as "###,### E.".
    static std::string Message(const std::string& summary, double net, double totalReturn);
};

} // namespace zeph
