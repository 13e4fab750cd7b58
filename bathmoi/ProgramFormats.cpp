/*
 * Sets process-wide formats: C numeric conventions for the C library, Greek as Qt's default
 * locale, and substitute faces for two font names.
 */
#include "ProgramFormats.h"

#include <QFont>
#include <QLocale>

#include <clocale>

namespace zeph::bathmoi {

void SetProgramFormats() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    for (const char* windowsFace : {"Arial", "MS Sans Serif"}) {
        QFont::insertSubstitutions(windowsFace, {"DejaVu Sans Condensed", "DejaVu Sans"});
    }
}

} // namespace zeph::bathmoi
