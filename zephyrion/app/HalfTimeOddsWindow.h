#pragma once

#include "OddsTableWindow.h"

namespace zeph {

// The half-time/full-time odds tables A and B: the top picture `imagetop` and the grids
// `imixrona12` (matches that end "1" or "2") and `imixronax` (draws) side by side.
// Object name "Tformaimixrona", the form's name in the Windows versions.
class HalfTimeOddsWindow : public OddsTableWindow {
    Q_OBJECT

  public:
    HalfTimeOddsWindow();

    QLabel* imagetop = nullptr;
    QTableWidget* imixrona12 = nullptr;
    QTableWidget* imixronax = nullptr;

  protected:
    OddsTableFile::Files FilesOf(int table) const override;
};

} // namespace zeph
