// `zephyrion-cli analytic`: the analytic check of a system file's stored columns, with what the
// window `AnalyticCheckWindow` shows at its end.
#include "AnalyticCheck.h"
#include "AnalyticTexts.h"
#include "CheckOptions.h"
#include "Command.h"
#include "Json.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace zeph {
namespace {

constexpr int ExitCancelled = 130; // as after Ctrl-C
// This is the upper bound for `--threads`.
constexpr int MaxThreads = 1024;

// Only the SIGINT handler writes this flag, and the progress observer reads it.
volatile std::sig_atomic_t g_interrupted = 0;

// The handler only sets the flag; the run stops at its next call to Continue.
extern "C" void OnAnalyticInterrupt(int) {
    g_interrupted = 1;
}

// Prints the problem and the synopsis to standard error and returns ExitUsage, so a caller can
// return it directly.
int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "%s\nΧρήση: zephyrion-cli analytic ΣΥΣΤΗΜΑ.plu --length L --matches N --hits K "
                 "[--threads N] [--json]\n",
                 problem.c_str());
    return ExitUsage;
}

// Progress on standard error when it is a terminal, and Ctrl-C as "Ακύρωση Διαλογής".
class TerminalProgress final : public AnalyticCheck::Observer {
  public:
    // Whether standard error is a terminal is checked once, at construction.
    explicit TerminalProgress(double sets)
        : m_sets(sets), m_terminal(::isatty(STDERR_FILENO) != 0) {}
    // A final newline ends the progress line, but only if one was drawn, so later output starts on
    // a fresh line.
    ~TerminalProgress() override {
        if (m_shown) {
            std::fputs("\n", stderr);
        }
    }

    // Returning false cancels the run once Ctrl-C has set the flag. Otherwise the line is redrawn
    // with \r at most every 250 ms, and only on a terminal. `m_last` starts at the clock's epoch,
    // so the first call normally draws.
    bool Continue(const AnalyticCheck::Progress& progress) override {
        if (g_interrupted != 0) {
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (m_terminal && now - m_last >= std::chrono::milliseconds(250)) {
            m_last = now;
            m_shown = true;
            std::fprintf(stderr, "\rΕχω μετρήσει %llu  Στήλες που χάνουν %llu  %s  ",
                         static_cast<unsigned long long>(progress.pairs),
                         static_cast<unsigned long long>(progress.lost),
                         AnalyticTexts::Percent(progress.lost, m_sets).c_str());
        }
        return true;
    }

  private:
    // This is the number of sets, used as the percentage's denominator.
    double m_sets;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace

// The steps are: read the options, check the request, load the system, run the check with progress
// and Ctrl-C handling, then print plain text or, with `--json`, one JSON object.
int AnalyticCommand(const Arguments& args) {
    std::string input;
    bool json = false;
    int threads = 0; // one per core
    // -1 marks an option not given. ParseWhole accepts nothing below 0, so -1 remains only when an
    // option is missing, which is checked below.
    AnalyticCheck::Request request{-1, -1, -1};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // `number` points at the field the option fills, so one branch parses all three options.
        int* number = arg == "--length"    ? &request.length
                      : arg == "--matches" ? &request.matches
                      : arg == "--hits"    ? &request.hits
                                           : nullptr;
        // An option given last without a value falls through. It starts with '-', so it ends as an
        // unknown parameter.
        if (number != nullptr && hasValue) {
            if (!ParseWhole(args[++i], 0, AnalyticCheck::MaxMatches, *number)) {
                return Usage("Το " + arg + " είναι αριθμός από 0 έως 666");
            }
        } else if (arg == "--threads" && hasValue) {
            if (!ParseWhole(args[++i], 1, MaxThreads, threads)) {
                return Usage("Το --threads είναι αριθμός από 1 έως " + std::to_string(MaxThreads));
            }
        } else if (arg == "--json") {
            json = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage("Άγνωστη παράμετρος: " + arg);
        }
    }
    if (input.empty() || request.length < 0 || request.matches < 0 || request.hits < 0) {
        return Usage(
            "Χρειάζονται το αρχείο του συστήματος, το --length, το --matches και το --hits");
    }
    // Options that read but do not make a valid request are a failure, not a usage error.
    if (!AnalyticCheck::Valid(request)) {
        std::fprintf(stderr, "%s\n", AnalyticTexts::TooFewMatches);
        return ExitFailed;
    }

    LoadedSystem system;
    std::string error;
    if (!system.Load(input, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ExitFailed;
    }
    const int columns = system.tables->ColumnCount();
    // The count text is built before the run, from the file's column count.
    const std::string toCount = AnalyticTexts::PairsToCount(request.matches, request.hits, columns);

    // The handler is installed only around the run, and afterwards SIGINT goes back to its default
    // action.
    std::signal(SIGINT, OnAnalyticInterrupt);
    AnalyticCheck::Result result;
    {
        // The progress object lives only in this block. Its destructor ends the progress line
        // before the result or the cancel message is printed.
        TerminalProgress progress(AnalyticTexts::Sets(request.matches, request.hits));
        result = AnalyticCheck::Run(system.tables->ColumnStore(), request, &progress, threads);
    }
    std::signal(SIGINT, SIG_DFL);
    // A cancelled run exits with 130 and prints nothing on standard output.
    if (!result.finished) {
        std::fprintf(stderr, "Ακυρώθηκε.\n");
        return ExitCancelled;
    }
    // The percentage is the lost columns over the sets.
    const std::string percent =
        AnalyticTexts::Percent(result.counts.lost, static_cast<double>(result.counts.sets));

    if (!json) {
        std::printf("Στήλες που θα μετρήσω: %s\n", toCount.c_str());
        std::printf("Εχω μετρήσει: %llu\n", static_cast<unsigned long long>(result.counts.pairs));
        std::printf("Στήλες που χάνουν: %llu\n",
                    static_cast<unsigned long long>(result.counts.lost));
        std::printf("Ποσοστό: %s\n", percent.c_str());
        // Prints one tab-separated line per hit count from 0 to HitCounts - 1: the count, then its
        // range text.
        for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
            std::printf("%d\t%s\n", h, AnalyticTexts::Range(result, h).c_str());
        }
        return ExitOk;
    }
    // The counters are written as 64-bit integers. Each entry of `ranges` carries the smallest and
    // largest values for one hit count, with the same text as the plain output.
    JsonWriter out;
    out.beginObject()
        .value("file", input)
        .value("column_count", columns)
        .value("length", request.length)
        .value("matches", request.matches)
        .value("hits", request.hits)
        .value("columns_to_count", toCount)
        .value("pairs", static_cast<std::int64_t>(result.counts.pairs))
        .value("sets", static_cast<std::int64_t>(result.counts.sets))
        .value("lost", static_cast<std::int64_t>(result.counts.lost))
        .value("percent", percent);
    out.beginArray("ranges");
    for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
        const auto i = static_cast<std::size_t>(h);
        out.beginObject()
            .value("hits", h)
            .value("smallest", result.smallest[i])
            .value("largest", result.largest[i])
            .value("text", AnalyticTexts::Range(result, h))
            .endObject();
    }
    out.endArray().endObject();
    std::printf("%s\n", out.text().c_str());
    return ExitOk;
}

} // namespace zeph
