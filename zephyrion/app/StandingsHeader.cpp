/*
 * Draws a header in two bands. paintSection puts each column's model caption in the lower half.
 * paintEvent then paints each stored heading across the top half of its column range, so the upper
 * halves of the spanned sections read as one white cell. SetHeadings replaces the list and
 * repaints.
 */
#include "StandingsHeader.h"

#include <QPainter>

namespace zeph {

StandingsHeader::StandingsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    setMinimumSectionSize(10);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void StandingsHeader::SetHeadings(std::vector<Heading> headings) {
    m_headings = std::move(headings);
    updateGeometry();
    viewport()->update();
}

QSize StandingsHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Leaves room for two text lines, one per band, plus 8 pixels; a font height of 15 gives 38.
    size.setHeight(2 * fontMetrics().height() + 8);
    return size;
}

void StandingsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, Qt::white);
    painter->setPen(QColor(160, 160, 160));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // Only the lower half is used; the upper band is left to paintEvent's headings.
    const QRect lower = rect.adjusted(1, rect.height() / 2, -1, 0);
    painter->setPen(Qt::black);
    painter->setFont(font());
    painter->drawText(lower, Qt::AlignCenter,
                      model() != nullptr
                          ? model()->headerData(logicalIndex, orientation()).toString()
                          : QString());
    painter->restore();
}

void StandingsHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    painter.setFont(font());
    const int band = height() / 2;
    for (const Heading& heading : m_headings) {
        // Reversed ranges, and ranges that reach past the last section, are skipped rather than
        // drawn.
        if (heading.first > heading.last || heading.last >= count()) {
            continue;
        }
        const int left = sectionViewportPosition(heading.first);
        // Viewport positions follow scrolling. Sections 2..4 of width 50, with section 2 at x 100,
        // give a rect starting at 100 that is 150 wide.
        const int right = sectionViewportPosition(heading.last) + sectionSize(heading.last);
        const QRect rect(left, 0, right - left, band);
        // The fill hides the inner section borders in the top band, so the heading reads as one
        // cell; the right border is then redrawn.
        painter.fillRect(rect.adjusted(0, 0, -1, 0), Qt::white);
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, heading.text);
    }
}

} // namespace zeph
