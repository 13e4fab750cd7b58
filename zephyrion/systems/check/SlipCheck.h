#pragma once

#include "FlagMatrix.h"
#include "SlipRecord.h"

#include <span>
#include <string>
#include <vector>

namespace zeph {

// The check of compacted slips against `WinningColumn`, reported line by line in
// "Dialogh.txt" (code page 1253, CR LF).
//
// A slip's bankers are the first F bytes of its banker list, F being the number of non-zero
// bytes in it; each names a slot 1..10 (a byte outside 1..10 names no slot and never wins).
// The other slots are those, among the slots in use, whose match code is no banker's code.
class SlipCheck {
  public:
    static constexpr const char* FileName = "Dialogh.txt";
    static constexpr int MaxSlips = 50000;

    // "Δεν εχεις κάνει Συμπτυξη δελτίων".
    static std::string NoSlipsMessage();
    // "Διαλογή Γίνετε μόνο αν τα Δελτία δεν ξεπερνούν τα  50.000 Δελτία.".
    static std::string TooManyMessage();

    // Whether a bet kind wins for a match code: 1 "1", 2 "X", 4 "2", 3 "1" or "X", 5 "1" or
    // "2", 6 "X" or "2", 7..44 the outcome row of that number; any other kind never wins.
    static bool Wins(int kind, int code, const FlagMatrix& winning);

    struct SlipHits {
        bool reported = false;
        int hits = 0; // winning other slots (H)
    };
    // H and whether the slip is reported: never with H = 0; with the bankers-must-win flag
    // only when every banker wins; without it when H plus the winning bankers exceeds the
    // slip's combination size.
    static SlipHits Check(const SlipRecord& slip, const FlagMatrix& winning);

    // "Deltio :" k " Exei " H " epitixies se :" K " ada".
    static std::string Line(int number, int hits, int size);

    enum class Status {
        NoSlips,      // refused before anything was done (the message)
        TooManySlips, // refused before anything was done (the message)
        NotWritten,   // the report file could not be written (the message); no lines
        Written,      // the report was written
    };
    struct Result {
        Status status = Status::NoSlips;
        std::string message;
        // The lines written to the file, slip order.
        std::vector<std::string> lines;
    };
    // Checks `slips` (the first min(count, 50000) of a slip file whose count is `slipCount`)
    // and writes the report to `path`, replacing the file, also when no slip is reported.
    static Result Run(int slipCount, std::span<const SlipRecord> slips, const FlagMatrix& winning,
                      const std::string& path);
};

} // namespace zeph
