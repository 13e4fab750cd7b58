// `zephyrion-cli outcome-stats`: Marovia's grid for a championship and a sign.
#include "Command.h"
#include "ComputeStatistics.h"
#include "GridOutput.h"
#include "MaroviaData.h"
#include "OddsBands.h"
#include "ProgramFolder.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace zeph {
namespace {

constexpr const char* Usage =
    "Χρήση: zephyrion-cli outcome-stats [--folder ΦΑΚΕΛΟΣ] [--championship ΚΩΔΙΚΟΣ] "
    "[--sign 1|X|2] [--json | --chart]\n"
    "  --chart  οι ομάδες αποδόσεων του γραφήματος (JSON): πόσο συχνά ήρθε το σημείο και πόσο\n"
    "           το υπόσχονταν οι αποδόσεις χωρίς το περιθώριο\n";

// "1", "X" (Latin or Greek) and "2" as 0, 1, 2.
std::optional<int> SignIndex(const std::string& text) {
    if (text == "1") {
        return 0;
    }
    if (text == "X" || text == "x" || text == "Χ") {
        return 1;
    }
    if (text == "2") {
        return 2;
    }
    return std::nullopt;
}

// The parsed command line; sign holds 0, 1 or 2 as SignIndex returns them and defaults to the "1"
// sign.
struct Options {
    std::string folder;
    std::optional<std::string> championship;
    int sign = 0;
    bool json = false;
    bool chart = false;
};

std::optional<Options> Parse(const Arguments& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value-taking option given last is not matched and falls to the final branch, which
        // rejects the whole command line like any unknown word.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--folder" && hasValue) {
            options.folder = args[++i];
        } else if (arg == "--championship" && hasValue) {
            options.championship = args[++i];
        } else if (arg == "--sign" && hasValue) {
            const auto sign = SignIndex(args[++i]);
            if (!sign) {
                return std::nullopt;
            }
            options.sign = *sign;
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
    return options;
}

// The selector item of a championship code: the first list entry with that code.
std::optional<int> ItemOf(const ChampionshipList& list, const std::string& key) {
    const auto& entries = list.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == key) {
            // Items count from 1, since item 0 is what the command uses when no championship is
            // asked for; a code found at entries[2] gives item 3.
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

const char* VerdictName(marovia::BandVerdict verdict) {
    switch (verdict) {
    case marovia::BandVerdict::More:
        return "more";
    case marovia::BandVerdict::Less:
        return "less";
    case marovia::BandVerdict::WithinChance:
        break;
    }
    // WithinChance, and any value not listed above, are named "within_chance".
    return "within_chance";
}

// The chart's bands as JSON: each band's odds, matches, how often the sign came and the share
// its odds promised without the margin.
void PrintBands(const std::string& folder, const marovia::MaroviaData& data, int item,
                const marovia::OddsBandChart& chart, const std::vector<std::string>& warnings) {
    // chart.sign is used as an index into these three texts.
    const char* signs[] = {"1", "X", "2"};
    JsonWriter json;
    json.beginObject()
        .value("folder", folder)
        .value("championship", marovia::SelectionCode(data.Championships(), item))
        .value("selector_item", data.SelectorItems()[static_cast<std::size_t>(item)])
        .value("sign", signs[chart.sign])
        .value("counted", chart.counted)
        .value("minimum_band_matches", chart.minimumMatches)
        .value("banded_matches", chart.bandedMatches)
        .value("unpriced_matches", chart.unpricedMatches);
    json.beginArray("bands");
    for (const marovia::OddsBand& band : chart.bands) {
        json.beginObject()
            .value("low", band.low)
            .value("high", band.high)
            .value("values", band.values)
            .value("matches", band.matches)
            .value("came", band.came)
            .value("observed_share", band.observedShare)
            .value("priced_matches", band.pricedMatches)
            .value("implied_share", band.impliedShare)
            .value("verdict", VerdictName(marovia::VerdictOf(band)))
            .endObject();
    }
    json.endArray();
    WriteWarnings(json, warnings);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
}

} // namespace

int OutcomeStatsCommand(const Arguments& args) {
    const auto options = Parse(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }
    // DatabaseFolder has already printed why the folder is refused, so only the exit code is left
    // to return.
    const std::string folder = DatabaseFolder(options->folder);
    if (folder.empty()) {
        return ExitFailed;
    }
    auto data = std::make_unique<marovia::MaroviaData>();
    // Load problems come back as warnings and do not stop the command; they are reported with
    // whichever output is chosen.
    const std::vector<std::string> warnings = data->Load(folder);

    // Item 0 stays when no --championship is given.
    int item = 0;
    if (options->championship) {
        const auto found = ItemOf(data->Championships(), *options->championship);
        if (!found) {
            std::fprintf(stderr, "Δεν υπάρχει πρωτάθλημα με κωδικό %s στο %s\n",
                         options->championship->c_str(), ChampionshipList::FileName);
            return ExitUsage;
        }
        item = *found;
    }
    // The chart is checked first, so with both --chart and --json the bands are printed.
    if (options->chart) {
        // The same records, result bound, list, item, sign and order feed both the band chart here
        // and the grid below.
        PrintBands(folder, *data, item,
                   marovia::ComputeOddsBands(data->records(), data->ResultBound(),
                                             data->Championships(), item, options->sign,
                                             &data->Order()),
                   warnings);
        return ExitOk;
    }
    const marovia::StatisticsGrid grid =
        marovia::ComputeStatistics(data->records(), data->ResultBound(), data->Championships(),
                                   item, options->sign, &data->Order());

    std::vector<GridRow> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
        rows.push_back(grid.Row(row));
    }
    // In text mode standard output carries only the grid; warnings and the status of an uncounted
    // grid go to standard error.
    if (!options->json) {
        for (const std::string& warning : warnings) {
            std::fprintf(stderr, "%s\n", warning.c_str());
        }
        if (!grid.Counted()) {
            std::fprintf(stderr, "%s\n", grid.Status().c_str());
        }
        PrintTabSeparated(rows);
        return ExitOk;
    }
    const char* signs[] = {"1", "X", "2"};
    JsonWriter json;
    json.beginObject()
        .value("folder", folder)
        .value("championship", marovia::SelectionCode(data->Championships(), item))
        .value("selector_item", data->SelectorItems()[static_cast<std::size_t>(item)])
        .value("sign", signs[options->sign])
        .value("counted", grid.Counted())
        .value("total", grid.Total())
        .value("status", grid.Status());
    // The first grid row holds the column captions and the rest are data rows, written under
    // "rows".
    json.beginArray("columns");
    for (const std::string& caption : rows.front()) {
        json.element(caption);
    }
    json.endArray();
    WriteRows(json, "rows", std::vector<GridRow>(rows.begin() + 1, rows.end()));
    WriteWarnings(json, warnings);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

} // namespace zeph
