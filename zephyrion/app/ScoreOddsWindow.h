#pragma once

#include "OddsTableWindow.h"

namespace zeph {

// The exact-score odds tables A and B: the top picture `imagetop`, the grid `pinakesGrid12`
// (matches that end "1" or "2"), the middle picture `Imagemidle` and the grid `pinakesGridx`
// (draws). Shown centred on the screen.
// Object name "Tpinakes_a_skor", the form's name in the Windows versions.
class ScoreOddsWindow : public OddsTableWindow {
    Q_OBJECT

  public:
    ScoreOddsWindow();

    QLabel* imagetop = nullptr;
    QTableWidget* pinakesGrid12 = nullptr;
    QLabel* Imagemidle = nullptr;
    QTableWidget* pinakesGridx = nullptr;

  protected:
    OddsTableFile::Files FilesOf(int table) const override;
    QColor CellBackground(const QTableWidget* grid, int col) const override;
    void showEvent(QShowEvent* event) override;

  private:
    bool m_centred = false;
};

} // namespace zeph
