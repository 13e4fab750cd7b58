// Championship statistics files (".stt"): the reader, then the standings of every view sorted by
// every column, as the main program and bathmoi compute them.
#include "Date.h"
#include "FuzzHarness.h"
#include "StandingsTable.h"
#include "StatsFile.h"
#include "TeamTotals.h"

#include <limits>

// The seeds are a small file with a NaN date and 255 goals, a copy with one length byte altered, a
// file over the match limit, a 200-byte prefix, and a single byte.
std::vector<std::string> FuzzSeeds() {
    zeph::StatsFile small;
    for (const char* team : {"A", "B", "C"}) {
        small.AddTeam(team);
    }
    small.AddMatch(zeph::EncodeDate(2023, 3, 1), "A", "B", 2, 1);
    small.AddMatch(std::numeric_limits<double>::quiet_NaN(), "B", "C", 0, 0);
    small.AddMatch(zeph::EncodeDate(2023, 3, 9), "C", "A", 255, 255);
    std::string damaged = small.bytes();
    damaged[5 + 8] = static_cast<char>(200); // a name length beyond its field
    zeph::StatsFile many;
    many.AddTeam("A");
    // The loop adds ten matches beyond MainProgramMatches, the limit Parse is given below.
    for (int i = 0; i < zeph::StatsFile::MainProgramMatches + 10; ++i) {
        // `i` serves as the date and, cast to uint8_t, as the home score, so scores past 255 wrap.
        many.AddMatch(i, "A", "A", static_cast<std::uint8_t>(i), 1);
    }
    return {small.bytes(), damaged, many.bytes(), small.bytes().substr(0, 200), "\x33"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::StatsFile stats;
    // The limit passed is the main program's match count, and the name is used only for messages.
    stats.Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                zeph::StatsFile::MainProgramMatches, "fuzz.stt");
    zeph::StandingsSettings settings;
    // The cutoff of 5 March lies between the seed's matches of 1 and 9 March, so one is counted
    // and one is left out.
    settings.cutoffDate = zeph::EncodeDate(2023, 3, 5);
    // Totals are computed for the last game, the last three games and all games.
    for (const int limit : {1, 3, zeph::StandingsSettings::AllGames}) {
        settings.lastGamesLimit = limit;
        const auto totals = zeph::TeamTotals::Compute(stats, settings);
        for (const auto view :
             {zeph::StandingsView::All, zeph::StandingsView::Home, zeph::StandingsView::Away}) {
            zeph::StandingsTable table;
            table.Fill(stats, totals, view);
            // Every column is sorted in turn on the same table, so each sort starts from the order
            // left by the previous one.
            for (int column = 0; column < zeph::StandingsTable::Columns; ++column) {
                table.Sort(column);
            }
            // Row(0) is read only when the table has rows.
            if (table.RowCount() > 0) {
                (void)table.TeamValue(table.Row(0).team);
            }
        }
    }
    return 0;
}
