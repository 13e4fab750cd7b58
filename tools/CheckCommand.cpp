// `zephyrion-cli check`: "Διαλογή" of a system file's stored columns against winning outcomes
// given on the command line.
#include "CheckOptions.h"
#include "ColumnCheck.h"
#include "Command.h"
#include "Json.h"
#include "ResultList.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zeph {
namespace {

// Prints the problem and the synopsis to standard error and returns ExitUsage.
int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "%s\nΧρήση: zephyrion-cli check ΣΥΣΤΗΜΑ.plu --win ΚΩΔΙΚΟΣ:ΣΗΜΕΙΟ,... [--json]\n",
                 problem.c_str());
    return ExitUsage;
}

} // namespace

// The steps are: read the options, load the system, check its stored columns against the winning
// outcomes, then print the message and sorted lines, or one JSON object.
int CheckCommand(const Arguments& args) {
    std::string input;
    bool json = false;
    bool winGiven = false;
    // Each `--win` adds to this one matrix, so several lists can be given.
    auto winning = std::make_unique<FlagMatrix>();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A `--win` without a value falls through to the unknown-parameter case.
        if (arg == "--win" && i + 1 < args.size()) {
            std::string error;
            if (!ParseWinning(args[++i], *winning, error)) {
                return Usage(error);
            }
            winGiven = true;
        } else if (arg == "--json") {
            json = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage("Άγνωστη παράμετρος: " + arg);
        }
    }
    if (input.empty() || !winGiven) {
        return Usage("Χρειάζονται το αρχείο του συστήματος και το --win");
    }

    LoadedSystem system;
    std::string error;
    if (!system.Load(input, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ExitFailed;
    }
    // The check takes the stored columns, the selected matches and the winning flags.
    const ColumnCheck::Result result =
        ColumnCheck::Run(system.tables->ColumnStore(), system.tables->SelectedMatches(), *winning);
    // A check that did not run means the file has no stored columns.
    if (!result.ran) {
        std::fprintf(stderr, "Το σύστημα δεν έχει αποθηκευμένες στήλες.\n");
        return ExitFailed;
    }
    // The result list shows its lines sorted as text.
    std::vector<std::string> lines = result.lines;
    // The copy is sorted so that the text and the JSON show the lines in the same order.
    ResultList::Sort(lines);

    if (!json) {
        std::printf("%s\n", result.message.c_str());
        for (const std::string& line : lines) {
            std::printf("%s\n", line.c_str());
        }
        return ExitOk;
    }
    JsonWriter out;
    out.beginObject()
        .value("file", input)
        .value("column_count", system.tables->ColumnCount())
        .value("message", result.message)
        .value("return", result.totalReturn)
        .value("net", result.net);
    out.beginArray("tally");
    // The tally is indexed by entries minus one, then by hits; for example, 1 entry with 0 hits is
    // `tally[0][0]`. Only nonzero cells are written.
    for (int p = 1; p <= ColumnCheck::MaxEntries; ++p) {
        for (int h = 0; h < ColumnCheck::HitCounts; ++h) {
            const int n =
                result.tally[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(h)];
            if (n > 0) {
                out.beginObject()
                    .value("entries", p)
                    .value("hits", h)
                    .value("columns", n)
                    .endObject();
            }
        }
    }
    out.endArray();
    out.beginArray("lines");
    for (const std::string& line : lines) {
        out.element(line);
    }
    out.endArray().endObject();
    std::printf("%s\n", out.text().c_str());
    return ExitOk;
}

} // namespace zeph
