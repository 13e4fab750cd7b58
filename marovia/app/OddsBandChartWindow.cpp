/*
 * ShowBands computes an OddsBandChart for a selector item and a sign, then Fill rebuilds a whole
 * new QChart from it. The chart has three stacked bar sets, where each band puts its observed
 * percentage into the one set its verdict picks and zero into the others, so every row shows a
 * single bar in the verdict's colour. A line and dots mark each band's implied share, with a
 * category axis of band labels and a percentage axis. The new chart replaces and deletes the old
 * one. Hovering a bar or a dot shows that band's tooltip, read from m_bands at hover time.
 */
#include "OddsBandChartWindow.h"

#include "ChartStyle.h"
#include "MaroviaData.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zeph::marovia {
namespace {

// More, Less and Chance colour the bar sets by verdict; Promise colours the line and its dots.
const QColor More(0x2E, 0x9E, 0x44);
const QColor Less(0xD9, 0x53, 0x4F);
const QColor Chance(0xB8, 0xC2, 0xCC);
const QColor Promise(0x1A, 0x23, 0x7E);

QString Odds(double odds) {
    return charts::Number(odds, 2);
}

QString Range(const OddsBand& band) {
    // A band with one value shows one number; otherwise it reads Odds(low) – Odds(high), for
    // example Odds(1.45) – Odds(1.60).
    return band.low == band.high ? Odds(band.low) : Odds(band.low) + " – " + Odds(band.high);
}

QString Tooltip(const OddsBand& band, const QString& sign) {
    QString text = "Αποδόσεις " + Range(band) + ": " + QString::number(band.matches) +
                   " αγώνες\nΤο " + sign + " ήρθε " + QString::number(band.came) + " φορές (" +
                   charts::Percent(band.observedShare) + ")";
    // A NaN implied share means the band has no promised share, and the line about it is left out.
    if (!std::isnan(band.impliedShare)) {
        text += "\nΟι αποδόσεις υπόσχονταν " + charts::Percent(band.impliedShare);
    }
    return text;
}

QBarSet* BarSet(const QString& name, const QColor& colour) {
    auto* set = new QBarSet(name);
    set->setColor(colour);
    // darker(125) divides the colour's brightness by 1.25, giving each bar a slightly deeper
    // outline.
    set->setBorderColor(colour.darker(125));
    return set;
}

} // namespace

// For a band of 37 matches: the range, two spaces, then "(37 αγώνες)".
QString BandLabel(const OddsBand& band) {
    return Range(band) + "  (" + QString::number(band.matches) + " αγώνες)";
}

OddsBandChartWindow::OddsBandChartWindow(const MaroviaData& tables, QWidget* parent)
    : charts::ChartWindow(parent), m_data(tables) {
    setObjectName("OddsBandChartWindow");
    resize(900, 640);
    ChartView = new QChartView(ChartArea);
    ChartView->setObjectName("ChartView");
    ChartView->setRenderHint(QPainter::Antialiasing);
    // The stretch of 1 lets the chart view take all the spare height of the area.
    AreaLayout()->addWidget(ChartView, 1);
}

void OddsBandChartWindow::ShowBands(int item, int sign) {
    // Clamped so the index into signs stays within its three entries; a sign of 5 becomes 2 and
    // shows "2".
    sign = std::clamp(sign, 0, 2);
    m_bands = ComputeOddsBands(m_data.records(), m_data.ResultBound(), m_data.Championships(), item,
                               sign, &m_data.Order());
    const std::vector<std::string> items = m_data.SelectorItems();
    // Item 0, and any item past the list, is titled "όλα τα πρωταθλήματα"; ComputeOddsBands still
    // receives the item as given.
    const QString championship = item > 0 && item < static_cast<int>(items.size())
                                     ? QString::fromStdString(items[static_cast<std::size_t>(item)])
                                     : QString("όλα τα πρωταθλήματα");
    static const char* const signs[] = {"1", "Χ", "2"};
    Fill(championship, signs[sign]);
}

void OddsBandChartWindow::Fill(const QString& championship, const QString& sign) {
    const QString title = "Πόσο συχνά ήρθε το " + sign + " ανά απόδοση — " + championship;
    setWindowTitle(title);
    SetSuggestedFileName("Marovia " + championship + " " + sign + ".png");

    auto* chart = new QChart;
    charts::StyleChart(chart);
    chart->setTitle(title);

    QBarSet* more = BarSet("Συχνότερα απ' όσο υπόσχονταν", More);
    QBarSet* less = BarSet("Σπανιότερα", Less);
    QBarSet* chance = BarSet("Περίπου όσο υπόσχονταν", Chance);
    auto* promise = new QLineSeries;
    promise->setName("Η υπόσχεση των αποδόσεων");
    QPen pen(Promise);
    pen.setWidth(2);
    promise->setPen(pen);
    auto* dots = new QScatterSeries;
    dots->setColor(Promise);
    dots->setBorderColor(Qt::white);
    dots->setMarkerSize(10);

    // The category axis runs upwards: the bands go in from the highest odds, so that the
    // lowest odds stand at the top, as in the grid.
    const int count = static_cast<int>(m_bands.bands.size());
    QStringList labels;
    double top = 0.0;
    for (int i = 0; i < count; ++i) {
        // With 4 bands, row 0 takes band 3 and row 3 takes band 0, so band 0 ends up at the top of
        // the upward axis.
        const OddsBand& band = m_bands.bands[static_cast<std::size_t>(count - 1 - i)];
        const double observed = band.observedShare * 100.0;
        // Only the set chosen by the verdict gets a non-zero value, so the stacked row is one bar
        // of that colour.
        const BandVerdict verdict = VerdictOf(band);
        *more << (verdict == BandVerdict::More ? observed : 0.0);
        *less << (verdict == BandVerdict::Less ? observed : 0.0);
        *chance << (verdict == BandVerdict::WithinChance ? observed : 0.0);
        labels << BandLabel(band);
        // top holds the largest observed or promised percentage; a top of 63.4 gives an axis
        // maximum of 65.4, capped at 100.
        top = std::max(top, observed);
        if (!std::isnan(band.impliedShare)) {
            // x is the promised percentage and y the row index i, which lines the point up with
            // that row's bar on the category axis.
            const QPointF point(band.impliedShare * 100.0, static_cast<double>(i));
            promise->append(point);
            dots->append(point);
            top = std::max(top, point.x());
        }
    }
    auto* bars = new QHorizontalStackedBarSeries;
    bars->append(more);
    bars->append(less);
    bars->append(chance);
    bars->setBarWidth(0.7);
    chart->addSeries(bars);
    chart->addSeries(promise);
    chart->addSeries(dots);

    auto* odds = new QBarCategoryAxis;
    odds->append(labels);
    odds->setTitleText("Απόδοση του " + sign);
    auto* share = new QValueAxis;
    charts::StyleCountAxis(share, "Ποσοστό των αγώνων (%)", std::min(100.0, top + 2.0));
    chart->addAxis(odds, Qt::AlignLeft);
    chart->addAxis(share, Qt::AlignBottom);
    // Every series is attached to both axes, so the line and the dots use the same coordinates as
    // the bars.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(odds);
        series->attachAxis(share);
    }
    // The dots mark the points of the line, which the legend names once.
    for (QLegendMarker* marker : chart->legend()->markers(dots)) {
        marker->setVisible(false);
    }

    // Reverses the row index back to a band index, as the fill loop does. The captured count
    // matches the current chart, because every ShowBands builds a new chart.
    auto tooltip = [this, sign, count](bool status, int index) {
        if (status && index >= 0 && index < count) {
            QToolTip::showText(
                QCursor::pos(),
                Tooltip(m_bands.bands[static_cast<std::size_t>(count - 1 - index)], sign));
        } else {
            QToolTip::hideText();
        }
    };
    connect(bars, &QHorizontalStackedBarSeries::hovered, this,
            [tooltip](bool status, int index, QBarSet*) { tooltip(status, index); });
    connect(dots, &QScatterSeries::hovered, this, [tooltip](const QPointF& point, bool status) {
        // A dot reports its point; rounding its y gives back the row index.
        tooltip(status, static_cast<int>(std::lround(point.y())));
    });

    QChart* old = ChartView->chart();
    ChartView->setChart(chart);
    // The view does not delete the chart it replaces, so the old one is deleted here after the
    // swap.
    delete old;

    // There are three cases: nothing counted because the championship has no code, no band with
    // odds, or the normal explanation with the minimum number of matches per band.
    if (!m_bands.counted) {
        Explanation->setText("Το πρωτάθλημα δεν έχει κωδικό: δεν μετρήθηκε τίποτα.");
    } else if (m_bands.bands.empty()) {
        Explanation->setText("Δεν υπάρχουν αγώνες με αποδόσεις για το " + sign + ".");
    } else {
        Explanation->setText(
            "Κάθε ράβδος δείχνει πόσο συχνά ήρθε το " + sign +
            " στους αγώνες με αυτές τις αποδόσεις και η κουκκίδα πόσο συχνά το υπόσχονταν οι "
            "ίδιες αποδόσεις (1/απόδοση, χωρίς το περιθώριο της εταιρείας). Πράσινη ράβδος που "
            "περνά την κουκκίδα: το σημείο ήρθε συχνότερα απ' όσο πλήρωνε· κόκκινη: σπανιότερα· "
            "γκρίζα: περίπου όσο υπόσχονταν, με διαφορά που τη φέρνει και η τύχη. Γειτονικές "
            "αποδόσεις "
            "ενώνονται ώσπου κάθε ομάδα να έχει τουλάχιστον " +
            QString::number(m_bands.minimumMatches) + " αγώνες.");
    }
}

} // namespace zeph::marovia
