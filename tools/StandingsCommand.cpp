// `zephyrion-cli standings`: the standings of a statistics file as the standings grid shows
// them.
#include "ChampionshipStandings.h"
#include "Command.h"
#include "Date.h"
#include "FileIo.h"
#include "GridOutput.h"
#include "PointsProgress.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

namespace zeph {
namespace {

constexpr const char* Usage =
    "Χρήση: zephyrion-cli standings ΑΡΧΕΙΟ.stt [--cutoff ηη/μμ/εεεε] [--last N] "
    "[--view all|home|away] [--sort Σ] [--json | --progress]\n"
    "  --cutoff  μετρούν οι αγώνες πριν από αυτή την ημέρα (σήμερα αν λείπει)\n"
    "  --last    οι N τελευταίοι αγώνες κάθε ομάδας (όλοι αν λείπει)\n"
    "  --sort    η στήλη 2..8 του πίνακα που πατιέται μετά την ταξινόμηση κατά βαθμούς\n"
    "  --progress  οι βαθμοί κάθε ομάδας αγώνα με αγώνα, όπως το γράφημα (JSON)\n";

// Parsed command line; cutoff is a day number as ParseDate returns, set by Parse to today's cutoff
// before the options are read.
struct Options {
    std::string file;
    double cutoff = 0.0;
    int last = StandingsSettings::AllGames;
    StandingsView view = StandingsView::All;
    std::optional<int> sort; // the header clicked after the points sort
    bool json = false;
    bool progress = false;
};

// Accepts only text that is wholly a decimal integer within [low, high]: "12x" fails the end
// check, "+3" is refused by from_chars, and "0" for --last fails the low bound of 1.
std::optional<int> Number(const std::string& text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<Options> Parse(const Arguments& args) {
    Options options;
    // The default cutoff is computed from today first, so a later --cutoff overrides it.
    options.cutoff = StandingsSettings::CutoffDate(NowAsDate());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--cutoff" && hasValue) {
            const auto day = ParseDate(args[++i]);
            if (!day) {
                return std::nullopt;
            }
            options.cutoff = *day;
        } else if (arg == "--last" && hasValue) {
            const auto last = Number(args[++i], 1, StandingsSettings::AllGames);
            if (!last) {
                return std::nullopt;
            }
            options.last = *last;
        } else if (arg == "--view" && hasValue) {
            const std::string& view = args[++i];
            if (view == "all") {
                options.view = StandingsView::All;
            } else if (view == "home") {
                options.view = StandingsView::Home;
            } else if (view == "away") {
                options.view = StandingsView::Away;
            } else {
                return std::nullopt;
            }
        } else if (arg == "--sort" && hasValue) {
            // Only the figure columns from Points to GoalsAgainst can be clicked.
            const auto column =
                Number(args[++i], StandingsTable::Points, StandingsTable::GoalsAgainst);
            if (!column) {
                return std::nullopt;
            }
            options.sort = column;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--progress") {
            options.progress = true;
        } else if (!arg.starts_with("--") && options.file.empty()) {
            options.file = arg;
        } else {
            return std::nullopt;
        }
    }
    // The statistics file is the one required argument.
    if (options.file.empty()) {
        return std::nullopt;
    }
    return options;
}

// All, and any value not listed above, are named "all".
const char* ViewName(StandingsView view) {
    switch (view) {
    case StandingsView::Home:
        return "home";
    case StandingsView::Away:
        return "away";
    case StandingsView::All:
        break;
    }
    return "all";
}

} // namespace

int StandingsCommand(const Arguments& args) {
    const auto options = Parse(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }
    // A missing file is reported by name before any loading starts.
    if (!FileExists(options->file)) {
        std::fprintf(stderr, "Δεν μπορώ να βρώ το αρχείο %s\n", options->file.c_str());
        return ExitFailed;
    }
    // Loaded in the all-games view sorted by points, then the view and the header click.
    auto standings = std::make_unique<ChampionshipStandings>(StatsFile::MainProgramMatches);
    // The cutoff and game limit go into the settings before Load; Refresh then applies the view
    // and Sort the optional click, in that order.
    standings->Settings().cutoffDate = options->cutoff;
    standings->Settings().lastGamesLimit = options->last;
    const StatsFile::ReadReport report = standings->Load(options->file);
    if (!report.ok) {
        std::fprintf(stderr, "%s\n", report.message.c_str());
        return ExitFailed;
    }
    standings->Refresh(options->view);
    if (options->sort) {
        standings->Sort(*options->sort);
    }
    const StandingsTable& table = standings->Table();
    std::vector<std::string> warnings;
    // A load that succeeded with a message passes it on as a warning.
    if (!report.message.empty()) {
        warnings.push_back(report.message);
    }

    if (options->progress) {
        // The teams in the table's order, each with its points after every counted game.
        const std::vector<TeamProgress> progress =
            ComputePointsProgress(standings->Stats(), standings->Settings(), options->view);
        JsonWriter json;
        json.beginObject()
            .value("file", options->file)
            .value("cutoff", DateText(options->cutoff))
            .value("last", options->last)
            .value("view", ViewName(options->view));
        json.beginArray("teams");
        // Progress entries are matched to table rows by team name, so teams come out in the
        // table's order. The written flags let each entry be used once, so two rows with the same
        // name take two different entries in turn; entries matching no row are left out.
        std::vector<bool> written(progress.size(), false);
        for (int row = 0; row < table.RowCount(); ++row) {
            for (std::size_t t = 0; t < progress.size(); ++t) {
                if (written[t] || progress[t].name != table.Row(row).team) {
                    continue;
                }
                written[t] = true;
                json.beginObject()
                    .value("team", progress[t].name)
                    .value("points", progress[t].Points());
                json.beginArray("steps");
                for (const PointsStep& step : progress[t].steps) {
                    json.beginObject()
                        .value("date", DateText(step.date))
                        .value("points", step.points)
                        .endObject();
                }
                json.endArray().endObject();
                // Once a row's entry is written, the search moves on to the next row.
                break;
            }
        }
        json.endArray();
        WriteWarnings(json, warnings);
        json.endObject();
        std::fputs(json.text().c_str(), stdout);
        return ExitOk;
    }
    if (!options->json) {
        for (const std::string& warning : warnings) {
            std::fprintf(stderr, "%s\n", warning.c_str());
        }
        // A header row of nine captions comes before the data rows, whose cells are read column by
        // column up to StandingsTable::Columns.
        std::vector<GridRow> rows = {{"Α/Α", "Ομάδα", "Β", "Σ", "N", "I", "H", "Υπέρ", "Κατά"}};
        for (int row = 0; row < table.RowCount(); ++row) {
            GridRow cells;
            for (int col = 0; col < StandingsTable::Columns; ++col) {
                cells.push_back(table.Cell(row, col));
            }
            rows.push_back(std::move(cells));
        }
        PrintTabSeparated(rows);
        return ExitOk;
    }
    JsonWriter json;
    json.beginObject()
        .value("file", options->file)
        .value("cutoff", DateText(options->cutoff))
        .value("last", options->last)
        .value("view", ViewName(options->view))
        .value("sort", options->sort.value_or(StandingsTable::Points))
        .value("team_count", standings->TeamCount())
        .value("match_count", standings->MatchCount());
    json.beginArray("rows");
    for (int row = 0; row < table.RowCount(); ++row) {
        const StandingsRow& r = table.Row(row);
        json.beginObject()
            .value("pos", r.position)
            .value("team", r.team)
            .value("points", r.Figure(StandingsTable::Points))
            .value("games", r.Figure(StandingsTable::Games))
            .value("wins", r.Figure(StandingsTable::Wins))
            .value("draws", r.Figure(StandingsTable::Draws))
            .value("losses", r.Figure(StandingsTable::Losses))
            .value("goals_for", r.Figure(StandingsTable::GoalsFor))
            .value("goals_against", r.Figure(StandingsTable::GoalsAgainst))
            .endObject();
    }
    json.endArray();
    WriteWarnings(json, warnings);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

} // namespace zeph
