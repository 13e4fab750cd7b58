#include "ProcessFormats.h"

#include <QFont>
#include <QLocale>

#include <clocale>

namespace zeph {
namespace {

bool g_ready = false;

} // namespace

void SetProcessFormats() {
    // Number parsing in the libraries is our own; keep the C library neutral.
    std::setlocale(LC_NUMERIC, "C");
    QLocale greek(QLocale::Greek, QLocale::Greece);
    greek.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(greek);
    // The preferences and the grid name Windows faces; on Linux they take the narrow DejaVu
    // face, whose figures fit the 32-pixel odds columns as the Windows faces do.
    for (const char* windowsFace : {"Arial", "Arial greek", "Tahoma", "MS Sans Serif"}) {
        QFont::insertSubstitutions(windowsFace, {"DejaVu Sans Condensed", "DejaVu Sans"});
    }
}

bool IsReady() {
    return g_ready;
}

void SetReady(bool ready) {
    g_ready = ready;
}

} // namespace zeph
