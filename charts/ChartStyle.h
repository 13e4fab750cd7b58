#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

#include <vector>

class QChart;
class QValueAxis;

namespace zeph::charts {

// The locale of every chart: Greek, so that the axes show decimal commas.
QLocale ChartLocale();

// A number as the charts write it: `decimals` decimals and a decimal comma.
QString Number(double value, int decimals);
// A share of 0..1 as a percentage with one decimal: 0.595 is "59,5%".
QString Percent(double share);

// The look of every chart of the suite: Greek locale for the axis numbers, no animation, the
// legend below, a readable title.
void StyleChart(QChart* chart);

// A value axis from 0 with whole-number labels and a title; `top` is rounded up to a nice step.
void StyleCountAxis(QValueAxis* axis, const QString& title, double top);

// Colours that stay apart from each other on a white chart, for lines of several teams.
const std::vector<QColor>& LineColours();

} // namespace zeph::charts
