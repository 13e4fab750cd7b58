/*
 * Turns a QLabel into a link. The palette's text colour switches between the normal and the hover
 * colour as the mouse enters and leaves. A left release inside the label emits clicked.
 */
#include "LinkLabel.h"

#include <QMouseEvent>

namespace zeph::bathmoi {

LinkLabel::LinkLabel(const QString& text, QColor colour, QColor hover, QWidget* parent)
    : QLabel(text, parent), m_colour(colour), m_hover(hover) {
    QFont font("Arial");
    font.setPixelSize(13);
    font.setBold(true);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    Paint(m_colour);
}

void LinkLabel::Paint(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    Paint(m_hover);
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    Paint(m_colour);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so pressing and then dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

} // namespace zeph::bathmoi
