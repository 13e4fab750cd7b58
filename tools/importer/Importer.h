#pragma once

#include "CsvMatchReader.h"
#include "ImportReport.h"
#include "MatchRecord.h"
#include "SourceMatch.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeph {

// Builds a complete program folder from results files.
//
// The match database holds every usable match, oldest first and all matches of a day
// together; the matches of the coupon period come last without their results, so the main
// program opens on them as its current coupon. The coupon period is the betting week
// (CouponCalendar) of the chosen day, by default the last week of the input; later matches
// are left out. Matches without odds are skipped, and so are matches before the coupon
// without a full-time score. Beside the database go the championship list, one statistics
// file per championship (its latest season before the coupon), the preferences, apod.dod,
// the pictures, the odds tables and the chat profile.
//
// Nothing is written until everything is built, and nothing that already exists in the
// output folder is overwritten unless `force` is set.
class Importer {
  public:
    static constexpr int DatabaseCapacity = 70000;

    struct Options {
        std::string outputFolder;
        std::optional<double> couponDay; // a day of the coupon week; none: the last week
        bool force = false;
    };

    explicit Importer(Options options);

    // Reads a results file from disk. False (with a message in the report) when it cannot be
    // read or used; the import should then stop.
    bool ReadFile(const std::string& path);
    // The same for bytes already in memory; `path` names them in messages.
    bool ReadBytes(const std::string& path, std::string bytes);

    // Chooses the coupon, builds the records and every file in memory. False with a message
    // when there is nothing to build.
    bool Build();
    // Writes the built files into the output folder.
    bool Write();

    const ImportReport& report() const { return m_report; }
    const std::vector<MatchRecord>& records() const { return m_records; }
    // The built files: (name relative to the output folder, bytes).
    const std::vector<std::pair<std::string, std::string>>& files() const { return m_files; }
    // First day of the coupon period, once built.
    double couponStart() const { return m_couponStart; }

  private:
    void DropUnusable();
    bool ChooseCoupon(std::vector<int>& periods, int& couponPeriod);
    // Reports a team name that the record could not hold as it is.
    void ReportName(const SourceMatch& match, const std::string& name, const std::string& stored);
    void BuildRecords(const std::vector<int>& periods, int couponPeriod);
    void BuildStatistics();
    void BuildFolderFiles();

    Options m_options;
    ImportReport m_report;
    CsvMatchReader m_reader;
    std::vector<SourceMatch> m_matches;
    std::vector<MatchRecord> m_records;
    std::vector<const SourceMatch*> m_recordSources; // the match of each record
    std::vector<std::pair<std::string, std::string>> m_files;
    double m_couponStart = 0.0;
};

} // namespace zeph
