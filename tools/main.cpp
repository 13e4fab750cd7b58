// zephyrion-cli: the suite's readers and computations without windows. It only reads the data
// files it is given, unless a subcommand exists to write one.
#include "Command.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct Subcommand {
    const char* name;
    const char* usage;
    int (*run)(const zeph::Arguments&);
};

constexpr Subcommand Subcommands[] = {
    {"info", "info FILE            τι περιέχει ένα αρχείο δεδομένων (JSON)", zeph::InfoCommand},
    {"import",
     "import --out ΦΑΚΕΛΟΣ CSV...  φάκελος προγράμματος από αποτελέσματα (--coupon, --force)",
     zeph::ImportCommand},
};

void PrintUsage(std::FILE* out) {
    std::fputs("Χρήση: zephyrion-cli ΕΝΤΟΛΗ [ΠΑΡΑΜΕΤΡΟΙ]\n\nΕντολές:\n", out);
    for (const Subcommand& sub : Subcommands) {
        std::fprintf(out, "  %s\n", sub.usage);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? zeph::ExitUsage : zeph::ExitOk;
    }
    const std::string_view name = argv[1];
    for (const Subcommand& sub : Subcommands) {
        if (name == sub.name) {
            return sub.run(zeph::Arguments(argv + 2, argv + argc));
        }
    }
    std::fprintf(stderr, "Άγνωστη εντολή: %s\n\n", argv[1]);
    PrintUsage(stderr);
    return zeph::ExitUsage;
}
