// `zephyrion-cli team-stats`: fenomena's grid for an event (every team) or for one team.
#include "AllTeamsCount.h"
#include "Command.h"
#include "Cp1253.h"
#include "Events.h"
#include "FenomenaData.h"
#include "GridOutput.h"
#include "ProgramFolder.h"
#include "SingleTeamCount.h"
#include "TeamEventsSeries.h"
#include "TeamGrid.h"
#include "TeamList.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace zeph {
namespace {

// Printed to standard error on any parse failure and, after the error line, for an unknown event.
constexpr const char* Usage =
    "Χρήση: zephyrion-cli team-stats [--folder ΦΑΚΕΛΟΣ] (--event ΓΕΓΟΝΟΣ | --team ΟΜΑΔΑ) "
    "[--away] [--json]\n"
    "       zephyrion-cli team-stats --folder ΦΑΚΕΛΟΣ --team ΟΜΑΔΑ --chart\n"
    "  --chart  τα 37 γεγονότα της ομάδας εντός και εκτός έδρας, όπως το γράφημα (JSON)\n"
    "  ΓΕΓΟΝΟΣ: 1, X, 2, ημίχρονο/τελικό (1-1 … 2-2) ή σκορ (0-0 … 4-4);\n"
    "  τα 1-1, 1-2, 2-1, 2-2 είναι ημίχρονο/τελικό, ως σκορ γράφονται score:1-1.\n";

// Parse leaves exactly one of event and team set, and a non-empty folder.
struct Options {
    std::string folder;
    std::optional<std::string> event;
    std::optional<std::string> team;
    bool away = false;
    bool json = false;
    bool chart = false;
};

// Any argument not listed below rejects the whole command line. This includes a value flag with
// nothing after it, such as a trailing "--team", which falls to the else branch. A repeated flag
// keeps its last value.
std::optional<Options> Parse(const Arguments& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--folder" && hasValue) {
            options.folder = args[++i];
        } else if (arg == "--event" && hasValue) {
            options.event = args[++i];
        } else if (arg == "--team" && hasValue) {
            options.team = args[++i];
        } else if (arg == "--away") {
            options.away = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--chart") {
            options.chart = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.folder.empty()) {
        options.folder = ProgramFolder(); // the one the programs use
    }
    // Exactly one of --event and --team is required, and --chart needs --team. For example,
    // "--event 1 --team A" and an empty command line are both rejected.
    if (options.event.has_value() == options.team.has_value() || (options.chart && !options.team)) {
        return std::nullopt;
    }
    return options;
}

// An event of the selector by its text; "score:" picks the score of a text that also names a
// half-time/full-time pair, and the Greek capital chi stands for X.
int EventOf(std::string text) {
    // `first` is handed to FindEvent as its starting point; "score:" moves it to FirstScoreEvent
    // so that "score:1-1" is looked up from the score events on.
    int first = 0;
    if (text.starts_with("score:")) {
        // Six characters is the length of "score:".
        text.erase(0, 6);
        first = fenomena::FirstScoreEvent;
    }
    // The chi is compared as its byte sequence; on a match one 'X' replaces all of its bytes, and
    // i skips size()-1 of them because the loop adds the last one.
    const std::string_view chi = "Χ";
    std::string latin;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::string_view(text).substr(i, chi.size()) == chi) {
            latin += 'X';
            i += chi.size() - 1;
        } else {
            latin += text[i];
        }
    }
    // A negative result means the text names no event; TeamStatsCommand checks for it.
    return fenomena::FindEvent(latin, first);
}

// The chart's series as JSON: every event with the team's count at home and away.
void PrintSeries(const std::string& folder, const std::string& team,
                 const fenomena::TeamEventsSeries& series,
                 const std::vector<std::string>& warnings) {
    // Every kind other than Sign and HalfTime is written as "score". The output always covers both
    // home and away, so --away and --json have no effect on the chart.
    JsonWriter json;
    json.beginObject()
        .value("folder", folder)
        .value("team", team)
        .value("home_matches", series.homeMatches)
        .value("away_matches", series.awayMatches);
    json.beginArray("events");
    for (int event = 0; event < fenomena::EventCount; ++event) {
        const fenomena::EventKind kind = fenomena::KindOf(event);
        json.beginObject()
            .value("event", fenomena::EventText(event))
            .value("kind", kind == fenomena::EventKind::Sign
                               ? "sign"
                               : (kind == fenomena::EventKind::HalfTime ? "half_time" : "score"))
            .value("home", series.home[static_cast<std::size_t>(event)])
            .value("away", series.away[static_cast<std::size_t>(event)])
            .endObject();
    }
    json.endArray();
    WriteWarnings(json, warnings);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
}

} // namespace

// Flow: parse, then resolve the event, then find the database folder, then load the data and build
// the team list, then count either one team or every team. The result is a chart, tab-separated
// rows, or JSON.
int TeamStatsCommand(const Arguments& args) {
    const auto options = Parse(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }
    // The event stays -1 in the single-team view, where it is never used.
    int event = -1;
    if (options->event) {
        event = EventOf(*options->event);
        if (event < 0) {
            std::fprintf(stderr, "Άγνωστο γεγονός: %s\n%s", options->event->c_str(), Usage);
            return ExitUsage;
        }
    }
    const std::string folder = DatabaseFolder(options->folder);
    // An empty folder fails here without a message of its own.
    if (folder.empty()) {
        return ExitFailed;
    }
    auto data = std::make_unique<fenomena::FenomenaData>();
    // Load problems come back as warnings and do not stop the command; they are printed with the
    // output.
    std::vector<std::string> warnings = data->Load(folder);
    fenomena::TeamList teams;
    teams.Build(data->Index());
    if (teams.Overflowed()) {
        warnings.push_back(teams.OverflowMessage());
    }
    const bool homeSide = !options->away;

    fenomena::TeamGrid grid;
    if (options->team) {
        // The name is converted with ToCp1253 before the lookup. A name not in the list is a
        // failure, not a usage error.
        const int team = teams.IndexOf(ToCp1253(*options->team));
        if (team < 0) {
            std::fprintf(stderr, "Η ομάδα %s δεν είναι στη λίστα των ομάδων (γηπεδούχοι).\n",
                         options->team->c_str());
            return ExitFailed;
        }
        if (options->chart) {
            PrintSeries(folder, *options->team,
                        fenomena::ComputeTeamEventsSeries(data->Index(), data->ResultBound(),
                                                          teams.Raw(team)),
                        warnings);
            return ExitOk;
        }
        grid = fenomena::TeamGrid::SingleTeam(fenomena::CountSingleTeam(
            data->Index(), data->ResultBound(), teams.Raw(team), homeSide));
    } else {
        grid = fenomena::TeamGrid::AllTeams(
            fenomena::CountAllTeams(data->Index(), data->ResultBound(), teams, event, homeSide),
            teams);
    }
    // The rows are collected once so that the text and JSON outputs share them.
    std::vector<GridRow> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        rows.push_back(grid.Row(row));
    }
    // In text mode the warnings go to standard error before the tab-separated rows go to standard
    // output.
    if (!options->json) {
        for (const std::string& warning : warnings) {
            std::fprintf(stderr, "%s\n", warning.c_str());
        }
        PrintTabSeparated(rows);
        return ExitOk;
    }
    JsonWriter json;
    json.beginObject().value("folder", folder);
    if (options->team) {
        json.value("view", "single-team").value("team", *options->team);
    } else {
        json.value("view", "all-teams").value("event", fenomena::EventText(event));
        // The raw index is written next to its text.
        json.value("event_index", event);
    }
    json.value("side", homeSide ? "home" : "away").value("team_count", teams.size());
    WriteRows(json, "rows", rows);
    WriteWarnings(json, warnings);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

} // namespace zeph
