// zephyrion-cli: the suite's readers and computations without windows. It only reads the data
// files it is given, unless a subcommand exists to write one.
#include "Command.h"
#include "TemporaryFiles.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Each entry pairs the exact word matched against argv[1] with the line PrintUsage prints for it
// and the handler whose return value becomes the process exit status.
struct Subcommand {
    const char* name;
    const char* usage;
    int (*run)(const zeph::Arguments&);
};

// Table order is the order of the usage listing, and main takes the first entry whose name equals
// the word, so names must stay distinct.
constexpr Subcommand Subcommands[] = {
    {"info", "info FILE            τι περιέχει ένα αρχείο δεδομένων (JSON)", zeph::InfoCommand},
    {"import",
     "import --out ΦΑΚΕΛΟΣ CSV...  φάκελος προγράμματος από αποτελέσματα (--coupon, --force)",
     zeph::ImportCommand},
    {"update",
     "update --folder ΦΑΚΕΛΟΣ [--coupon ηη/μμ/εεεε] ΠΗΓΗ...  ενημέρωση με αποτελέσματα και "
     "επόμενους αγώνες (αρχεία ή http)",
     zeph::UpdateCommand},
    {"generate",
     "generate ΣΥΣΤΗΜΑ.plu -o ΕΞΟΔΟΣ.plu  \"Επεξεργασία\" στο σύστημα (--odds ΑΠΟ:ΕΩΣ, --every N, "
     "--similarity L --window W, --consecutive, --supergroup Ο,Ο,...:ΑΠΟ:ΕΩΣ)",
     zeph::GenerateCommand},
    {"outcome-stats",
     "outcome-stats --folder ΦΑΚΕΛΟΣ [--championship ΚΩΔΙΚΟΣ] [--sign 1|X|2]  ο πίνακας του "
     "Marovia (--json, --chart)",
     zeph::OutcomeStatsCommand},
    {"team-stats",
     "team-stats --folder ΦΑΚΕΛΟΣ (--event ΓΕΓΟΝΟΣ | --team ΟΜΑΔΑ) [--away]  ο πίνακας του "
     "fenomena (--json, --chart)",
     zeph::TeamStatsCommand},
    {"export",
     "export --folder ΦΑΚΕΛΟΣ [--html ΑΡΧΕΙΟ] [--xml ΑΡΧΕΙΟ] [--csv ΑΡΧΕΙΟ]  το κουπόνι όπως το "
     "δείχνει ο πίνακας στην αρχή",
     zeph::ExportCommand},
    {"standings",
     "standings ΑΡΧΕΙΟ.stt [--cutoff ηη/μμ/εεεε] [--last N] [--view all|home|away] [--sort Σ]  "
     "η βαθμολογία όπως τη δείχνει ο πίνακας (--json, --progress)",
     zeph::StandingsCommand},
    {"check",
     "check ΣΥΣΤΗΜΑ.plu --win ΚΩΔΙΚΟΣ:ΣΗΜΕΙΟ,...  \"Διαλογή\" των στηλών του συστήματος (--json)",
     zeph::CheckCommand},
    {"slips",
     "slips ΔΕΛΤΙΑ.axb --win ΚΩΔΙΚΟΣ:ΣΗΜΕΙΟ,... --out ΦΑΚΕΛΟΣ  διαλογή δελτίων σε Dialogh.txt "
     "(--json)",
     zeph::SlipsCommand},
    {"analytic",
     "analytic ΣΥΣΤΗΜΑ.plu --length L --matches N --hits K  \"Αναλυτική διαλογή\" (--json)",
     zeph::AnalyticCommand},
    {"print",
     "print ΣΥΣΤΗΜΑ.plu --pdf ΕΞΟΔΟΣ.pdf [--per-page ΣΕΙΡΕΣxΣΤΗΛΕΣ]  οι στήλες του συστήματος "
     "σε δελτία, σε αρχείο PDF",
     zeph::PrintCommand},
};

// Writes the heading and then one indented usage line per table entry; the caller picks stdout for
// an asked-for help and stderr for errors.
void PrintUsage(std::FILE* out) {
    std::fputs("Χρήση: zephyrion-cli ΕΝΤΟΛΗ [ΠΑΡΑΜΕΤΡΟΙ]\n\nΕντολές:\n", out);
    for (const Subcommand& sub : Subcommands) {
        std::fprintf(out, "  %s\n", sub.usage);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Runs before any argument is looked at, so even a bare help request tidies first.
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    // Only the first argument is checked for a help flag. With no command at all, usage goes to
    // stderr and the status is ExitUsage; an explicit -h or --help prints to stdout and succeeds.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? zeph::ExitUsage : zeph::ExitOk;
    }
    const std::string_view name = argv[1];
    for (const Subcommand& sub : Subcommands) {
        if (name == sub.name) {
            // The handler gets only the words after the command name: for "zephyrion-cli info
            // data.dat" it receives just "data.dat".
            return sub.run(zeph::Arguments(argv + 2, argv + argc));
        }
    }
    // A word matching no entry falls through the whole table, and both the message and the usage
    // go to stderr.
    std::fprintf(stderr, "Άγνωστη εντολή: %s\n\n", argv[1]);
    PrintUsage(stderr);
    return zeph::ExitUsage;
}
