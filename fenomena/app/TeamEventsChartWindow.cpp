/*
 * Draws one team's event counts as three bar charts, each with a home set beside an away set.
 * ShowTeam computes the series from the shared FenomenaData and stores it. It then sets the title,
 * the suggested file name and the explanation, and has Fill rebuild each chart from its own group
 * of events. Each chart's hover tooltip reads the stored series and team name, so it reports
 * whatever the latest ShowTeam computed.
 */
#include "TeamEventsChartWindow.h"

#include "ChartStyle.h"
#include "FenomenaData.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace zeph::fenomena {
namespace {

// Home bars are blue and away bars orange. Their borders are the same colours darkened.
const QColor Home(0x1F, 0x5F, 0xA8);
const QColor Away(0xF0, 0x8A, 0x24);

QChartView* NewView(const char* name, QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// EventText gives a string_view, so the conversion uses its data and size rather than relying on a
// terminating NUL.
QString EventName(int event) {
    const std::string_view text = EventText(event);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives " (x)" with the count's share of the matches, for example 3 of 12 passes 0.25 to Percent.
// It is empty when there are no matches, which avoids a division by zero.
QString Share(int count, int matches) {
    return matches > 0 ? " (" + charts::Percent(static_cast<double>(count) / matches) + ")"
                       : QString();
}

} // namespace

TeamEventsChartWindow::TeamEventsChartWindow(const FenomenaData& tables, QWidget* parent)
    : charts::ChartWindow(parent), m_data(tables) {
    setObjectName("TeamEventsChartWindow");
    resize(960, 660);
    auto* top = new QHBoxLayout;
    // The top row shares its width 1 : 2 between the sign chart and the half-time chart. The score
    // chart spans the full width below, and both rows stretch equally.
    SignChart = NewView("SignChart", ChartArea);
    HalfTimeChart = NewView("HalfTimeChart", ChartArea);
    top->addWidget(SignChart, 1);
    top->addWidget(HalfTimeChart, 2);
    AreaLayout()->addLayout(top, 1);
    ScoreChart = NewView("ScoreChart", ChartArea);
    AreaLayout()->addWidget(ScoreChart, 1);
}

void TeamEventsChartWindow::ShowTeam(const std::string& raw, const QString& name) {
    m_team = name;
    // The series is recomputed on every call. Fill and the hover tooltips both read it from
    // m_series.
    m_series = ComputeTeamEventsSeries(m_data.Index(), m_data.ResultBound(), raw);
    setWindowTitle("Γεγονότα της ομάδας " + name + " εντός και εκτός έδρας");
    SetSuggestedFileName("fenomena " + name + ".png");
    // The name is HTML-escaped because the explanation wraps it in <b>, so a name with < or &
    // still shows as written.
    Explanation->setText(
        "<b>" + name.toHtmlEscaped() + "</b>: " + QString::number(m_series.homeMatches) +
        " αγώνες εντός έδρας και " + QString::number(m_series.awayMatches) +
        " εκτός. Κάθε ράβδος δείχνει πόσες φορές ήρθε το γεγονός. Σημεία και σκορ είναι του "
        "αγώνα: 1 = νίκη του γηπεδούχου, 2 = νίκη του φιλοξενούμενου, και στο σκορ πρώτα τα "
        "γκολ του γηπεδούχου.");
    Fill(SignChart, SignEvents, "Σημείο τελικού", false);
    Fill(HalfTimeChart, HalfTimeEvents, "Ημίχρονο / Τελικό", false);
    // Only the score chart shows the legend that names the home and away sets.
    Fill(ScoreChart, ScoreEvents, "Τελικό σκορ (4 = τέσσερα γκολ ή περισσότερα)", true);
}

void TeamEventsChartWindow::Fill(QChartView* view, EventGroup group, const QString& title,
                                 bool legend) {
    auto* chart = new QChart;
    charts::StyleChart(chart);
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSize(10);
    chart->setTitleFont(titleFont);
    chart->legend()->setVisible(legend);

    auto* home = new QBarSet("Εντός έδρας");
    auto* away = new QBarSet("Εκτός έδρας");
    home->setColor(Home);
    home->setBorderColor(Home.darker(120));
    away->setColor(Away);
    away->setBorderColor(Away.darker(120));
    QStringList categories;
    int top = 0;
    // The group is the half-open range [first, end). Each event adds one bar to each set and one
    // category, and top keeps the largest count of either set.
    for (int event = group.first; event < group.end; ++event) {
        const int h = m_series.home[static_cast<std::size_t>(event)];
        const int a = m_series.away[static_cast<std::size_t>(event)];
        *home << h;
        *away << a;
        categories << EventName(event);
        top = std::max({top, h, a});
    }
    auto* bars = new QBarSeries;
    bars->append(home);
    bars->append(away);
    bars->setBarWidth(0.8);
    // Value labels go only on groups with no more events than the half-time group. Larger groups
    // get bars without labels.
    if (group.end - group.first <= HalfTimeEvents.end - HalfTimeEvents.first) {
        bars->setLabelsVisible(true);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        bars->setLabelsFormat("@value");
        home->setLabelColor(QColor(0x20, 0x20, 0x20));
        away->setLabelColor(QColor(0x20, 0x20, 0x20));
    }
    chart->addSeries(bars);

    auto* x = new QBarCategoryAxis;
    x->append(categories);
    auto* y = new QValueAxis;
    // The axis reaches 12% above the tallest bar, leaving room for the labels outside the bar
    // ends. For example, a top of 25 gives 28. The range is at least 1, so an all-zero chart still
    // has one.
    charts::StyleCountAxis(y, "Φορές", std::max(1.0, top * 1.12));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);

    // The hovered index counts from the group's first event. Leaving a bar, or an index outside
    // the group, hides the tooltip.
    connect(bars, &QBarSeries::hovered, this, [this, group](bool status, int index, QBarSet* set) {
        const int event = group.first + index;
        if (!status || event < group.first || event >= group.end) {
            QToolTip::hideText();
            return;
        }
        // The set is recognised by its label, so this text must match the one given to the home
        // QBarSet above.
        const bool atHome = set->label() == "Εντός έδρας";
        const int count = (atHome ? m_series.home : m_series.away)[static_cast<std::size_t>(event)];
        const int matches = atHome ? m_series.homeMatches : m_series.awayMatches;
        QToolTip::showText(QCursor::pos(), m_team + " " + set->label().toLower() + ", " +
                                               EventName(event) + ": " + QString::number(count) +
                                               " φορές σε " + QString::number(matches) + " αγώνες" +
                                               Share(count, matches));
    });

    // setChart releases the view's previous chart without deleting it, so it is deleted here. That
    // also removes its series, axes and hover connection. On the first call, this is the view's
    // own default chart.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace zeph::fenomena
