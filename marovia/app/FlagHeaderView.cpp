/*
 * Paints each horizontal header section by hand: a fixed background fill, faint white lines on the
 * right and bottom edges, then the caption centred in white. When FlagIndexOf maps the caption to
 * a loaded flag, the flag is drawn 2 px from the left and the text box starts 2 px after it. The
 * FlagPictures is held by reference, so it must outlive the view.
 */
#include "FlagHeaderView.h"

#include "CellAttributes.h"
#include "FlagPictures.h"
#include "FlagPrefixes.h"

#include <QPainter>

namespace zeph::marovia {

FlagHeaderView::FlagHeaderView(const FlagPictures& flags, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_flags(flags) {}

void FlagHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, QColor(QRgb(FixedBackground)));
    // Alpha 90 of 255 makes the separator lines translucent over the background.
    painter->setPen(QColor(255, 255, 255, 90));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QString text = model() != nullptr
                             ? model()->headerData(logicalIndex, orientation()).toString()
                             : QString();
    QRect textRect = rect.adjusted(2, 0, -2, 0);
    // An index outside the table, or a flag that failed to load, gives a null pixmap, and the
    // caption keeps the full section width.
    const QPixmap& flag = m_flags.Picture(FlagIndexOf(text.toStdString()));
    if (!flag.isNull()) {
        const int top = FlagTop(rect.top(), rect.height(), flag.height());
        painter->drawPixmap(rect.left() + 2, top, flag);
        // For a section at left 100 and a 20-pixel flag, the flag sits at x 102 and the text box
        // starts at 124.
        textRect.setLeft(rect.left() + 2 + flag.width() + 2);
    }
    painter->setPen(QColor(QRgb(White)));
    painter->setFont(font());
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace zeph::marovia
