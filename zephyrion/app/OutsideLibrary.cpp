/*
 * Loads one outside library on demand, calls one export with the window's native handle, then
 * unloads the library. Each failure comes back as a Greek message text. Call builds the file name
 * with PlatformName and tries the executable's folder by full path. If no such file is there, it
 * passes the bare name so that QLibrary and the platform's search find it.
 */
#include "OutsideLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace zeph {
namespace {

// Where the normal search looks, as the player can check it.
QString SearchedFolders() {
    QString folders = QString::fromUtf8("στους φακέλους βιβλιοθηκών του συστήματος");
    const QString path = qEnvironmentVariable("LD_LIBRARY_PATH");
    // LD_LIBRARY_PATH is named only when it is set, and its value is quoted.
    if (!path.isEmpty()) {
        folders += QString::fromUtf8(" και στους φακέλους του LD_LIBRARY_PATH (") + path + ")";
    }
    return folders;
}

} // namespace

QString OutsideLibrary::PlatformName(const QString& name) {
#ifdef _WIN32
    return name + ".dll";
#else
    // "slipdrv" becomes "libslipdrv.so" here and "slipdrv.dll" on Windows.
    return "lib" + name + ".so";
#endif
}

QString OutsideLibrary::Call(const QString& name, const char* symbol, QWidget* window,
                             const QString& hint) {
    const QString fileName = PlatformName(name);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString local = QDir(programFolder).filePath(fileName);
    // The program's own folder by its full path, then a bare name for the platform's search
    // (never the current directory).
    QLibrary library;
    bool loaded = false;
    if (QFileInfo::exists(local)) {
        library.setFileName(local);
        loaded = library.load();
        // A local file that exists but fails to load is reported at once with QLibrary's error;
        // the platform search is not tried after it.
        if (!loaded) {
            return QString::fromUtf8("Η βιβλιοθήκη ") + local +
                   QString::fromUtf8(" δεν φορτώθηκε: ") + library.errorString();
        }
    } else {
        // Given a bare name, QLibrary adds the platform prefix and suffix itself.
        library.setFileName(name);
        loaded = library.load();
    }
    if (!loaded) {
        QString message = QString::fromUtf8("Δεν βρέθηκε η βιβλιοθήκη ") + fileName +
                          QString::fromUtf8(". Αναζητήθηκε στον φάκελο του προγράμματος (") +
                          QDir::toNativeSeparators(programFolder) + ") " + SearchedFolders() + ".";
        if (!hint.isEmpty()) {
            message += ' ' + hint;
        }
        return message;
    }
    const auto function = reinterpret_cast<Export>(library.resolve(symbol));
    if (function == nullptr) {
        library.unload();
        return QString::fromUtf8("Η βιβλιοθήκη ") + fileName +
               QString::fromUtf8(" δεν έχει τη συνάρτηση ") + QString::fromLatin1(symbol);
    }
    // winId() creates the native window if there is none yet; the export runs to completion before
    // the library is unloaded.
    function(reinterpret_cast<void*>(window->winId()));
    library.unload();
    return {};
}

} // namespace zeph
