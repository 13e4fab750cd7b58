#pragma once

#include "ChartWindow.h"
#include "OddsBands.h"

class QChart;
class QChartView;

namespace zeph::marovia {

class MaroviaData;

// "Πόσο συχνά ήρθε το σημείο ανά απόδοση": for the championship and the sign chosen in the
// statistics window, a bar per odds band for how often the sign came, green where it came more
// often than its odds promised and red where less, under a line of the share that the odds
// promised once the company's margin is taken out. The number of matches of a band stands
// under its odds and in the tooltip.
class OddsBandChartWindow : public charts::ChartWindow {
    Q_OBJECT

  public:
    explicit OddsBandChartWindow(const MaroviaData& tables, QWidget* parent = nullptr);

    // Shows the bands of selector item `item` (0 = every championship) and sign `sign`.
    void ShowBands(int item, int sign);

    const OddsBandChart& Bands() const { return m_bands; }
    QChartView* ChartView = nullptr;

  private:
    void Fill(const QString& championship, const QString& sign);

    const MaroviaData& m_data;
    OddsBandChart m_bands;
};

// The label of a band under its bar: its odds ("1,45–1,60", or "2,10" for one value) and, on a
// second line, its number of matches.
QString BandLabel(const OddsBand& band);

} // namespace zeph::marovia
