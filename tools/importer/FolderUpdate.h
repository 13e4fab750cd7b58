#pragma once

#include "CsvMatchReader.h"
#include "ImportReport.h"
#include "MatchRecord.h"
#include "SourceMatch.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

// Brings a program folder up to date from results and fixtures files: the player's week.
//
// - A match already in zephyrion.dat keeps its place, code, odds and every field; when its
//   result arrives the result fields are filled from the record's own odds, so a system saved
//   during the week still names the same matches when it is checked.
// - A new match takes the first code of its coupon week (CouponCalendar) in kick-off order
//   that the week does not already hold. The database stays in date order with each day's
//   matches together and at most 70000 records (the oldest give way).
// - The coupon becomes the coming week: by default the week of the first match without a
//   result on or after the last result; matches without a result before it (postponed) and
//   after it are left out, as in an import.
// - krathnow.txt and the statistics files of the championships that sent a season's results
//   are rebuilt; nothing else of the folder is touched (preferences, pictures, odds tables,
//   chat profile and every file the player made stay as they are).
// - All or nothing: a source that cannot be used stops the update before anything is
//   written, and the new files replace the old ones together (StagedFolderWrite).
class FolderUpdate {
  public:
    struct Options {
        std::string folder;
        std::optional<double> couponDay; // a day of the coupon week; none: the coming week
    };

    struct Report {
        std::vector<std::string> sources; // the sources read, in order
        std::size_t resultsFilled = 0;    // matches of the database that got their result
        std::size_t matchesAdded = 0;     // new matches (played or of the coupon)
        std::size_t playedAdded = 0;      // of them, with a result
        std::size_t couponMatches = 0;    // matches without a result at the end
        double couponWeek = 0.0;          // first day (Tuesday) of the coupon week
        std::size_t unplayedDropped = 0;  // matches without a result before the coupon: out
        std::size_t afterCoupon = 0;      // matches after the coupon week: left out
        std::size_t withoutOdds = 0;      // new matches without odds: skipped
        std::size_t withoutCode = 0;      // new matches of a week whose 216 codes are taken
        std::size_t tooOld = 0;           // oldest records out to keep 70000
        std::size_t refusedRows = 0;      // rows the reader refused
        std::vector<std::string> messages;
        std::vector<std::string> written; // files replaced, relative to the folder

        // What changed, as Greek lines.
        std::string Summary() const;
    };

    explicit FolderUpdate(Options options);

    // Reads the bytes of one source (`name`, a path or web address, names it in messages).
    // False, with a message naming the source and the reason, when they are not a complete
    // results file (empty, an HTML page, binary, cut short, no header); the update must stop.
    bool AddSource(const std::string& name, std::string bytes);
    // Reads a local file or every .csv file of a folder.
    bool AddLocalSource(const std::string& path);

    // Reads the folder's database, merges and builds the new files in memory.
    bool Build();
    // Replaces the folder's files together. `cancel`, when given and set, stops it before the
    // first file is replaced.
    bool Write(const std::atomic<bool>* cancel = nullptr);

    const Report& report() const { return m_report; }
    const std::vector<MatchRecord>& records() const { return m_records; }
    const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }

  private:
    struct Entry;
    void note(std::string message) { m_report.messages.push_back(std::move(message)); }
    bool ReadDatabase(std::vector<MatchRecord>& existing);
    bool ChooseCouponWeek(const std::vector<Entry>& entries, double lastExistingResult,
                          double& week);
    void BuildFiles(const std::vector<Entry>& entries);

    Options m_options;
    Report m_report;
    ImportReport m_readReport;
    CsvMatchReader m_reader;
    std::vector<SourceMatch> m_matches;
    std::vector<MatchRecord> m_records;
    std::vector<std::pair<std::string, std::string>> m_files;
};

} // namespace zeph
