/*
 * Paints a two-row horizontal header. Qt paints each section through paintSection, which fills it
 * white, draws its grey dividers and puts the model's caption in the lower half. paintEvent lets
 * the base class paint first, then draws each stored heading across the upper half of its span of
 * columns. SetHeadings replaces the spans and repaints. The height stays at Height in both the
 * widget and its size hint.
 */
#include "BathmoiHeader.h"

#include <QPainter>

namespace zeph::bathmoi {
namespace {

const QColor Text(0, 0, 255);
const QColor Lines(170, 170, 170);

} // namespace

BathmoiHeader::BathmoiHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Clickable sections make the header emit sectionClicked. With highlighting off, a click
    // leaves no mark.
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(10);
    setFixedHeight(Height);
}

void BathmoiHeader::SetHeadings(std::vector<Heading> headings) {
    m_headings = std::move(headings);
    viewport()->update();
}

QSize BathmoiHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(Height);
    return size;
}

void BathmoiHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, Qt::white);
    painter->setPen(Lines);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(Text);
    painter->setFont(font());
    const QString caption = model() != nullptr
                                ? model()->headerData(logicalIndex, orientation()).toString()
                                : QString();
    // The top offset of half the height puts the caption in the lower band. With Height 36 the
    // text is centred in rows 18 to 36, leaving the upper 18 rows to paintEvent's headings.
    painter->drawText(rect.adjusted(1, rect.height() / 2, -1, 0), Qt::AlignCenter, caption);
    painter->restore();
}

void BathmoiHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    painter.setFont(font());
    const int band = height() / 2;
    for (const Heading& heading : m_headings) {
        // A span that is reversed, or that reaches past the last column, is skipped rather than
        // drawn.
        if (heading.first > heading.last || heading.last >= count()) {
            continue;
        }
        // Viewport positions follow horizontal scrolling, so a heading stays over its columns.
        const int left = sectionViewportPosition(heading.first);
        const int right = sectionViewportPosition(heading.last) + sectionSize(heading.last);
        const QRect rect(left, 0, right - left, band);
        // The fill is one pixel narrower so that the divider on the rect's right edge is drawn
        // over it.
        painter.fillRect(rect.adjusted(0, 0, -1, 0), Qt::white);
        painter.setPen(Lines);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.setPen(Text);
        painter.drawText(rect, Qt::AlignCenter, heading.text);
    }
}

} // namespace zeph::bathmoi
