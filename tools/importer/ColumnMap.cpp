/*
 * Finds, in a parsed results table, the columns that the importer reads. Fixed fields are looked
 * up by one or more accepted header names, ignoring case. Bookmaker odds are gathered as
 * exact-case "<prefix>H/D/A" triples in three passes: the preferred list, then any other complete
 * triple in header order, then closing odds. When neither a division nor a country column exists,
 * the championship is taken from the file path. Every missing required column goes into one Greek
 * error message.
 */
#include "ColumnMap.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>

namespace zeph {
namespace {

// Pre-match odds in order of preference: Bet365 first, then Pinnacle and the other single
// bookmakers, then the market averages and maxima (new and BetBrain layouts).
constexpr std::array<std::string_view, 10> PreferredOdds = {"B365", "PS",  "BW",   "IW",  "WH",
                                                            "VC",   "Avg", "BbAv", "Max", "BbMx"};
// Closing odds come last: they are known only at kick-off.
constexpr std::array<std::string_view, 8> ClosingOdds = {"B365C", "PSC", "BWC",  "IWC",
                                                         "WHC",   "VCC", "AvgC", "MaxC"};

// Names are tried in the given order and the first present column wins, so "HomeTeam" is chosen
// over "Home" when a file has both.
int FirstOf(const CsvTable& table, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        const int index = table.column(name);
        if (index >= 0) {
            return index;
        }
    }
    return -1;
}

// The exact-case column index of `name`, or -1.
int Exact(const std::vector<std::string>& header, const std::string& name) {
    // Unlike CsvTable::column, case matters here; if a name repeats, the first column wins.
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

// For prefix "B365" this looks up "B365H", "B365D" and "B365A"; if any of the three is absent
// there is no triple.
std::optional<ColumnMap::Odds> Triple(const std::vector<std::string>& header,
                                      std::string_view prefix) {
    const std::string base(prefix);
    ColumnMap::Odds odds{base, Exact(header, base + "H"), Exact(header, base + "D"),
                         Exact(header, base + "A")};
    if (odds.home < 0 || odds.draw < 0 || odds.away < 0) {
        return std::nullopt;
    }
    return odds;
}

// Keeps the header scan from adding a second copy of a bookmaker that the preferred pass already
// found.
bool Listed(const std::vector<ColumnMap::Odds>& odds, std::string_view name) {
    return std::any_of(odds.begin(), odds.end(),
                       [&](const ColumnMap::Odds& o) { return o.name == name; });
}

// The order of the returned list is the order in which a row's odds are tried, so pre-match odds
// always come before closing odds.
std::vector<ColumnMap::Odds> FindOdds(const std::vector<std::string>& header) {
    std::vector<ColumnMap::Odds> odds;
    for (std::string_view prefix : PreferredOdds) {
        if (auto triple = Triple(header, prefix)) {
            odds.push_back(*triple);
        }
    }
    // Any other bookmaker: a column "<name>H" with its "<name>D" and "<name>A" beside it.
    for (const std::string& column : header) {
        // A candidate needs at least one character before the trailing 'H'; a bare "H" is skipped.
        if (column.size() < 2 || column.back() != 'H') {
            continue;
        }
        const std::string_view prefix = std::string_view(column).substr(0, column.size() - 1);
        // Closing prefixes are skipped here so that they land only in the last pass, after every
        // pre-match bookmaker.
        const bool closing =
            std::find(ClosingOdds.begin(), ClosingOdds.end(), prefix) != ClosingOdds.end();
        if (closing || Listed(odds, prefix)) {
            continue;
        }
        if (auto triple = Triple(header, prefix)) {
            odds.push_back(*triple);
        }
    }
    for (std::string_view prefix : ClosingOdds) {
        if (auto triple = Triple(header, prefix)) {
            odds.push_back(*triple);
        }
    }
    return odds;
}

// "E0/2022-23.csv" or "E0.csv" names its championship.
const ChampionshipInfo* ChampionshipOfPath(const std::string& path) {
    // The file name is tried first ("E0.csv" gives "E0"). For "E0/2022-23.csv" the stem "2022-23"
    // is unknown, so the parent folder "E0" decides. The result is nullptr when neither is known.
    const std::filesystem::path p(path);
    if (const ChampionshipInfo* byName = Championships::Find(p.stem().string())) {
        return byName;
    }
    return Championships::Find(p.parent_path().filename().string());
}

} // namespace

std::optional<ColumnMap> ColumnMap::Find(const CsvTable& table, const std::string& path,
                                         std::string& error) {
    ColumnMap map;
    // Each lookup leaves -1 when no accepted name is in the header.
    map.division = FirstOf(table, {"Div"});
    map.country = FirstOf(table, {"Country"});
    map.season = FirstOf(table, {"Season"});
    map.date = FirstOf(table, {"Date"});
    map.time = FirstOf(table, {"Time"});
    map.homeTeam = FirstOf(table, {"HomeTeam", "Home", "HT"});
    map.awayTeam = FirstOf(table, {"AwayTeam", "Away", "AT"});
    map.homeGoals = FirstOf(table, {"FTHG", "HG"});
    map.awayGoals = FirstOf(table, {"FTAG", "AG"});
    map.homeHalfTime = FirstOf(table, {"HTHG"});
    map.awayHalfTime = FirstOf(table, {"HTAG"});
    map.odds = FindOdds(table.header());

    std::vector<std::string_view> missing;
    // Date and both team columns are always required; scores, time, season and half-time are
    // optional.
    if (map.date < 0) {
        missing.push_back("Date");
    }
    if (map.homeTeam < 0) {
        missing.push_back("HomeTeam");
    }
    if (map.awayTeam < 0) {
        missing.push_back("AwayTeam");
    }
    // A championship from the path is needed only when no column names one; it then applies to
    // every row.
    if (map.division < 0 && map.country < 0) {
        map.fileChampionship = ChampionshipOfPath(path);
        if (map.fileChampionship == nullptr) {
            missing.push_back("Div");
        }
    }
    // At least one complete odds triple must exist.
    if (map.odds.empty()) {
        missing.push_back("B365H/D/A (ή αποδόσεις άλλης εταιρείας)");
    }
    // The names are joined after the message, the first after a space and the rest after ", ". For
    // example, a missing Date and Div give "...: <message> Date, Div".
    if (!missing.empty()) {
        error = path + ": λείπουν οι στήλες";
        for (std::size_t i = 0; i < missing.size(); ++i) {
            error += (i == 0 ? " " : ", ");
            error += missing[i];
        }
        return std::nullopt;
    }
    return map;
}

} // namespace zeph
