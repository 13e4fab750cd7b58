/*
 * Paints each coupon grid cell from the colours, font id and text that `CouponGridModel` cached. A
 * cell whose text maps to a picture through `CellPictureOf` gets the pixmap, vertically centred,
 * and its text is kept to the strip left of the picture. A focused cell gets a dotted frame in its
 * text colour. Any other model is left to the base delegate.
 */
#include "CouponGridDelegate.h"

#include "CouponGridModel.h"

#include <QPainter>

#include <cmath>

namespace zeph {
namespace {

constexpr int TextMargin = 2;

} // namespace

CouponGridDelegate::CouponGridDelegate(const GridPixmaps& pixmaps, QObject* parent)
    : QStyledItemDelegate(parent), m_pixmaps(pixmaps) {}

void CouponGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const auto* model = qobject_cast<const CouponGridModel*>(index.model());
    if (model == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Model row 0 is grid row 1; the header row is drawn by the header view.
    const int row = index.row() + 1;
    const int col = index.column();
    const CouponGridModel::Cell& cell = model->CachedCell(row, col);
    const QRect& rect = option.rect;

    painter->save();
    painter->setClipRect(rect);
    // The clip keeps the picture and the text inside the cell.
    painter->fillRect(rect, cell.background);

    QRect textRect = rect.adjusted(TextMargin, 0, -TextMargin, 0);
    const CellPicture picture = CellPictureOf(col, model->Grid().Cell(row, col));
    if (picture.picture != GridPicture::None) {
        const QPixmap& pixmap = m_pixmaps.Pixmap(picture.picture);
        if (!pixmap.isNull()) {
            // For example, a cell 20 pixels high with a 13-pixel pixmap gives floor(3.5) = 3, so
            // the pixmap is drawn 3 pixels below the cell's top.
            const int top =
                rect.top() + static_cast<int>(std::floor((rect.height() - pixmap.height()) / 2.0));
            painter->drawPixmap(rect.left() + picture.xOffset, top, pixmap);
        }
        // Text only in the strip before the picture, never over it.
        textRect.setRight(rect.left() + picture.xOffset - 1);
    }
    // A picture placed at or left of the margin leaves no width for text, so none is drawn.
    if (textRect.width() > 0 && !cell.text.isEmpty()) {
        painter->setFont(model->Font(cell.font));
        painter->setPen(cell.foreground);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          cell.text);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(cell.foreground, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

} // namespace zeph
