/*
 * Draws the points-progress chart for the standings that the grid shows. Refresh recomputes each
 * team's steps from the standings' stats, settings and shown view, rebuilds the checkable team
 * list, and redraws. Draw also runs on every tick change. It builds a new chart with one line for
 * each ticked team found in the progress, then swaps that chart into the view. The date axis is
 * sized to the drawn steps, or to the 30 days up to the cut-off when no line is drawn.
 */
#include "PointsProgressChartWindow.h"

#include "ChampionshipStandings.h"
#include "ChartStyle.h"
#include "Date.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zeph::bathmoi {
namespace {

const QDate DayZero(1899, 12, 30);

// A day of the statistics file on the time axis, at noon so that no time zone moves it.
qint64 AxisTime(double date) {
    // Dates count days from DayZero and the fraction is floored, so 3.75 lands on the third day
    // after it.
    const QDate day = DayZero.addDays(static_cast<qint64>(std::floor(date)));
    return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
}

QString ViewText(StandingsView view) {
    switch (view) {
    case StandingsView::Home:
        return "μόνο οι αγώνες εντός έδρας";
    case StandingsView::Away:
        return "μόνο οι αγώνες εκτός έδρας";
    case StandingsView::All:
        break;
    }
    return "όλοι οι αγώνες";
}

} // namespace

PointsProgressChartWindow::PointsProgressChartWindow(const ChampionshipStandings& standings,
                                                     QWidget* parent)
    : charts::ChartWindow(parent), m_standings(standings) {
    setObjectName("PointsProgressChartWindow");
    resize(1000, 640);
    ChartView = new QChartView(ChartArea);
    ChartView->setObjectName("ChartView");
    ChartView->setRenderHint(QPainter::Antialiasing);
    AreaLayout()->addWidget(ChartView, 1);

    QVBoxLayout* side = SideLayout();
    side->setContentsMargins(4, 8, 8, 8);
    auto* heading = new QLabel("Ομάδες", this);
    heading->setStyleSheet("font-weight: bold;");
    side->addWidget(heading);
    TeamChecks = new QListWidget(this);
    TeamChecks->setObjectName("TeamChecks");
    TeamChecks->setFixedWidth(170);
    side->addWidget(TeamChecks, 1);
    connect(TeamChecks, &QListWidget::itemChanged, this, [this] { Draw(); });
}

QStringList PointsProgressChartWindow::Ticked() const {
    QStringList names;
    for (int i = 0; i < TeamChecks->count(); ++i) {
        if (TeamChecks->item(i)->checkState() == Qt::Checked) {
            names << TeamChecks->item(i)->text();
        }
    }
    return names;
}

void PointsProgressChartWindow::Refresh(const QString& championship) {
    // Ticks are remembered only for the same championship; a different one starts with none
    // remembered.
    const QStringList before = championship == m_championship ? Ticked() : QStringList();
    m_championship = championship;
    // Recomputed from the standings' current stats, settings and view every time, so the lines
    // match the grid.
    m_progress =
        ComputePointsProgress(m_standings.Stats(), m_standings.Settings(), m_standings.ShownView());
    {
        // Blocked so that clearing and adding checkable items does not run Draw once per item;
        // Draw runs once at the end.
        const QSignalBlocker blocker(TeamChecks);
        TeamChecks->clear();
        const StandingsTable& table = m_standings.Table();
        QStringList names;
        for (int row = 0; row < table.RowCount(); ++row) {
            names << QString::fromStdString(table.Row(row).team);
        }
        // If no remembered team is in the new list, nothing would be ticked, so the default ticks
        // apply instead.
        const bool keep = std::any_of(names.begin(), names.end(), [&before](const QString& name) {
            return before.contains(name);
        });
        for (int row = 0; row < names.size(); ++row) {
            auto* item = new QListWidgetItem(names[row], TeamChecks);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Example: on a first refresh, or when every ticked team is gone, rows 0 to 3 are
            // ticked, which are the first FirstTicked teams in the grid's order.
            const bool ticked = keep ? before.contains(names[row]) : row < FirstTicked;
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    Draw();
}

void PointsProgressChartWindow::Draw() {
    const StandingsSettings& settings = m_standings.Settings();
    const QString title = "Πορεία βαθμών — " + m_championship;
    setWindowTitle(title);
    SetSuggestedFileName("bathmoi " + m_championship + ".png");
    // There is no limit text when the setting means all games.
    QString limit =
        settings.lastGamesLimit >= StandingsSettings::AllGames
            ? QString()
            : ", οι " + QString::number(settings.lastGamesLimit) + " τελευταίοι αγώνες κάθε ομάδας";
    Explanation->setText("Οι βαθμοί κάθε ομάδας μετά από κάθε αγώνα της, όπως τους μετρά η "
                         "βαθμολογία: αγώνες πριν από τις " +
                         QString::fromStdString(DateText(settings.cutoffDate)) + ", " +
                         ViewText(m_standings.ShownView()) + limit +
                         ". Επιλέξτε δεξιά ποιες ομάδες θα φαίνονται.");

    auto* chart = new QChart;
    charts::StyleChart(chart);
    chart->setTitle(title);
    auto* dates = new QDateTimeAxis;
    dates->setFormat("dd/MM/yyyy");
    dates->setTitleText("Ημερομηνία");
    dates->setTickCount(7);
    auto* points = new QValueAxis;
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(points, Qt::AlignLeft);

    const QStringList ticked = Ticked();
    const auto& colours = charts::LineColours();
    // These start values are replaced by any step. They are read only when at least one line is
    // drawn.
    double first = INFINITY;
    double last = -INFINITY;
    int top = 0;
    int drawn = 0;
    for (const QString& name : ticked) {
        const auto found =
            std::find_if(m_progress.begin(), m_progress.end(),
                         [&name](const auto& t) { return QString::fromStdString(t.name) == name; });
        // A ticked name with no progress entry gets no line and takes no colour.
        if (found == m_progress.end()) {
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(name + " (" + QString::number(found->Points()) + ")");
        // Colours go by the count of lines drawn, cycling when there are more lines than colours.
        QPen pen(colours[static_cast<std::size_t>(drawn) % colours.size()]);
        pen.setWidth(2);
        line->setPen(pen);
        line->setPointsVisible(true);
        for (const PointsStep& step : found->steps) {
            line->append(static_cast<double>(AxisTime(step.date)), step.points);
            first = std::min(first, step.date);
            last = std::max(last, step.date);
            top = std::max(top, step.points);
        }
        chart->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(points);
        connect(line, &QLineSeries::hovered, this, [name](const QPointF& point, bool status) {
            if (!status) {
                QToolTip::hideText();
                return;
            }
            // x holds milliseconds since the epoch at noon; rounding it back to an integer
            // recovers the day.
            const QDate day = QDateTime::fromMSecsSinceEpoch(std::llround(point.x())).date();
            QToolTip::showText(QCursor::pos(), name + ": " +
                                                   QString::number(std::lround(point.y())) +
                                                   " βαθμοί στις " + day.toString("dd/MM/yyyy"));
        });
        ++drawn;
    }
    if (drawn > 0) {
        // A little room on both sides, so that no point sits on the frame.
        const double pad = std::max(1.0, std::ceil((last - first) * 0.02));
        dates->setRange(QDateTime::fromMSecsSinceEpoch(AxisTime(first - pad)),
                        QDateTime::fromMSecsSinceEpoch(AxisTime(last + pad)));
    } else {
        // With no line drawn, the axis shows the 30 days up to the cut-off.
        const QDateTime cutoff = QDateTime::fromMSecsSinceEpoch(AxisTime(settings.cutoffDate));
        dates->setRange(cutoff.addDays(-30), cutoff);
    }
    // Top of the points axis: a top of 50 gives 53, and no points gives the floor of 3.
    charts::StyleCountAxis(points, "Βαθμοί", std::max(3.0, top * 1.04 + 1.0));
    chart->legend()->setAlignment(Qt::AlignBottom);

    // The new chart is set before the old one is deleted, so the view never holds a deleted chart.
    QChart* old = ChartView->chart();
    ChartView->setChart(chart);
    delete old;
}

} // namespace zeph::bathmoi
