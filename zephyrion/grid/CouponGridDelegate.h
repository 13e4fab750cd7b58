#pragma once

#include "GridPixmaps.h"

#include <QStyledItemDelegate>

namespace zeph {

// Paints the cells of the coupon grid from the colours, fonts and texts that `CouponGridModel`
// keeps: the background, then either the cell's picture (the championship flag, the kind, the
// odds table) or its text. Nothing is drawn over a picture; the championship column keeps its
// text in the strip left of the flag. Only works with a `CouponGridModel`.
class CouponGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit CouponGridDelegate(const GridPixmaps& pixmaps, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const GridPixmaps& m_pixmaps;
};

} // namespace zeph
