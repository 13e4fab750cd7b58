#include "ProgramFormats.h"

#include <QFont>
#include <QLocale>

#include <clocale>

namespace zeph::marovia {

void SetProgramFormats() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    // "arial greel" is the grid's face name as the windows were designed; it and the other
    // Windows faces take DejaVu Sans, which has the Greek letters.
    for (const char* windowsFace : {"Arial", "arial greel", "MS Sans Serif"}) {
        QFont::insertSubstitutions(windowsFace, {"DejaVu Sans Condensed", "DejaVu Sans"});
    }
}

} // namespace zeph::marovia
