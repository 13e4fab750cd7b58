/*
 * Merges results and fixtures sources into an existing program folder's match database and builds
 * the replacement files in memory. AddSource and AddLocalSource screen each source and parse it
 * into m_matches. Build then reads zephyrion.dat, pairs old records with source matches by
 * championship, day and team names, and fills missing results. It picks the coupon week, drops
 * what falls outside it, gives codes to new matches and orders the result. BuildFiles turns the
 * kept entries into the database, per-championship statistics and the championship list, and Write
 * commits them together; failing steps note why and return false.
 */
#include "FolderUpdate.h"

#include "ChampionshipList.h"
#include "Championships.h"
#include "CouponCalendar.h"
#include "Cp1253.h"
#include "Date.h"
#include "FileIo.h"
#include "FolderFiles.h"
#include "MatchDatabase.h"
#include "MatchRecordBuilder.h"
#include "SeasonStatistics.h"
#include "ShortString.h"
#include "StagedFolderWrite.h"
#include "StatsFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

namespace zeph {
namespace {

// Both caps are 64 MiB (64 << 20 bytes), the largest size ReadWholeFile is asked to read.
constexpr std::size_t MaxSourceSize = 64u << 20;
constexpr std::size_t MaxDatabaseSize = 64u << 20;

// Why the bytes of a source are not a complete results file; empty when they may be one.
std::string SourceProblem(std::string_view bytes) {
    if (bytes.empty()) {
        return "το αρχείο είναι κενό";
    }
    // A NUL byte anywhere marks binary data; the CSV text this reads never contains one.
    if (bytes.find('\0') != std::string_view::npos) {
        return "δεν είναι αρχείο κειμένου";
    }
    // The byte-order mark is skipped only for the HTML test, so a page starting with a BOM and
    // blanks before '<' is still caught.
    std::string_view start = bytes;
    if (start.starts_with("\xEF\xBB\xBF")) {
        start.remove_prefix(3);
    }
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && start[first] == '<') {
        return "είναι σελίδα HTML και όχι αρχείο αποτελεσμάτων CSV";
    }
    // The provider ends every file with a line end; a file without one was cut short.
    if (bytes.back() != '\n' && bytes.back() != '\r') {
        return "είναι κομμένο: η τελευταία γραμμή δεν τελειώνει";
    }
    return {};
}

std::string Key(std::string_view championship, double day, std::string_view home,
                std::string_view away) {
    // The day is floored, so a stored date with a time fraction and a source day of the same
    // calendar day agree; for example, 45000.75 gives "45000". Newlines separate the four parts.
    std::string key(championship);
    key += '\n';
    key += std::to_string(static_cast<long long>(std::floor(day)));
    key += '\n';
    key += home;
    key += '\n';
    key += away;
    return key;
}

std::string KeyOf(const MatchRecord& r) {
    return Key(r.mkratos.raw(), r.mdate, r.mhome.raw(), r.maway.raw());
}

std::string KeyOf(const SourceMatch& m) {
    // The names pass through ShortString<7> and ShortString<30> and are keyed by raw(), the same
    // form KeyOf(MatchRecord) reads from a stored record's fields.
    ShortString<7> championship;
    championship.set(m.championship->key);
    ShortString<30> home;
    ShortString<30> away;
    home.set(m.home);
    away.set(m.away);
    return Key(championship.raw(), m.day, home.raw(), away.raw());
}

const ChampionshipInfo* ChampionshipOfKey(std::string_view key) {
    // A linear search of Championships::All; the pointer refers into that list, and nullptr means
    // the key is unknown.
    for (const ChampionshipInfo& c : Championships::All()) {
        if (c.key == key) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

// A match of the new database: a record of the old one (perhaps with its result filled) or a
// new match of the sources.
struct FolderUpdate::Entry {
    MatchRecord record{};
    // For a new match this is never null; day, moment and resolved read it whenever existing is
    // false.
    const SourceMatch* source = nullptr; // the source's match, when there is one
    bool existing = false;
    // Cleared by the week filters and when no code is free; only entries still kept reach the new
    // database.
    bool keep = true;

    double day() const { return existing ? std::floor(record.mdate) : source->day; }
    // An old record's moment is its date plus its time fraction; a new match asks its source.
    double moment() const { return existing ? record.mdate + record.mtime : source->moment(); }
    bool resolved() const { return existing ? record.hasResult() : source->hasResult(); }
};

FolderUpdate::FolderUpdate(Options options) : m_options(std::move(options)) {}

bool FolderUpdate::AddSource(const std::string& name, std::string bytes) {
    // The name is listed even when the source is refused, so the report names every source tried.
    m_report.sources.push_back(name);
    const std::string problem = SourceProblem(bytes);
    if (!problem.empty()) {
        note(name + ": " + problem + ".");
        return false;
    }
    // m_readReport accumulates over all sources, so its sizes are taken before Read and only what
    // this call added is copied into m_report.
    const std::size_t refusedBefore = m_readReport.refusedRows;
    const std::size_t messagesBefore = m_readReport.messages.size();
    const bool ok = m_reader.Read(name, std::move(bytes), m_matches, m_readReport);
    for (std::size_t i = messagesBefore; i < m_readReport.messages.size(); ++i) {
        note(m_readReport.messages[i]);
    }
    m_report.refusedRows += m_readReport.refusedRows - refusedBefore;
    return ok;
}

bool FolderUpdate::AddLocalSource(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder is searched recursively for regular files whose extension is exactly ".csv". Paths
    // are sorted so the sources are read in a stable order, and the first file that fails stops
    // the rest.
    if (fs::is_directory(path, ec)) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".csv") {
                found.push_back(entry.path().string());
            }
        }
        std::sort(found.begin(), found.end());
        if (found.empty()) {
            m_report.sources.push_back(path);
            note(path + ": ο φάκελος δεν έχει αρχεία .csv.");
            return false;
        }
        for (const std::string& file : found) {
            // Each found path is a file, so the recursive call takes the single-file branch below.
            if (!AddLocalSource(file)) {
                return false;
            }
        }
        return true;
    }
    std::string error;
    auto bytes = ReadWholeFile(path, MaxSourceSize, &error);
    if (!bytes) {
        m_report.sources.push_back(path);
        // The reader's own error is used when it gives one, a generic cannot-read message
        // otherwise.
        note(path + ": " + (error.empty() ? CannotReadMessage(path) : error));
        return false;
    }
    return AddSource(path, std::move(*bytes));
}

bool FolderUpdate::ReadDatabase(std::vector<MatchRecord>& existing) {
    const std::string path =
        (std::filesystem::path(m_options.folder) / MatchDatabase::FileName).string();
    if (!FileExists(path)) {
        note("Στο φάκελο " + m_options.folder +
             " δεν υπάρχει βάση αγώνων (zephyrion.dat): χρειάζεται πρώτα εισαγωγή (import).");
        return false;
    }
    std::string error;
    const auto bytes = ReadWholeFile(path, MaxDatabaseSize, &error);
    if (!bytes) {
        note(error.empty() ? CannotReadMessage(path) : error);
        return false;
    }
    // The bytes are copied straight into MatchRecord objects, so the file size must be a whole
    // number of records and the file layout must match the struct.
    if (bytes->size() % sizeof(MatchRecord) != 0) {
        note("Η βάση " + path + " δεν έχει ακέραιο αριθμό εγγραφών των 504 bytes.");
        return false;
    }
    existing.resize(bytes->size() / sizeof(MatchRecord));
    // memcpy is skipped for an empty database, whose vector data() may be null.
    if (!existing.empty()) {
        std::memcpy(existing.data(), bytes->data(), bytes->size());
    }
    return true;
}

bool FolderUpdate::ChooseCouponWeek(const std::vector<Entry>& entries, double lastExistingResult,
                                    double& week) {
    if (m_options.couponDay) {
        week = CouponCalendar::WeekStart(*m_options.couponDay);
        // lastExistingResult is 0 when the database holds no result, which skips this check.
        if (lastExistingResult > 0.0 && week < CouponCalendar::WeekStart(lastExistingResult)) {
            note("Το κουπόνι της εβδομάδας " + DateText(week) +
                 " είναι πριν από τα αποτελέσματα που έχει ήδη η βάση (ως " +
                 DateText(lastExistingResult) + ").");
            return false;
        }
        return true;
    }
    // The first match without a result after the last kick-off that has one.
    double last = -std::numeric_limits<double>::max();
    // Default path, traced: if the newest played kick-off is at 45010.8, an unplayed match at
    // 45009.5 (postponed) is ignored and one at 45011.5 makes first 45011. Only moments after the
    // last result count, so a postponed match never pulls the coupon back.
    for (const Entry& e : entries) {
        if (e.resolved()) {
            last = std::max(last, e.moment());
        }
    }
    double first = std::numeric_limits<double>::max();
    for (const Entry& e : entries) {
        if (!e.resolved() && e.moment() > last) {
            first = std::min(first, e.day());
        }
    }
    // first still at its sentinel means no unplayed match comes after the last result.
    if (first == std::numeric_limits<double>::max()) {
        note("Καμία πηγή δεν έχει αγώνες χωρίς αποτέλεσμα μετά τα τελευταία αποτελέσματα: δεν "
             "υπάρχει νέο κουπόνι (χρειάζεται το αρχείο των επόμενων αγώνων).");
        return false;
    }
    week = CouponCalendar::WeekStart(first);
    return true;
}

bool FolderUpdate::Build() {
    // Output of an earlier Build is cleared first.
    m_files.clear();
    m_records.clear();
    std::vector<MatchRecord> existing;
    if (!ReadDatabase(existing)) {
        return false;
    }

    // The sources' matches by key; the same match twice (a season file and the fixtures)
    // keeps the one with a result.
    std::unordered_map<std::string, const SourceMatch*> byKey;
    for (const SourceMatch& m : m_matches) {
        // The first match seen with a key stays unless it has no result and a later one has; of
        // two with results the first wins.
        auto [it, inserted] = byKey.emplace(KeyOf(m), &m);
        if (!inserted && !it->second->hasResult() && m.hasResult()) {
            it->second = &m;
        }
    }

    std::vector<Entry> entries;
    entries.reserve(existing.size() + m_matches.size());
    // Stays 0 when no old record has a result; ChooseCouponWeek and the without-odds count both
    // rely on that.
    double lastExistingResult = 0.0;
    std::set<std::string> matched;
    for (const MatchRecord& r : existing) {
        Entry e;
        e.record = r;
        e.existing = true;
        if (r.hasResult()) {
            lastExistingResult = std::max(lastExistingResult, r.mdate);
        }
        const std::string key = KeyOf(r);
        if (const auto it = byKey.find(key); it != byKey.end()) {
            e.source = it->second;
            // Recording the key stops this source match from also being added as a new match
            // below.
            matched.insert(key);
            // A stored result is never overwritten; only a missing one is filled from the source.
            if (!r.hasResult() && it->second->hasResult()) {
                MatchRecordBuilder::SetResult(e.record, *it->second);
                ++m_report.resultsFilled;
            }
        }
        entries.push_back(e);
    }
    std::vector<const SourceMatch*> fresh;
    // Iterating an unordered_map gives no fixed order; fresh is sorted by KickOffOrder afterwards,
    // so codes follow kick-off.
    for (const auto& [key, match] : byKey) {
        if (matched.count(key) != 0) {
            continue;
        }
        if (!match->hasOdds()) {
            // Old matches without odds were left out by the import already: not news.
            if (match->day >= CouponCalendar::WeekStart(lastExistingResult)) {
                ++m_report.withoutOdds;
            }
            continue;
        }
        fresh.push_back(match);
    }
    std::sort(fresh.begin(), fresh.end(),
              [](const SourceMatch* a, const SourceMatch* b) { return KickOffOrder(*a, *b); });
    for (const SourceMatch* match : fresh) {
        Entry e;
        e.source = match;
        entries.push_back(e);
    }

    double couponWeek = 0.0;
    if (!ChooseCouponWeek(entries, lastExistingResult, couponWeek)) {
        return false;
    }
    m_report.couponWeek = couponWeek;

    // What stays: played matches up to the coupon week; of the matches without a result only
    // those of the coupon week after its last played day.
    double lastPlayedDay = -1.0;
    for (const Entry& e : entries) {
        if (e.resolved() && CouponCalendar::WeekStart(e.day()) == couponWeek) {
            lastPlayedDay = std::max(lastPlayedDay, e.day());
        }
    }
    // Traced for a coupon week starting on day T with a match played on T+3: an unplayed match on
    // T+2 is dropped, those on T+3 and later in the week stay, and any of a later week is left
    // out.
    for (Entry& e : entries) {
        const double week = CouponCalendar::WeekStart(e.day());
        if (week > couponWeek) {
            e.keep = false;
            ++m_report.afterCoupon;
        } else if (!e.resolved() && (week < couponWeek || e.day() < lastPlayedDay)) {
            e.keep = false;
            ++m_report.unplayedDropped;
        }
    }

    // Codes of the new matches: the free ones of their week, in kick-off order. A code that an
    // old record of the week held stays taken even when that record goes.
    std::map<double, std::set<int>> taken;
    // Codes are grouped by week start; a record with code 0 holds none.
    for (const Entry& e : entries) {
        if (e.existing && e.record.mkod != 0) {
            taken[CouponCalendar::WeekStart(e.day())].insert(e.record.mkod);
        }
    }
    for (Entry& e : entries) {
        if (e.existing || !e.keep) {
            continue;
        }
        std::set<int>& codes = taken[CouponCalendar::WeekStart(e.day())];
        int code = 0;
        // Candidates are tried in CouponCalendar order; code stays 0 when every one of the week's
        // codes is taken.
        for (int i = 0; i < CouponCalendar::CodesPerPeriod; ++i) {
            const int candidate = CouponCalendar::Code(i);
            if (codes.count(candidate) == 0) {
                code = candidate;
                break;
            }
        }
        if (code == 0) {
            e.keep = false;
            ++m_report.withoutCode;
            continue;
        }
        codes.insert(code);
        e.record =
            MatchRecordBuilder::Build(*e.source, static_cast<std::uint16_t>(code), true).record;
        ++m_report.matchesAdded;
        if (e.source->hasResult()) {
            ++m_report.playedAdded;
        }
    }
    if (m_report.withoutCode > 0) {
        note(std::to_string(m_report.withoutCode) +
             " νέοι αγώνες έμειναν έξω: η εβδομάδα τους δεν έχει ελεύθερο κωδικό.");
    }

    // Date order, each day together; on the day of the last result the played ones first, so
    // the coupon stays the tail of the file. Old records keep their order.
    std::vector<Entry> kept;
    kept.reserve(entries.size());
    for (Entry& e : entries) {
        if (e.keep) {
            kept.push_back(std::move(e));
        }
    }
    // Old entries precede new ones in the vector and the sort is stable, so within a day and
    // result state old records keep their file order and new ones their kick-off order. Played
    // before unplayed on the same day keeps the coupon as the file's tail.
    std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        if (a.day() != b.day()) {
            return a.day() < b.day();
        }
        return a.record.hasResult() && !b.record.hasResult();
    });
    // The vector is sorted by day, so erasing from the front drops the oldest; with Capacity + 5
    // kept, the first 5 go.
    if (kept.size() > static_cast<std::size_t>(MatchDatabase::Capacity)) {
        m_report.tooOld = kept.size() - MatchDatabase::Capacity;
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(m_report.tooOld));
        note("Η βάση χωρά " + std::to_string(MatchDatabase::Capacity) +
             " αγώνες: " + std::to_string(m_report.tooOld) + " παλαιότεροι αγώνες βγήκαν.");
    }
    // Counted after trimming, so the report gives what the written database holds.
    m_report.couponMatches = static_cast<std::size_t>(std::count_if(
        kept.begin(), kept.end(), [](const Entry& e) { return !e.record.hasResult(); }));
    if (m_report.couponMatches == 0) {
        note("Δεν υπάρχουν αγώνες χωρίς αποτέλεσμα την εβδομάδα " + DateText(couponWeek) + " - " +
             DateText(couponWeek + 6) + " για κουπόνι.");
        return false;
    }
    // m_records is filled before BuildFiles, which writes the database from it; index i of
    // m_records is entries[i].record.
    for (const Entry& e : kept) {
        m_records.push_back(e.record);
    }
    BuildFiles(kept);
    return true;
}

void FolderUpdate::BuildFiles(const std::vector<Entry>& entries) {
    // The database goes first in m_files, as the raw bytes of the kept records.
    std::string database(m_records.size() * sizeof(MatchRecord), '\0');
    std::memcpy(database.data(), m_records.data(), database.size());
    m_files.emplace_back(MatchDatabase::FileName, std::move(database));

    // Per championship of the new database, in the order of the list.
    std::map<int, std::vector<std::size_t>> byChampionship;
    // Records whose championship key is unknown get no list line and no statistics file. The map
    // is keyed by list index, so the list comes out in Championships order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const ChampionshipInfo* c = ChampionshipOfKey(entries[i].record.mkratos.text())) {
            byChampionship[Championships::IndexOf(*c)].push_back(i);
        }
    }
    std::vector<const ChampionshipInfo*> list;
    for (const auto& [index, members] : byChampionship) {
        const ChampionshipInfo& championship =
            Championships::All()[static_cast<std::size_t>(index)];
        list.push_back(&championship);
        // Only a championship whose season's results came in gets a new statistics file.
        const bool seasonSent = std::any_of(members.begin(), members.end(), [&](std::size_t i) {
            // Only entries with a source that has a result count; a championship whose old records
            // merely kept their results is not rebuilt.
            return entries[i].source != nullptr && entries[i].source->hasResult();
        });
        if (!seasonSent) {
            continue;
        }
        std::vector<SeasonStatistics::Entry> seasonEntries;
        for (std::size_t i : members) {
            const Entry& e = entries[i];
            SeasonStatistics::Entry s;
            // Points into `entries`, which outlives the Build call below.
            s.record = &e.record;
            if (e.source != nullptr) {
                s.season = e.source->season;
                // Goals are passed only when both the record and its source have a result.
                if (e.record.hasResult() && e.source->hasResult()) {
                    s.homeGoals = e.source->homeGoals;
                    s.awayGoals = e.source->awayGoals;
                }
            }
            if (!e.record.hasResult()) {
                // The coming matches: a season file and the fixtures file are separate files.
                s.season = SeasonStatistics::UnknownSeason;
            }
            seasonEntries.push_back(s);
        }
        const std::string fileName = std::string(championship.key) + StatsFile::Extension;
        std::string problem;
        auto stats = SeasonStatistics::Build(seasonEntries, &problem);
        if (!stats) {
            note(fileName + ": " + problem + "· το αρχείο έμεινε ως ήταν.");
            continue;
        }
        m_files.emplace_back(fileName, std::move(*stats));
    }
    std::string championships = FolderFiles::ChampionshipList(list);
    // Championships of the old list that this importer does not know stay on it.
    ChampionshipList old;
    // The folder's current list is read so that lines for championships this importer does not
    // know can be carried over.
    old.Load((std::filesystem::path(m_options.folder) / ChampionshipList::FileName).string());
    for (const Championship& championship : old.entries()) {
        // Lines with an empty key are dropped, and known keys were already written from the new
        // database.
        if (!championship.key.empty() && ChampionshipOfKey(championship.key) == nullptr) {
            championships += ToCp1253("*" + championship.key + "," + championship.name) + "\r\n";
        }
    }
    m_files.emplace_back(ChampionshipList::FileName, std::move(championships));
}

bool FolderUpdate::Write(const std::atomic<bool>* cancel) {
    if (m_files.empty()) {
        note("Δεν υπάρχει τίποτα για γράψιμο.");
        return false;
    }
    // The flag is checked once, before the commit; once Commit starts it is not consulted here.
    if (cancel != nullptr && cancel->load()) {
        note("Η ενημέρωση ακυρώθηκε· ο φάκελος έμεινε ως ήταν.");
        return false;
    }
    std::string error;
    if (!StagedFolderWrite::Commit(m_options.folder, m_files, &error)) {
        note(error + " Ο φάκελος έμεινε ως ήταν.");
        return false;
    }
    // File names are recorded only after a successful commit.
    for (const auto& [name, bytes] : m_files) {
        m_report.written.push_back(name);
    }
    return true;
}

std::string FolderUpdate::Report::Summary() const {
    std::string text;
    const auto line = [&](const std::string& label, std::size_t n) {
        text += label + ": " + std::to_string(n) + "\n";
    };
    // Results filled, new matches and the coupon line are always printed; the other counts appear
    // only when nonzero, and the played count is indented under the new matches.
    line("Αποτελέσματα που συμπληρώθηκαν", resultsFilled);
    line("Νέοι αγώνες", matchesAdded);
    if (playedAdded > 0) {
        line("  από αυτούς με αποτέλεσμα", playedAdded);
    }
    text += "Νέο κουπόνι: εβδομάδα " + DateText(couponWeek) + " - " + DateText(couponWeek + 6) +
            ", " + std::to_string(couponMatches) + " αγώνες\n";
    if (unplayedDropped > 0) {
        line("Αγώνες χωρίς αποτέλεσμα πριν από το κουπόνι (αναβολές) που βγήκαν", unplayedDropped);
    }
    if (afterCoupon > 0) {
        line("Αγώνες μετά την εβδομάδα του κουπονιού (έμειναν έξω)", afterCoupon);
    }
    if (withoutOdds > 0) {
        line("Νέοι αγώνες χωρίς αποδόσεις (έμειναν έξω)", withoutOdds);
    }
    if (refusedRows > 0) {
        line("Γραμμές που απορρίφθηκαν", refusedRows);
    }
    if (tooOld > 0) {
        line("Παλαιότεροι αγώνες που βγήκαν (όριο 70000)", tooOld);
    }
    return text;
}

} // namespace zeph
