/*
 * Turns results files into every file of a program folder, first in memory and then on disk.
 * Matches from ReadFile and ReadBytes build up in m_matches. Build then runs DropUnusable,
 * ChooseCoupon and BuildRecords in that order, and appends the raw database, the statistics files
 * and the fixed folder files to m_files. m_recordSources points into m_matches, so m_matches must
 * stay untouched between BuildRecords and BuildStatistics. Write refuses to overwrite existing
 * files unless forced, stages all files and commits them together. Every dropped match and every
 * problem is counted or noted in m_report.
 */
#include "Importer.h"

#include "ApodDod.h"
#include "ChampionshipList.h"
#include "CouponCalendar.h"
#include "Cp1253.h"
#include "Date.h"
#include "FileIo.h"
#include "FolderFiles.h"
#include "MatchDatabase.h"
#include "MatchRecordBuilder.h"
#include "OddsTables.h"
#include "Pictures.h"
#include "Preferences.h"
#include "SeasonStatistics.h"
#include "StagedFiles.h"
#include "StatsFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>

namespace zeph {
namespace {

// Size cap handed to ReadWholeFile: 256 shifted left by 20 bits, which is 256 MiB.
constexpr std::size_t MaxFileSize = 256u << 20;

// Keeps the matches for which keep is true, in their original order, erases the rest and returns
// how many went. Callers add that number to a report counter. The duplicate filter in DropUnusable
// has a side effect, and it works because stable_partition applies the predicate exactly once per
// element.
template <typename Keep> std::size_t KeepOnly(std::vector<SourceMatch>& matches, Keep keep) {
    const auto end = std::stable_partition(matches.begin(), matches.end(), keep);
    const auto dropped = static_cast<std::size_t>(matches.end() - end);
    matches.erase(end, matches.end());
    return dropped;
}

} // namespace

Importer::Importer(Options options) : m_options(std::move(options)) {}

// A failed read still appends the path to m_report.files. When ReadWholeFile leaves no error text,
// a generic message for the path is used.
bool Importer::ReadFile(const std::string& path) {
    std::string error;
    auto bytes = ReadWholeFile(path, MaxFileSize, &error);
    if (!bytes) {
        m_report.files.push_back(path);
        m_report.note(error.empty() ? CannotReadMessage(path) : error);
        return false;
    }
    return ReadBytes(path, std::move(*bytes));
}

bool Importer::ReadBytes(const std::string& path, std::string bytes) {
    return m_reader.Read(path, std::move(bytes), m_matches, m_report);
}

// Three passes. First, matches without odds are counted and dropped. Then only one match per key
// (championship, day, home, away) survives. Finally the list is sorted by KickOffOrder.
// ChooseCoupon reads m_matches.back().day as the last day of the input, so it relies on this
// order.
void Importer::DropUnusable() {
    m_report.withoutOdds += KeepOnly(m_matches, [](const SourceMatch& m) { return m.hasOdds(); });
    // The same match read twice (a file given twice, overlapping files).
    std::unordered_set<std::string> seen;
    m_report.duplicates += KeepOnly(m_matches, [&](const SourceMatch& m) {
        std::string key = std::string(m.championship->key) + '\n' + std::to_string(m.day) + '\n' +
                          m.home + '\n' + m.away;
        return seen.insert(std::move(key)).second;
    });
    std::sort(m_matches.begin(), m_matches.end(), KickOffOrder);
}

bool Importer::ChooseCoupon(std::vector<int>& periods, int& couponPeriod) {
    // Precondition: m_matches is not empty, which Build checks before calling. The coupon week is
    // the week of couponDay when one is given, otherwise the week of the last match.
    const double couponWeek = CouponCalendar::WeekStart(m_options.couponDay ? *m_options.couponDay
                                                                            : m_matches.back().day);
    const auto inLaterWeek = [&](const SourceMatch& m) {
        return CouponCalendar::WeekStart(m.day) > couponWeek;
    };
    // Matches in any week after the coupon week are dropped and counted as afterCoupon.
    m_report.afterCoupon +=
        KeepOnly(m_matches, [&](const SourceMatch& m) { return !inLaterWeek(m); });
    // The list is sorted, so if the last match left is not in the coupon week, then no match is.
    // This happens, for example, when couponDay falls in a week with no matches that have odds.
    if (m_matches.empty() || CouponCalendar::WeekStart(m_matches.back().day) != couponWeek) {
        m_report.note("Δεν υπάρχουν αγώνες με αποδόσεις την εβδομάδα " + DateText(couponWeek) +
                      " - " + DateText(couponWeek + 6) + " για κουπόνι.");
        return false;
    }
    // Before the coupon week only played matches are kept.
    m_report.withoutGoals += KeepOnly(m_matches, [&](const SourceMatch& m) {
        // A match of the coupon week stays even without a result, because it becomes a coupon
        // entry.
        return m.hasResult() || CouponCalendar::WeekStart(m.day) == couponWeek;
    });

    std::vector<double> days(m_matches.size());
    std::transform(m_matches.begin(), m_matches.end(), days.begin(),
                   [](const SourceMatch& m) { return m.day; });
    // Assign returns one period per day, index-aligned with m_matches, plus the count of weeks it
    // split.
    CouponCalendar::Periods assigned = CouponCalendar::Assign(days);
    m_report.splitWeeks = static_cast<std::size_t>(assigned.splitWeeks);

    // The coupon period: the one of the first match on or after the chosen day in its week,
    // else the week's last period.
    couponPeriod = assigned.period.back();
    if (m_options.couponDay) {
        for (std::size_t i = 0; i < m_matches.size(); ++i) {
            // The chosen day is floored. With couponDay 45000.6, any coupon-week match on day
            // 45000 or later qualifies. The list is sorted, so the first hit is the earliest such
            // match. With no hit, the default period stays.
            if (CouponCalendar::WeekStart(m_matches[i].day) == couponWeek &&
                m_matches[i].day >= std::floor(*m_options.couponDay)) {
                couponPeriod = assigned.period[i];
                break;
            }
        }
    }

    // Later periods of the coupon week go; earlier ones keep only their played matches.
    std::vector<SourceMatch> kept;
    kept.reserve(m_matches.size());
    // periods is filled in step with kept, so periods[i] always belongs to the new m_matches[i].
    for (std::size_t i = 0; i < m_matches.size(); ++i) {
        const int period = assigned.period[i];
        if (period > couponPeriod) {
            ++m_report.afterCoupon;
        } else if (period < couponPeriod && !m_matches[i].hasResult()) {
            ++m_report.withoutGoals;
        } else {
            periods.push_back(period);
            kept.push_back(std::move(m_matches[i]));
        }
    }
    m_matches = std::move(kept);

    // The main program holds 70000 matches: the oldest give way so the coupon stays.
    if (m_matches.size() > static_cast<std::size_t>(DatabaseCapacity)) {
        const std::size_t excess = m_matches.size() - DatabaseCapacity;
        m_matches.erase(m_matches.begin(), m_matches.begin() + static_cast<std::ptrdiff_t>(excess));
        periods.erase(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(excess));
        m_report.tooOld += excess;
        m_report.note("Η βάση χωρά " + std::to_string(DatabaseCapacity) +
                      " αγώνες: " + std::to_string(excess) + " παλαιότεροι αγώνες έμειναν έξω.");
    }
    // m_couponStart is the day of the first kept match in the coupon period, which is its earliest
    // day given the sort.
    const auto first = std::find(periods.begin(), periods.end(), couponPeriod);
    m_couponStart = m_matches[static_cast<std::size_t>(first - periods.begin())].day;
    return true;
}

void Importer::ReportName(const SourceMatch& match, const std::string& name,
                          const std::string& stored) {
    // The reason is picked by the byte length of the CP1253 form of the name. If the name is not
    // over 30, the cut is put down to characters the code page cannot hold.
    const bool tooLong = ToCp1253(name).size() > 30;
    const std::string why = tooLong ? "δεν χωρά στους 30 χαρακτήρες"
                                    : "έχει χαρακτήρες που δεν γράφονται στην κωδικοσελίδα 1253";
    m_report.note(
        ImportReport::At(m_report.files[static_cast<std::size_t>(match.file)], match.line,
                         "το όνομα «" + name + "» " + why + "· γράφτηκε «" + stored + "»"));
}

// index counts matches within a run of equal periods and becomes the record code through
// CouponCalendar::Code. For example, periods 3, 3, 4 give indices 0, 1, 0.
void Importer::BuildRecords(const std::vector<int>& periods, int couponPeriod) {
    m_records.clear();
    m_recordSources.clear();
    m_records.reserve(m_matches.size());
    std::set<std::string> reported;
    int period = -1;
    int index = 0;
    for (std::size_t i = 0; i < m_matches.size(); ++i) {
        const SourceMatch& match = m_matches[i];
        if (periods[i] != period) {
            period = periods[i];
            index = 0;
        }
        // Only periods before the coupon period get results. Matches in the coupon period stay
        // unresolved even when the file gives their score.
        const bool resolved = periods[i] < couponPeriod;
        auto built = MatchRecordBuilder::Build(match, CouponCalendar::Code(index++), resolved);
        // reported is shared by home and away names, so a lossy name is noted once for the whole
        // import.
        if (built.homeCut && reported.insert(match.home).second) {
            ReportName(match, match.home, built.record.mhome.text());
        }
        if (built.awayCut && reported.insert(match.away).second) {
            ReportName(match, match.away, built.record.maway.text());
        }
        // Counts resolved matches whose record will have an empty half-time/full-time label.
        if (resolved && !match.hasHalfTime()) {
            ++m_report.withoutHalfTime;
        }
        m_records.push_back(built.record);
        // This raw pointer stays valid only while m_matches is not resized or reordered.
        m_recordSources.push_back(&match);
    }
    m_report.matchesWritten = m_records.size();
    m_report.couponMatches = static_cast<std::size_t>(std::count_if(
        m_records.begin(), m_records.end(), [](const MatchRecord& r) { return !r.hasResult(); }));
    // Happens when every record is a coupon record, that is, when nothing before the coupon
    // survived.
    if (m_report.couponMatches == m_records.size()) {
        m_report.note("Κανένας αγώνας με αποτέλεσμα πριν από το κουπόνι: το πρόγραμμα θα "
                      "ανοίξει με άδειο κουπόνι.");
    }
}

// Record indices are grouped by championship index. std::map keeps them ascending, so the
// statistics files and the championship list follow the order of Championships::All.
void Importer::BuildStatistics() {
    // Per championship: the indices of its records.
    std::map<int, std::vector<std::size_t>> byChampionship;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        byChampionship[Championships::IndexOf(*m_recordSources[i]->championship)].push_back(i);
    }
    std::vector<const ChampionshipInfo*> list;
    for (const auto& [index, records] : byChampionship) {
        const ChampionshipInfo& championship =
            Championships::All()[static_cast<std::size_t>(index)];
        // The championship is added to the list before its statistics are built, so it stays
        // listed even when its file is skipped below.
        list.push_back(&championship);

        std::vector<SeasonStatistics::Entry> entries;
        entries.reserve(records.size());
        for (std::size_t i : records) {
            const SourceMatch& m = *m_recordSources[i];
            // Goals of -1 mark a record without a result.
            entries.push_back({&m_records[i], m.season, m_records[i].hasResult() ? m.homeGoals : -1,
                               m_records[i].hasResult() ? m.awayGoals : -1});
        }
        const std::string fileName = std::string(championship.key) + StatsFile::Extension;
        std::string problem;
        auto stats = SeasonStatistics::Build(entries, &problem);
        // A failed build writes only a note; the other championships and the list still go ahead.
        if (!stats) {
            m_report.note(fileName + ": " + problem + "· το αρχείο δεν γράφτηκε.");
            continue;
        }
        m_files.emplace_back(fileName, std::move(*stats));
    }
    m_files.emplace_back(ChampionshipList::FileName, FolderFiles::ChampionshipList(list));
}

// Adds the files that do not depend on the matches. The pictures and odds tables returned by All
// are moved in as name and bytes pairs.
void Importer::BuildFolderFiles() {
    m_files.emplace_back(Preferences::FileName, FolderFiles::Preferences());
    m_files.emplace_back(ApodDod::FileName, FolderFiles::ApodDod());
    m_files.emplace_back(
        "newdata.bmp", FolderFiles::ChatProfile(FolderFiles::DemoNickname, FolderFiles::DemoEmail));
    for (auto& picture : Pictures::All()) {
        m_files.push_back(std::move(picture));
    }
    for (auto& table : OddsTables::All()) {
        m_files.push_back(std::move(table));
    }
}

bool Importer::Build() {
    // Only m_files is cleared here; m_report keeps its counters and notes from reading.
    m_files.clear();
    DropUnusable();
    if (m_matches.empty()) {
        m_report.note("Κανένας αγώνας με αποδόσεις στα αρχεία.");
        return false;
    }
    std::vector<int> periods;
    int couponPeriod = 0;
    if (!ChooseCoupon(periods, couponPeriod)) {
        return false;
    }
    BuildRecords(periods, couponPeriod);

    // The database file is the array of MatchRecord copied byte for byte, so its layout is the
    // in-memory layout of MatchRecord. The memcpy is skipped when there are no records, since
    // there is nothing to copy.
    std::string database(m_records.size() * sizeof(MatchRecord), '\0');
    if (!m_records.empty()) {
        std::memcpy(database.data(), m_records.data(), database.size());
    }
    m_files.emplace_back(MatchDatabase::FileName, std::move(database));
    BuildStatistics();
    BuildFolderFiles();
    return true;
}

// Checks every target first. An error from exists counts as "not there".
bool Importer::Write() {
    namespace fs = std::filesystem;
    const fs::path folder(m_options.outputFolder);
    std::vector<std::string> existing;
    for (const auto& [name, bytes] : m_files) {
        std::error_code ec;
        if (fs::exists(folder / name, ec)) {
            existing.push_back(name);
        }
    }
    // At most five names are listed. For example, seven existing files show five names followed by
    // ", ...".
    if (!existing.empty() && !m_options.force) {
        std::string message = "Στο φάκελο " + m_options.outputFolder + " υπάρχουν ήδη " +
                              std::to_string(existing.size()) + " από τα αρχεία (";
        for (std::size_t i = 0; i < existing.size() && i < 5; ++i) {
            message += (i == 0 ? "" : ", ") + existing[i];
        }
        message += existing.size() > 5 ? ", ...)" : ")";
        message += ". Δεν άλλαξα τίποτα· με --force αντικαθίστανται.";
        m_report.note(message);
        return false;
    }
    // Every file is written beside its target first and renamed into place only when all of
    // them are on the disk, so a full disk leaves the folder exactly as it was.
    StagedFiles staged;
    for (const auto& [name, bytes] : m_files) {
        const fs::path target = folder / name;
        std::error_code ec;
        // Creates subfolders such as pinakes/. A failure here is ignored, and staging then reports
        // it.
        fs::create_directories(target.parent_path(), ec);
        std::string error;
        if (!staged.Stage(target.string(), bytes, &error)) {
            m_report.note(error + (error.ends_with('.') ? "" : ".") +
                          " Δεν άλλαξα κανένα αρχείο του φακέλου.");
            return false;
        }
    }
    std::string error;
    std::vector<std::string> replaced;
    // Commit can fail partway. replaced then holds only the files already renamed, and the loop
    // below credits just that many names from the front of m_files.
    const bool committed = staged.Commit(&error, &replaced);
    // The files are renamed in the order they were staged.
    for (std::size_t i = 0; i < replaced.size() && i < m_files.size(); ++i) {
        m_report.written.push_back(m_files[i].first);
    }
    if (!committed) {
        m_report.note(error);
        return false;
    }
    return true;
}

} // namespace zeph
