// `zephyrion-cli import`: a complete program folder from football results files.
#include "Command.h"
#include "CouponCalendar.h"
#include "Date.h"
#include "Importer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zeph {
namespace {

constexpr const char* Usage =
    "Χρήση: zephyrion-cli import --out ΦΑΚΕΛΟΣ [--coupon ηη/μμ/εεεε] [--force] CSV...\n"
    "  CSV: αρχεία αποτελεσμάτων ή φάκελοι με αρχεία .csv\n";

// At most this many importer messages reach standard error; with 55 messages, 40 are printed and
// then one line counting the other 15.
constexpr std::size_t ShownMessages = 40;

// The files named on the command line; a folder stands for every .csv file under it, in name
// order.
std::vector<std::string> Expand(const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    for (const std::string& input : inputs) {
        std::error_code ec;
        // With an error code the check never throws, so a missing or unreadable path is passed on
        // as a file and the importer reports it.
        if (!fs::is_directory(input, ec)) {
            files.push_back(input);
            continue;
        }
        std::vector<std::string> found;
        // Each folder's .csv files are sorted among themselves, while folders and files keep the
        // order given on the command line.
        for (const auto& entry : fs::recursive_directory_iterator(input, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".csv") {
                found.push_back(entry.path().string());
            }
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

void PrintMessages(const ImportReport& report) {
    const auto& messages = report.messages;
    for (std::size_t i = 0; i < messages.size() && i < ShownMessages; ++i) {
        std::fprintf(stderr, "%s\n", messages[i].c_str());
    }
    if (messages.size() > ShownMessages) {
        std::fprintf(stderr, "... και άλλα %zu μηνύματα.\n", messages.size() - ShownMessages);
    }
}

} // namespace

int ImportCommand(const Arguments& args) {
    Importer::Options options;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --out and --coupon take a value only when one follows; given last they fall to the
        // unknown-option branch below.
        if (arg == "--out" && i + 1 < args.size()) {
            options.outputFolder = args[++i];
        } else if (arg == "--coupon" && i + 1 < args.size()) {
            const auto day = ParseDate(args[++i]);
            if (!day) {
                std::fprintf(stderr, "Άκυρη ημερομηνία κουπονιού: %s\n%s", args[i].c_str(), Usage);
                return ExitUsage;
            }
            options.couponDay = *day;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "Άγνωστη παράμετρος: %s\n%s", arg.c_str(), Usage);
            return ExitUsage;
        } else {
            inputs.push_back(arg);
        }
    }
    // Both an output folder and at least one input are required.
    if (options.outputFolder.empty() || inputs.empty()) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }

    Importer importer(options);
    // Reading stops at the first file that fails, printing the messages gathered so far.
    for (const std::string& file : Expand(inputs)) {
        if (!importer.ReadFile(file)) {
            PrintMessages(importer.report());
            return ExitFailed;
        }
    }
    // Write runs only after Build succeeds; the messages are printed whether or not both did.
    const bool ok = importer.Build() && importer.Write();
    PrintMessages(importer.report());
    if (!ok) {
        return ExitFailed;
    }
    const ImportReport& report = importer.report();
    std::fputs(report.Summary().c_str(), stdout);
    // The coupon week is shown as its first day and the day six after it.
    const double start = CouponCalendar::WeekStart(importer.couponStart());
    std::printf("Κουπόνι: εβδομάδα %s - %s\nΑρχεία στο %s: %zu\n", DateText(start).c_str(),
                DateText(start + 6).c_str(), options.outputFolder.c_str(), report.written.size());
    return ExitOk;
}

} // namespace zeph
