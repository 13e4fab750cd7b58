#pragma once

#include "OddsGrid.h"
#include "OddsTableFile.h"

#include <QWidget>

#include <array>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace zeph {

// What the two odds-table windows share: the coloured bottom bar with "Εξοδος ", the table
// selector `ComboBox1` and "Σώσιμο και Εξοδος"; the popup with the two paste items; loading
// the pictures and grids of the selected table from the folder "pinakes" and saving the grids.
//
// The main window sets the requested table (0 = table A, 1 = table B) and shows the window;
// the next activation selects that table and loads it. A later activation (the player coming
// back from the main window) keeps what the grids hold, pasted rows included, until the main
// window requests a table again.
class OddsTableWindow : public QWidget {
    Q_OBJECT

  public:
    void RequestTable(int table);
    int RequestedTable() const { return m_requested; }

    // The popup items and the bottom bar's buttons, callable from tests.
    void PasteInto12(); // "Paste Clipboard Για τελικό Αποτέλεσμα 12"
    void PasteIntoX();  // "Paste Για Τελικό Ισσοπαλία"
    void SaveAndExit(); // "Σώσιμο και Εξοδος"
    void Exit();        // "Εξοδος "

    // A grid's texts and back.
    static OddsGrid GridTexts(const QTableWidget* grid);
    void ShowGridTexts(QTableWidget* grid, const OddsGrid& texts) const;

    QComboBox* ComboBox1 = nullptr;
    QPushButton* ExitButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QMenu* PopupMenu = nullptr;

  protected:
    // `items`: the selector's two items; `scoreDraws`: paste into grid "x" adds "100".
    OddsTableWindow(const char* objectName, const QString& caption,
                    const std::array<QString, 2>& items, bool scoreDraws);

    // A grid with `columns` columns and 14 rows of 44 × 18 cells, no fixed rows or columns.
    QTableWidget* MakeGrid(const char* objectName, int columns);
    QLabel* MakePicture(const char* objectName);
    // Puts the bottom bar under what the subclass placed in `content` and finishes the window.
    void Finish(QVBoxLayout* content);

    // The files of table 0 or 1.
    virtual OddsTableFile::Files FilesOf(int table) const = 0;
    // The background of a grid's column; an invalid colour leaves the default.
    virtual QColor CellBackground(const QTableWidget* grid, int col) const;

    bool event(QEvent* event) override;

    QTableWidget* m_grid12 = nullptr;
    QTableWidget* m_gridX = nullptr;
    QLabel* m_top = nullptr;
    QLabel* m_middle = nullptr; // only the exact-score window has one

  private:
    void TakeRequest();
    void ComboBox1Change(int item);
    void LoadTable(int table);
    void LoadGrid(QTableWidget* grid, const std::string& file);
    static void LoadPicture(QLabel* picture, const std::string& file);
    void Paste(QTableWidget* grid, bool hundredAfterLast);

    int m_requested = 0;
    bool m_pending = false;
    bool m_scoreDraws = false;
};

} // namespace zeph
