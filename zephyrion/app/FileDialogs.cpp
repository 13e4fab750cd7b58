/*
 * Builds the main window's open and save dialogs from two fixed filter lists and hands each
 * request to the message sink, which answers it. Both commands go through one helper that fills
 * the request and turns a cancelled or empty answer into no value.
 */
#include "FileDialogs.h"

#include "MessageSink.h"
#include "ProgramFolder.h"

namespace zeph {
namespace {

// Fills a request that starts in the program folder, converts the 1-based entry number to a
// 0-based index, and asks for a save path or an open path.
std::optional<QString> Ask(QWidget* parent, const QStringList& filters, int filter,
                           const QString& title, bool save, const QString& fileName = {}) {
    FileDialogRequest request;
    request.title = title;
    request.folder = QString::fromStdString(ProgramFolder());
    request.filters = filters;
    // Commands number entries from 1, so FileDialogs::Systems (3) gives index 2, the "*.plu" entry
    // in either list.
    request.filterIndex = filter - 1;
    request.fileName = fileName;
    const std::optional<QString> path =
        save ? Messages().AskSaveFile(parent, request) : Messages().AskOpenFile(parent, request);
    // A missing answer and an empty path both count as cancelled, so callers get a value only when
    // a path was actually given.
    if (!path || path->isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

const QStringList& FileDialogs::OpenFilters() {
    // The list is built on first use and kept for the program's life, so the returned reference
    // stays valid; entry positions must match the numbers declared in FileDialogs.
    static const QStringList filters = {
        QString::fromUtf8("Κουπόνια (*.zip)"),
        QString::fromUtf8("Αρχεία (*.*)"),
        QString::fromUtf8("Συστήματα (*.plu)"),
        QString::fromUtf8("Βασικές (*.bes)"),
        QString::fromUtf8("Συμπτυγμένες Στήλες (*.sbw)"),
        QString::fromUtf8("Επιλεγμένοι Αγώνες (*.bal)"),
        QString::fromUtf8("Ομάδες Βασικών (*.obs)"),
        QString::fromUtf8("text Files  (*.txt)"),
        QString::fromUtf8("Ascii (*.asc)"),
        QString::fromUtf8("progn (*.str)"),
        QString::fromUtf8("Stat (*.stt)"),
        QString::fromUtf8("Koyponia (*.dpp)"),
        QString::fromUtf8("minslip (*.axb)"),
        QString::fromUtf8("xml (*.xml)"),
    };
    return filters;
}

const QStringList& FileDialogs::SaveFilters() {
    // The two lists differ from entry 1 on, so one number can name different extensions: entry 10
    // opens "*.str" but saves "*.dek".
    static const QStringList filters = {
        QString::fromUtf8("Κουπόνια (*.dpp)"),
        QString::fromUtf8("Αρχεία (*.*)"),
        QString::fromUtf8("Συστήματα (*.plu)"),
        QString::fromUtf8("Βασικές (*.bes)"),
        QString::fromUtf8("Συμπτυγμένες Στήλες (*.sbw)"),
        QString::fromUtf8("Επιλεγμένοι αγώνες (*.bal)"),
        QString::fromUtf8("Ομάδες βασικών (*.obs)"),
        QString::fromUtf8("TextFile (*.txt)"),
        QString::fromUtf8("asc (*.asc)"),
        QString::fromUtf8("Στήλες Δεκτές (*.dek)"),
        QString::fromUtf8("Στατιστικά (*.stt)"),
        QString::fromUtf8("Κουπόνι άλλου προγράμματος (*.zip)"),
        QString::fromUtf8("Πληράκια (*.zip)"),
        QString::fromUtf8("xml (*.xml)"),
        QString::fromUtf8("CSV excel (*.csv)"),
        QString::fromUtf8("Html (*.html)"),
    };
    return filters;
}

std::optional<QString> FileDialogs::Open(QWidget* parent, int filter, const QString& title) {
    return Ask(parent, OpenFilters(), filter,
               title.isEmpty() ? QString::fromUtf8("Ανοιγμα Αρχείων") : title, false);
}

std::optional<QString> FileDialogs::Save(QWidget* parent, int filter, const QString& title,
                                         const QString& fileName) {
    return Ask(parent, SaveFilters(), filter, title, true, fileName);
}

} // namespace zeph
