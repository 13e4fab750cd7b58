#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zeph {

// What an import read, left out and wrote. Refused rows and cut names carry a Greek message
// that names the file and the line.
struct ImportReport {
    std::vector<std::string> files;    // the files read, in order; SourceMatch::file indexes it
    std::size_t rowsRead = 0;          // data lines, blank ones excluded
    std::size_t blankLines = 0;        // empty lines or lines of only commas
    std::size_t refusedRows = 0;       // bad rows: a message each
    std::size_t withoutGoals = 0;      // played matches without a full-time score: skipped
    std::size_t withoutOdds = 0;       // matches without 1X2 odds from any bookmaker: skipped
    std::size_t duplicates = 0;        // the same match met again (the same file given twice)
    std::size_t withoutHalfTime = 0;   // kept without a half-time/full-time result
    std::size_t tooOld = 0;            // oldest matches left out to keep the database in capacity
    std::size_t afterCoupon = 0;       // matches later than the coupon period: left out
    std::size_t matchesWritten = 0;    // records of zephyrion.dat
    std::size_t couponMatches = 0;     // of them, the unresolved tail
    std::size_t splitWeeks = 0;        // weeks of more than 216 matches spread over more periods
    std::vector<std::string> messages; // refused rows, cut names and other notes
    std::vector<std::string> written;  // files written, relative to the output folder

    void note(std::string message) { messages.push_back(std::move(message)); }
    // "<file>, γραμμή <line>: <text>"
    static std::string At(const std::string& file, std::size_t line, const std::string& text);
    // The counters as Greek lines for the command line.
    std::string Summary() const;
};

} // namespace zeph
