#pragma once

#include "ChartWindow.h"
#include "TeamEventsSeries.h"

#include <string>

class QChartView;

namespace zeph::fenomena {

class FenomenaData;

// The 37 events of one team as bars, its home matches beside its away matches: the final
// signs, the half-time/full-time pairs and the scores, each group in a chart of its own so
// that the large counts of the signs do not flatten the small ones of the scores.
class TeamEventsChartWindow : public charts::ChartWindow {
    Q_OBJECT

  public:
    explicit TeamEventsChartWindow(const FenomenaData& tables, QWidget* parent = nullptr);

    // Shows the team whose name is `raw` (code page 1253); `name` is the same as shown.
    void ShowTeam(const std::string& raw, const QString& name);

    const TeamEventsSeries& Series() const { return m_series; }
    const QString& Team() const { return m_team; }

    QChartView* SignChart = nullptr;
    QChartView* HalfTimeChart = nullptr;
    QChartView* ScoreChart = nullptr;

  private:
    void Fill(QChartView* view, EventGroup group, const QString& title, bool legend);

    const FenomenaData& m_data;
    TeamEventsSeries m_series;
    QString m_team;
};

} // namespace zeph::fenomena
