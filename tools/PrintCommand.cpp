// `zephyrion-cli print`: the stored columns of a system file as slips in a PDF file, laid out
// as the slip-printing library lays them out, without a display.
#include "Command.h"
#include "SlipLayout.h"
#include "SlipRenderer.h"
#include "SlipSettings.h"
#include "SlipSystem.h"

#include <QGuiApplication>

#include <cstdio>

namespace zeph {
namespace {

// Returns ExitUsage so each parsing branch can report and exit in one statement.
int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "%s\nΧρήση: zephyrion-cli print ΣΥΣΤΗΜΑ.plu --pdf ΕΞΟΔΟΣ.pdf "
                 "[--per-page ΣΕΙΡΕΣxΣΤΗΛΕΣ]\n",
                 problem.c_str());
    return ExitUsage;
}

} // namespace

int PrintCommand(const Arguments& args) {
    std::string input;
    std::string output;
    SlipSettings settings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--pdf" && i + 1 < args.size()) {
            output = args[++i];
        } else if (arg == "--per-page" && i + 1 < args.size()) {
            if (!SlipSettings::ParsePerPage(args[++i], settings.rows, settings.columns)) {
                return Usage("Το --per-page θέλει ΣΕΙΡΕΣxΣΤΗΛΕΣ, από 1 ως 10 το καθένα: " +
                             args[i]);
            }
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage("Άγνωστη παράμετρος: " + arg);
        }
    }
    if (input.empty() || output.empty()) {
        return Usage("Χρειάζονται το αρχείο του συστήματος και το --pdf");
    }

    SlipSystem system;
    std::string message;
    if (!system.Load(input, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return ExitFailed;
    }
    // Fonts need a GUI application object; the offscreen platform needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps references to argc and argv, so they live in this scope beside it;
    // name is a writable array because argv is char**.
    int argc = 1;
    char name[] = "zephyrion-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    if (SlipRenderer::WritePdf(output, system, settings, {}, &message) !=
        SlipRenderer::Status::Done) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return ExitFailed;
    }
    // The layout is rebuilt from the same settings and paper size only to count the pages for the
    // summary line.
    const SlipLayout layout(settings, SlipLayout::PaperSize(settings.paper).width,
                            SlipLayout::PaperSize(settings.paper).height);
    std::printf("%s: %d δελτία σε %d σελίδες\n", output.c_str(), system.ColumnCount(),
                layout.Pages(system.ColumnCount()));
    return ExitOk;
}

} // namespace zeph
