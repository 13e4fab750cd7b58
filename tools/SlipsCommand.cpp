// `zephyrion-cli slips`: the slip check of a slip file against winning outcomes given on the
// command line, written to "Dialogh.txt" in a folder of the caller's choice.
#include "CheckOptions.h"
#include "Command.h"
#include "Json.h"
#include "SlipCheck.h"
#include "SlipStore.h"

#include <cstdio>
#include <string>

namespace zeph {
namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "%s\nΧρήση: zephyrion-cli slips ΔΕΛΤΙΑ.axb --win ΚΩΔΙΚΟΣ:ΣΗΜΕΙΟ,... --out "
                 "ΦΑΚΕΛΟΣ [--json]\n",
                 problem.c_str());
    return ExitUsage;
}

} // namespace

int SlipsCommand(const Arguments& args) {
    std::string input;
    std::string folder;
    bool json = false;
    bool winGiven = false;
    // Every --win is parsed into this one matrix; a command line without any --win is refused
    // below.
    auto winning = std::make_unique<FlagMatrix>();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--win" && i + 1 < args.size()) {
            std::string error;
            if (!ParseWinning(args[++i], *winning, error)) {
                return Usage(error);
            }
            winGiven = true;
        } else if (arg == "--out" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (arg == "--json") {
            json = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage("Άγνωστη παράμετρος: " + arg);
        }
    }
    if (input.empty() || folder.empty() || !winGiven) {
        return Usage("Χρειάζονται το αρχείο των δελτίων, το --win και το --out");
    }

    SlipStore slips;
    const LoadReport report = slips.Load(input);
    if (!report.ok) {
        std::fprintf(stderr, "%s\n", report.message.c_str());
        return ExitFailed;
    }
    // folder is known to be non-empty here, so back() is valid; the separator is added only when
    // missing.
    if (folder.back() != '/') {
        folder += '/';
    }
    const std::string path = folder + SlipCheck::FileName;
    const SlipCheck::Result result = SlipCheck::Run(slips.Count(), slips.Slips(), *winning, path);
    // Any status other than Written fails the command with the check's message.
    if (result.status != SlipCheck::Status::Written) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return ExitFailed;
    }
    // Without --json the check's lines are printed one per line.
    if (!json) {
        for (const std::string& line : result.lines) {
            std::printf("%s\n", line.c_str());
        }
        return ExitOk;
    }
    JsonWriter out;
    out.beginObject()
        .value("file", path)
        .value("slips", slips.Count())
        .value("reported", static_cast<int>(result.lines.size()));
    out.beginArray("lines");
    for (const std::string& line : result.lines) {
        out.element(line);
    }
    out.endArray().endObject();
    std::printf("%s\n", out.text().c_str());
    return ExitOk;
}

} // namespace zeph
