#pragma once

#include "Championships.h"
#include "CsvTable.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

// Where the columns that the importer reads sit in one results file. Columns are found by
// their names, never by position: the files come in many layouts (with or without Time, with
// BetBrain or market-average odds, with a trailing empty column, "HomeTeam" or "Home", ...).
// A column that is not there is -1.
struct ColumnMap {
    // The home, draw and away odds of one bookmaker (or of a market average).
    struct Odds {
        std::string name; // the columns' common prefix: "B365", "PS", "Avg", ...
        int home = -1;
        int draw = -1;
        int away = -1;
    };

    int division = -1;
    int country = -1; // the extra-league files name the country instead of a division
    int season = -1;
    int date = -1;
    int time = -1;
    int homeTeam = -1;
    int awayTeam = -1;
    int homeGoals = -1;
    int awayGoals = -1;
    int homeHalfTime = -1;
    int awayHalfTime = -1;
    // Bookmakers in the order in which a row's odds are taken: the first one whose three odds
    // are all present wins.
    std::vector<Odds> odds;
    // The championship of the whole file, when no column names it (told by the file's folder
    // or name, e.g. "E0/2022-23.csv" or "E0.csv").
    const ChampionshipInfo* fileChampionship = nullptr;

    // Finds the columns of `table`, read from `path`. Returns nothing, with a Greek message in
    // `error`, when the date, the teams, the championship or every kind of odds is missing.
    static std::optional<ColumnMap> Find(const CsvTable& table, const std::string& path,
                                         std::string& error);
};

} // namespace zeph
