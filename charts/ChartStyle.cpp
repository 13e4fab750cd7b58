/*
 * Formats numbers and styles Qt charts in one shared way. A Greek locale without group separators
 * is used both for the text helpers and for the labels that charts draw on their own axes.
 * StyleChart gives the title, legend and margins a common look. StyleCountAxis picks a tick step
 * for an axis that counts from zero. LineColours gives every caller the same ordered palette.
 */
#include "ChartStyle.h"

#include <QChart>
#include <QFont>
#include <QLegend>
#include <QValueAxis>

#include <cmath>

namespace zeph::charts {

QLocale ChartLocale() {
    QLocale locale(QLocale::Greek, QLocale::Greece);
    // Without group separators, 1234.5 with one decimal is written "1234,5" rather than "1234.5"
    // with a dot before the hundreds.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString Number(double value, int decimals) {
    // A fresh locale is built on each call. The 'f' format always gives exactly `decimals` digits,
    // so Number(3.14159, 2) is "3,14".
    return ChartLocale().toString(value, 'f', decimals);
}

QString Percent(double share) {
    // The share is scaled by 100 and given one decimal, so 0.1234 becomes "12,3%".
    return Number(share * 100.0, 1) + "%";
}

void StyleChart(QChart* chart) {
    chart->setLocale(ChartLocale());
    // Without this, the chart ignores the locale set above, and axis labels keep a decimal point.
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(6, 6, 6, 6));
    QFont title("DejaVu Sans");
    title.setPointSize(11);
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont legend("DejaVu Sans");
    legend.setPointSize(9);
    chart->legend()->setFont(legend);
}

void StyleCountAxis(QValueAxis* axis, const QString& title, double top) {
    // Steps of 1, 2, 5, 10, 20, 50 ... so that at most seven lines cross the chart: more
    // would crowd the labels of a low chart.
    double step = 1.0;
    // Worked case for top = 23: step 1 becomes 2 (23/1 > 6), then 5 (23/2 = 11.5 > 6). At 23/5 =
    // 4.6 the loop stops.
    while (top / step > 6.0) {
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        // The mantissa is the step's leading digit: 1 becomes 2 (×2), 2 becomes 5 (×2.5), and 5
        // becomes 10 (×2).
        step *= mantissa < 1.5 ? 2.0 : (mantissa < 3.0 ? 2.5 : 2.0);
    }
    // The range runs up to the next multiple of the step: 23 with step 5 ends at 25. The max keeps
    // the range from being empty when top is 0 or negative, so end is then one step.
    const double end = std::max(step, std::ceil(top / step) * step);
    axis->setRange(0.0, end);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchoring ticks at 0 puts every grid line on a multiple of the step, starting at the axis
    // origin.
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    axis->setLabelFormat("%.0f");
    axis->setTitleText(title);
}

const std::vector<QColor>& LineColours() {
    // The palette is built once on the first call, and the same ten colours are returned to every
    // caller.
    static const std::vector<QColor> colours = {QColor(0x1F, 0x77, 0xB4), QColor(0xD6, 0x27, 0x28),
                                                QColor(0x2C, 0xA0, 0x2C), QColor(0xFF, 0x7F, 0x0E),
                                                QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
                                                QColor(0xE3, 0x77, 0xC2), QColor(0x7F, 0x7F, 0x7F),
                                                QColor(0xBC, 0xBD, 0x22), QColor(0x17, 0xBE, 0xCF)};
    return colours;
}

} // namespace zeph::charts
