#pragma once

#include "StatisticsGrid.h"

#include <QMainWindow>
#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace zeph::marovia {

class FlagPictures;
class MaroviaData;
class OddsBandChartWindow;

// The statistics window: the grid of outcome counts and of results per odds value above a
// bar with the championship selector, the sign selector and the exit button.
// Object name "Tanalytika_stat_krath", the form's name in the Windows versions.
class StatisticsWindow : public QMainWindow {
    Q_OBJECT

  public:
    StatisticsWindow(const MaroviaData& tables, const FlagPictures& flags,
                     QWidget* parent = nullptr);

    // Set when a computation has filled the grid.
    bool StatisticsReady() const { return m_statisticsReady; }
    // Set when the first computation has ended, whether it counted or not; the start waits
    // for this.
    bool FirstComputationDone() const { return m_computed; }
    const StatisticsGrid& Grid() const { return m_grid; }
    QString StatusText() const;

    void karth_listaChange();
    void ComboBox1Change();
    void LMDShapeButton1Click();
    // Opens (or brings up) the chart of the odds bands, which then follows the selectors.
    void ChartButtonClick();
    OddsBandChartWindow* Chart() const;

    QTableWidget* HyperGrid1 = nullptr;
    QFrame* Panel2 = nullptr;
    QComboBox* karth_lista = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* LMDShapeButton1 = nullptr;
    QPushButton* ChartButton = nullptr; // "Γράφημα"
    QStatusBar* StatusBar1 = nullptr;

  private:
    void BuildWindow();
    void FormCreate();
    void ShowStatus(const QString& text);
    void ShowGrid();
    void HyperGrid1ChangeCellAttributes();

    const MaroviaData& m_data;
    const FlagPictures& m_flags;
    StatisticsGrid m_grid;
    QLabel* m_statusText = nullptr;
    bool m_statisticsReady = false;
    bool m_computed = false;
    QPointer<OddsBandChartWindow> m_chart;
};

} // namespace zeph::marovia
