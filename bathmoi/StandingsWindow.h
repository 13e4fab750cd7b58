#pragma once

#include "ChampionshipList.h"
#include "ChampionshipStandings.h"
#include "StandingsView.h"

#include <QPointer>
#include <QWidget>

#include <set>
#include <string>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace zeph::bathmoi {

class LinkLabel;
class PointsProgressChartWindow;

// "Βαθμολογίες το Ζεφύριον": the standings of the championship chosen in `karth_lista` before
// the date of `DateEdit1`, counting each team's last games as `PosaPisoComb` says, for all,
// home or away games, sorted by a header click. Every activation of the window reloads the
// championship from its statistics file.
// Object name "TForm13", the form's name in the Windows versions.
class StandingsWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int DesignRows = 25; // the header and 24 rows before anything is loaded

    explicit StandingsWindow(QWidget* parent = nullptr);

    const ChampionshipStandings& Standings() const { return m_standings; }
    StandingsView View() const { return m_view; }

    // Events, callable from tests.
    void FormActivate();
    void karth_listaClick();
    void DateEdit1Change();
    void PosaPisoCombChange();
    void VrHyperLink1Click(); // "Σύνολο"
    void VrHyperLink2Click(); // "Εντός"
    void VrHyperLink3Click(); // "Εκτός"
    void VrHyperLink4Click(); // "Εξοδος"
    void gridBathmonFixedCellClick(int col);
    // Opens (or brings up) the chart of the points game by game, which then follows the grid.
    void ChartButtonClick();
    PointsProgressChartWindow* Chart() const;

    QLabel* Image1 = nullptr; // the background picture
    QLabel* Label2 = nullptr; // "Βαθμολογίες Ζεφύριον"
    QLabel* Label1 = nullptr; // the championship's name
    LinkLabel* VrHyperLink1 = nullptr;
    LinkLabel* VrHyperLink2 = nullptr;
    LinkLabel* VrHyperLink3 = nullptr;
    LinkLabel* VrHyperLink4 = nullptr;
    QTableWidget* gridBathmon = nullptr;
    QListWidget* karth_lista = nullptr;
    QDateEdit* DateEdit1 = nullptr;
    QComboBox* PosaPisoComb = nullptr;
    QPushButton* ChartButton = nullptr; // "Πορεία βαθμών"

  signals:
    // The grid has been filled again (a load, a refresh or a sort).
    void StandingsShown();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void BuildWindow();
    void SyncSettings();
    void Refresh(StandingsView view);
    // The table into the grid with the cell colours.
    void gridBathmonChangeCellAttributes();
    void FitNumberColumns();
    void Inform(const std::string& message);

    ChampionshipList m_championships;
    ChampionshipStandings m_standings{StatsFile::BathmoiMatches};
    StandingsView m_view = StandingsView::All;
    std::set<std::string> m_told; // messages about files are given once
    QPointer<PointsProgressChartWindow> m_chart;
};

} // namespace zeph::bathmoi
