#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zeph {

class CriteriaTable;

// "Εναλλαγές Συμμετρικά", the general-terms window: row 1 of its grid shows and toggles the
// allowed numbers of symmetric pairs and of alternations (row 0 of `CriteriaTable`). Changes
// apply at once; the window is created hidden at start-up and shown on demand.
// Object name "Tgenikoi_oroi", the form's name in the Windows versions.
class GeneralTermsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit GeneralTermsWindow(CriteriaTable& criteria, QWidget* parent = nullptr);

    // Grid events and commands.
    void HyperGrid1Click(int row, int col);
    void MidenismosClick(); // "Μηδενισμός"
    // Draws row 1 from the table (also after a system file replaced it).
    void PaintCells();

    QTableWidget* HyperGrid1 = nullptr;
    QLabel* Label1 = nullptr; // the note on doubles and trebles
    QLabel* Label2 = nullptr; // "Θέλω να..."
    QPushButton* Midenismos = nullptr;
    QPushButton* Exodos = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildGrid();

    CriteriaTable& m_criteria;
};

} // namespace zeph
