#pragma once

#include <QStyledItemDelegate>

namespace zeph::marovia {

// Draws a grid cell the way the grid's own drawing does: the cell's colour (the highlight
// when selected), then its text two pixels from the left edge, never shortened with an
// ellipsis, so that "100,00%" shows whole in a 50-pixel column.
class StatisticsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace zeph::marovia
