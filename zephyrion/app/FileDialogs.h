#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace zeph {

// The file dialogs of the main window: every one starts in the program folder and offers the
// window's whole list of filters, with the entry of its command chosen. They go through
// `Messages()`, so tests answer them.
class FileDialogs {
  public:
    // Entries of the lists, 1-based as the commands name them.
    static constexpr int Systems = 3; // "Συστήματα" *.plu
    static constexpr int Groups = 7; // "Ομάδες Βασικών" / "Ομάδες βασικών" *.obs
    static constexpr int Columns = 9;    // "Ascii" / "asc" *.asc
    static constexpr int SlipFiles = 13; // "minslip" *.axb
    static constexpr int XmlFiles = 14;  // "xml" *.xml
    static constexpr int CsvFiles = 15;  // "CSV excel" *.csv (save list)

    static const QStringList& OpenFilters();
    static const QStringList& SaveFilters();

    // The open dialog, titled "Ανοιγμα Αρχείων" unless the command gives its own title. Only
    // the first of the picked files is used.
    static std::optional<QString> Open(QWidget* parent, int filter, const QString& title = {});
    // `fileName`, when given, is the name the save dialog offers.
    static std::optional<QString> Save(QWidget* parent, int filter, const QString& title,
                                       const QString& fileName = {});
};

} // namespace zeph
