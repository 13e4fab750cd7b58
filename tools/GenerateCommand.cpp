// `zephyrion-cli generate`: "Επεξεργασία" on the state that a system file carries, with the
// main-window values that the file does not carry given as options.
#include "Command.h"
#include "FullSystemSize.h"
#include "GeneratorTexts.h"
#include "Json.h"
#include "NumberFormat.h"
#include "OutcomeLists.h"
#include "SystemFile.h"
#include "SystemGenerator.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace zeph {
namespace {

// The same exit code as the analytic command.
constexpr int ExitCancelled = 130; // as after Ctrl-C
constexpr int MaxThreads = 1024;

// The SIGINT handler sets this; the observer turns it into a cancel request.
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
    g_interrupted = 1;
}

// `groups` holds group indices 0..Groups-1, and the bounds are limited to ±1000000 when read.
struct SuperGroupOption {
    std::vector<int> groups;
    int lower = 0;
    int upper = 0;
};

// The odds bounds, `every` and `window` stay as text, because the limits take them through their
// text setters. A similarity of 0 means it was not given.
struct Options {
    std::string input;
    std::string output;
    std::string lowerOdds;
    std::string upperOdds;
    bool odds = false;
    std::string every;
    int similarity = 0;
    std::string window = "1";
    bool consecutive = false;
    std::vector<SuperGroupOption> superGroups;
    int threads = 0; // 0: one per core
};

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "%s\nΧρήση: zephyrion-cli generate ΣΥΣΤΗΜΑ.plu -o ΕΞΟΔΟΣ.plu [--odds ΑΠΟ:ΕΩΣ] "
                 "[--every N] [--similarity L --window W] [--consecutive] "
                 "[--supergroup Ο,Ο,...:ΑΠΟ:ΕΩΣ]... [--threads N]\n",
                 problem.c_str());
    return ExitUsage;
}

// The result always has at least one part. An empty text gives one empty part, and "1,2:3:4" split
// at ':' gives "1,2", "3" and "4".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Only digits and '-' pass, and at most nine characters keep stoi within int's range. A text stoi
// cannot read, such as a lone "-", is refused through its exception.
bool WholeNumber(const std::string& text, int lo, int hi, int& value) {
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) {
            return c == '-' || (c >= '0' && c <= '9');
        })) {
        return false;
    }
    try {
        value = std::stoi(text);
    } catch (...) {
        return false;
    }
    return value >= lo && value <= hi;
}

// "1,5" or "1.5": the window's edits take a comma.
std::string DecimalComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The text is read as a group list, a lower bound and an upper bound. An empty group list splits
// into one empty part, which WholeNumber refuses.
bool ParseSuperGroup(const std::string& text, SuperGroupOption& option) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 3 || !WholeNumber(parts[1], -1000000, 1000000, option.lower) ||
        !WholeNumber(parts[2], -1000000, 1000000, option.upper)) {
        return false;
    }
    for (const std::string& group : Split(parts[0], ',')) {
        int g = 0;
        if (!WholeNumber(group, 0, SuperGroupTable::Groups - 1, g)) {
            return false;
        }
        option.groups.push_back(g);
    }
    return true;
}

// Reads the options; an empty text when they are sound, else what is wrong.
std::string ParseOptions(const Arguments& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // `value` moves `i` past the option's value, and is called only after `hasValue` has been
        // checked.
        const auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "-o" && hasValue) {
            options.output = value();
        } else if (arg == "--odds" && hasValue) {
            // "--odds 1.5:3" gives the bounds "1.5" and "3", stored as "1,5" and "3", and turns
            // the odds range on.
            const std::vector<std::string> bounds = Split(value(), ':');
            if (bounds.size() != 2) {
                return "Τα όρια απόδοσης δίνονται ως ΑΠΟ:ΕΩΣ";
            }
            options.odds = true;
            options.lowerOdds = DecimalComma(bounds[0]);
            options.upperOdds = DecimalComma(bounds[1]);
        } else if (arg == "--every" && hasValue) {
            options.every = value();
        } else if (arg == "--similarity" && hasValue) {
            if (!WholeNumber(value(), 2, 9, options.similarity)) {
                return "Η ομοιότητα είναι αριθμός από 2 έως 9";
            }
        } else if (arg == "--window" && hasValue) {
            options.window = value();
        } else if (arg == "--threads" && hasValue) {
            if (!WholeNumber(value(), 1, MaxThreads, options.threads)) {
                return "Το --threads είναι αριθμός από 1 έως " + std::to_string(MaxThreads);
            }
        } else if (arg == "--consecutive") {
            options.consecutive = true;
        } else if (arg == "--supergroup" && hasValue) {
            SuperGroupOption option;
            if (!ParseSuperGroup(value(), option)) {
                return "Ο υπερόμιλος δίνεται ως Ο,Ο,...:ΑΠΟ:ΕΩΣ με ομίλους 0 έως 6";
            }
            // The count is checked before adding, so at most SuperGroups options are kept and one
            // more is refused.
            if (options.superGroups.size() == SuperGroupTable::SuperGroups) {
                return "Το πολύ 5 υπερόμιλοι";
            }
            options.superGroups.push_back(option);
        } else if (!arg.empty() && arg[0] != '-' && options.input.empty()) {
            options.input = arg;
        } else {
            return "Άγνωστη παράμετρος: " + arg;
        }
    }
    if (options.input.empty() || options.output.empty()) {
        return "Χρειάζονται το αρχείο του συστήματος και το -o";
    }
    return {};
}

// Progress on standard error when it is a terminal, and Ctrl-C as "Ακύρωση".
class TerminalProgress final : public GeneratorObserver {
  public:
    // `fullSize` is the full system size the progress share is measured against.
    TerminalProgress(SharedTables& tables, double fullSize)
        : m_tables(tables), m_fullSize(fullSize), m_terminal(::isatty(STDERR_FILENO) != 0) {}

    ~TerminalProgress() override {
        if (m_shown) {
            std::fputs("\n", stderr);
        }
    }

    // Cancelling goes through the tables, which the generator watches; nothing here returns a stop
    // signal.
    void AtProgressPoint() override {
        if (g_interrupted != 0) {
            m_tables.RequestCancel();
        }
    }

    // The share is the full count over the full size, capped at 1 and 0 when the size is not
    // positive; for example, 250 of 1000 shows 25.0 %. Redrawing is limited to every 250 ms.
    void ShowProgress(const SystemCounters& counters) override {
        const auto now = std::chrono::steady_clock::now();
        if (!m_terminal || now - m_last < std::chrono::milliseconds(250)) {
            return;
        }
        m_last = now;
        m_shown = true;
        const double full = static_cast<double>(counters.FullCount().value());
        const double share = m_fullSize > 0 ? std::min(full / m_fullSize, 1.0) : 0.0;
        std::fprintf(stderr, "\rΠλήρες %s  Δεκτές %s  %s %%  ",
                     GeneratorTexts::Counter(counters.FullCount().value()).c_str(),
                     GeneratorTexts::Counter(counters.AcceptedCount().value()).c_str(),
                     FormatFloat("0.0", share * 100).c_str());
    }

  private:
    SharedTables& m_tables;
    double m_fullSize;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace

// The steps are: read the options, load the system into fresh tables, set the window values,
// rebuild the outcome lists, run the generator with cancellation, then write the output file and
// print a JSON summary.
int GenerateCommand(const Arguments& args) {
    Options options;
    if (const std::string problem = ParseOptions(args, options); !problem.empty()) {
        return Usage(problem);
    }

    auto tables = std::make_unique<SharedTables>();
    auto coupon = std::make_unique<CouponTables>();
    auto database = std::make_unique<MatchDatabase>();
    SystemLimits limits;
    SystemParts parts{*tables, *coupon, limits, *database};
    auto image = std::make_unique<SystemImage>();
    const LoadReport report = SystemFile::Load(options.input, *image, parts);
    if (!report.ok) {
        std::fprintf(stderr, "%s\n", report.message.c_str());
        return ExitFailed;
    }
    // The image is not used after the load, so it is freed before the run.
    image.reset();

    // The main-window values: sizes and N from the file unless given, the rest from options.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        // Copies the file's flag for each size 1..Sizes into its box.
        limits.SetSizeBox(size, limits.SizeFlag(size));
    }
    // Without `--every`, the value from the file stays.
    if (!options.every.empty()) {
        limits.SetKeepEveryText(options.every);
    }
    // These are set even without `--odds`, which turns the range off and leaves both texts empty.
    limits.SetOddsRange(options.odds);
    limits.SetLowerOddsText(options.lowerOdds);
    limits.SetUpperOddsText(options.upperOdds);
    limits.SetConsecutiveCodes(options.consecutive);
    // A similarity L becomes choice 10 - L, so 2 gives 8 and 9 gives 1; no similarity gives 0.
    limits.SetSimilarityChoice(options.similarity > 0 ? 10 - options.similarity : 0);
    limits.SetSimilarityWindowText(options.window);
    SuperGroupTable& superGroups = tables->SuperGroupTable();
    // The file's supergroups are dropped; only those given as options are set.
    superGroups.clear();
    for (std::size_t s = 0; s < options.superGroups.size(); ++s) {
        const int index = static_cast<int>(s);
        for (int g : options.superGroups[s].groups) {
            superGroups.SetMember(index, g);
        }
        superGroups.SetLower(index, options.superGroups[s].lower);
        superGroups.SetUpper(index, options.superGroups[s].upper);
    }
    // The texts set above are read into generator settings, and a text that does not read is
    // reported as a usage error.
    const GeneratorSettingsRead read = ReadGeneratorSettings(limits);
    if (!read.error.empty()) {
        return Usage(read.error);
    }

    // "Επεξεργασία": the outcome lists from the selection, `GroupCount`, the run. The odds
    // are those of the file's coupon, by code.
    auto odds = std::make_unique<MatchRecord[]>(CouponTables::Slots);
    // The odds array is indexed by match code. Only records with codes 1..LastCode are copied, and
    // other slots stay value-initialised.
    for (const MatchRecord& record : coupon->CouponTable()) {
        if (record.mkod >= 1 && record.mkod <= CouponTables::LastCode) {
            odds[record.mkod] = record;
        }
    }
    // Stored columns are cleared, so the output holds only this run's columns.
    tables->ColumnStore().SetCount(0);
    RebuildOutcomeLists(coupon->CouponTable(), tables->SelectionMatrix(),
                        tables->SelectedMatches());
    if (tables->SelectedMatches().empty()) {
        std::fprintf(stderr, "Το σύστημα δεν έχει επιλεγμένους αγώνες.\n");
        return ExitFailed;
    }
    // The contra group count is recomputed after the selection has been rebuilt.
    tables->ContraTable().RecomputeGroupCount();

    // Ctrl-C cancels the run; afterwards it is back with the handler that removes the
    // temporary copy of a file being written.
    const auto previousHandler = std::signal(SIGINT, OnInterrupt);
    bool finished = false;
    {
        // The progress object lives only in this block, so its newline comes before any message
        // below.
        TerminalProgress progress(*tables, FullSystemSize(*tables, read.settings));
        SystemGenerator generator(*tables, std::span<const MatchRecord, CouponTables::Slots>(
                                               odds.get(), CouponTables::Slots));
        generator.SetThreads(options.threads);
        finished = generator.Run(read.settings, &progress);
    }
    // The earlier handler is put back, or the default action when installing ours had failed.
    std::signal(SIGINT, previousHandler == SIG_ERR ? SIG_DFL : previousHandler);
    // Ctrl-C counts as a cancel even if Run finished, and then no file is written.
    if (!finished || g_interrupted != 0) {
        std::fprintf(stderr, "Ακυρώθηκε· δεν γράφτηκε αρχείο.\n");
        return ExitCancelled;
    }

    std::string error;
    // `parts` refers to the tables the run filled, so the output carries the loaded system with
    // its new columns.
    if (!SystemFile::Write(options.output, parts, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ExitFailed;
    }
    const CounterTexts texts = GeneratorTexts::Final(tables->SystemCounters());
    JsonWriter json;
    json.beginObject()
        .value("file", options.output)
        .value("full_count",
               static_cast<std::int64_t>(tables->SystemCounters().FullCount().value()))
        .value("accepted_count",
               static_cast<std::int64_t>(tables->SystemCounters().AcceptedCount().value()))
        .value("column_count", tables->ColumnCount())
        .value("value", texts.RxLabel6);
    // The percentage is written as null when its text is empty.
    if (texts.Label6.empty()) {
        json.null("percent");
    } else {
        json.value("percent", texts.Label6);
    }
    json.endObject();
    std::printf("%s\n", json.text().c_str());
    return ExitOk;
}

} // namespace zeph
