#pragma once

#include "ChartWindow.h"
#include "PointsProgress.h"

#include <QStringList>

#include <vector>

class QChartView;
class QListWidget;

namespace zeph {
class ChampionshipStandings;
}

namespace zeph::bathmoi {

// "Πορεία βαθμών": the points of the chosen teams game by game, one line per team with the
// date along the bottom, over the games that the standings grid counts under its cut-off, its
// limit of last games and the view it shows. The teams are ticked in a list beside the chart,
// in the grid's order; at first the leaders are.
class PointsProgressChartWindow : public charts::ChartWindow {
    Q_OBJECT

  public:
    static constexpr int FirstTicked = 4;

    explicit PointsProgressChartWindow(const ChampionshipStandings& standings,
                                       QWidget* parent = nullptr);

    // Computes the lines again from the standings as the grid now shows them; the teams ticked
    // stay ticked while the championship has them.
    void Refresh(const QString& championship);

    const std::vector<TeamProgress>& Progress() const { return m_progress; }
    // The names of the teams drawn, in the grid's order.
    QStringList Ticked() const;

    QChartView* ChartView = nullptr;
    QListWidget* TeamChecks = nullptr;

  private:
    void Draw();

    const ChampionshipStandings& m_standings;
    std::vector<TeamProgress> m_progress;
    QString m_championship;
};

} // namespace zeph::bathmoi
