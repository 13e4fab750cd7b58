/*
 * Checks compacted slips against the winning flags and writes the reported ones to a report file.
 * Run refuses a slip count that is zero or too large, then checks each slip with Check, which
 * tests each bet kind through Wins. Each reported slip adds a line, which also goes to the file
 * text in code page 1253 followed by CR LF. The whole text is written as one atomic replacement;
 * if that fails, the lines are dropped and the error becomes the message.
 */
#include "SlipCheck.h"

#include "Cp1253.h"
#include "FileIo.h"
#include "NumberFormat.h"

#include <algorithm>

namespace zeph {
namespace {

// These are the outcome rows for "1", "X" and "2"; kinds 1, 2 and 4 and the pair kinds 3, 5 and 6
// are read through them.
constexpr int Row1 = 18;
constexpr int RowX = 19;
constexpr int Row2 = 20;

} // namespace

std::string SlipCheck::NoSlipsMessage() {
    return "Δεν εχεις κάνει Συμπτυξη δελτίων";
}

std::string SlipCheck::TooManyMessage() {
    return "Διαλογή Γίνετε μόνο αν τα Δελτία δεν ξεπερνούν τα  " +
           FormatFloat("###,###", MaxSlips) + " Δελτία.";
}

bool SlipCheck::Wins(int kind, int code, const FlagMatrix& winning) {
    const auto won = [&](int row) { return winning.Get(row, code); };
    switch (kind) {
    case 1:
        return won(Row1);
    case 2:
        return won(RowX);
    case 4:
        return won(Row2);
    case 3:
        return won(Row1) || won(RowX);
    case 5:
        return won(Row1) || won(Row2);
    case 6:
        return won(RowX) || won(Row2);
    default:
        // Kinds 7..44 are themselves row numbers, so kind 18 reads the same row as kind 1.
        return kind >= 7 && kind <= 44 && won(kind);
    }
}

SlipCheck::SlipHits SlipCheck::Check(const SlipRecord& slip, const FlagMatrix& winning) {
    constexpr int Slots = SlipRecord::Slots;
    // F counts the non-zero bytes anywhere in the list, but the loop reads only the first F bytes,
    // so a zero among them is skipped as naming no slot.
    const int bankers = static_cast<int>(std::count_if(
        std::begin(slip.bankers), std::end(slip.bankers), [](std::uint8_t b) { return b != 0; }));

    int bankersWon = 0;
    int bankerCodes[Slots] = {};
    int codesKnown = 0;
    for (int f = 0; f < bankers; ++f) {
        const int slot = slip.bankers[f];
        if (slot < 1 || slot > Slots) {
            continue; // names no slot
        }
        const int code = slip.codes[slot - 1];
        // Valid bankers' codes are kept so that the second loop can leave their slots out; an
        // invalid banker counts toward F but never toward bankersWon.
        bankerCodes[codesKnown++] = code;
        if (Wins(slip.kinds[slot - 1], code, winning)) {
            ++bankersWon;
        }
    }
    SlipHits result;
    // With the must-win flag set, one losing or invalid banker ends the check with nothing
    // reported.
    if (bankersWon != bankers && slip.bankersMustWin != 0) {
        return result;
    }
    const int used = std::min<int>(slip.slotCount, Slots);
    for (int v = 0; v < used; ++v) {
        const int code = slip.codes[v];
        // Any slot whose code equals a banker's code is skipped, even when it is not that banker's
        // own slot.
        if (std::find(bankerCodes, bankerCodes + codesKnown, code) != bankerCodes + codesKnown) {
            continue;
        }
        if (Wins(slip.kinds[v], code, winning)) {
            ++result.hits;
        }
    }
    if (result.hits == 0) {
        return result;
    }
    // For example, with combination size 4, 3 hits and 2 winning bankers give 5 > 4, so the slip
    // is reported; with only 1 winning banker the total is 4, which is not above 4.
    result.reported = slip.bankersMustWin != 0 || result.hits + bankersWon > slip.combinationSize;
    return result;
}

std::string SlipCheck::Line(int number, int hits, int size) {
    return "Deltio :" + std::to_string(number) + " Exei " + std::to_string(hits) +
           " epitixies se :" + std::to_string(size) + " ada";
}

SlipCheck::Result SlipCheck::Run(int slipCount, std::span<const SlipRecord> slips,
                                 const FlagMatrix& winning, const std::string& path) {
    Result result;
    // A count of zero or below keeps the default NoSlips status.
    if (slipCount <= 0) {
        result.message = NoSlipsMessage();
        return result;
    }
    if (slipCount > MaxSlips) {
        result.status = Status::TooManySlips;
        result.message = TooManyMessage();
        return result;
    }
    // A span shorter than slipCount limits the check to the records actually present.
    const std::size_t count = std::min(slips.size(), static_cast<std::size_t>(slipCount));
    std::string file;
    for (std::size_t k = 0; k < count; ++k) {
        const SlipRecord& slip = slips[k];
        const SlipHits hits = Check(slip, winning);
        if (hits.reported) {
            result.lines.push_back(Line(static_cast<int>(k + 1), hits.hits, slip.combinationSize));
            file += ToCp1253(result.lines.back()) + "\r\n";
        }
    }
    std::string error;
    // The file is written even when no slip is reported, replacing any earlier report.
    if (!WriteFileAtomically(path, file, &error)) {
        result.status = Status::NotWritten;
        result.message = error;
        // On failure the lines are cleared, so the returned list never holds lines the file lacks.
        result.lines.clear();
        return result;
    }
    result.status = Status::Written;
    return result;
}

} // namespace zeph
