#include "OutsideLibrary.h"

#include <QLibrary>
#include <QWidget>

namespace zeph {

QString OutsideLibrary::PlatformName(const QString& name) {
#ifdef _WIN32
    return name + ".dll";
#else
    return "lib" + name + ".so";
#endif
}

QString OutsideLibrary::Call(const QString& name, const char* symbol, QWidget* window) {
    // A bare name: the platform's search (LD_LIBRARY_PATH, the system folders), never the
    // current directory or the program folder in particular.
    QLibrary library(name);
    if (!library.load()) {
        return QString::fromUtf8("Δεν βρέθηκε η βιβλιοθήκη ") + PlatformName(name);
    }
    const auto function = reinterpret_cast<Export>(library.resolve(symbol));
    if (function == nullptr) {
        library.unload();
        return QString::fromUtf8("Η βιβλιοθήκη ") + PlatformName(name) +
               QString::fromUtf8(" δεν έχει τη συνάρτηση ") + QString::fromLatin1(symbol);
    }
    function(reinterpret_cast<void*>(window->winId()));
    library.unload();
    return {};
}

} // namespace zeph
