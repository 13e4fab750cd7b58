/*
 * Paints a cell's fill from the first that applies: the highlight when selected, else the item's
 * BackgroundRole brush, else the palette's base. The pen is chosen the same way: highlighted text,
 * else ForegroundRole, else the palette's text colour. The text is then drawn left-aligned, inset
 * 2 px on the left and 1 px on the right.
 */
#include "StatisticsCellDelegate.h"

#include <QPainter>

namespace zeph::marovia {

void StatisticsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->save();
    painter->fillRect(option.rect, selected               ? option.palette.highlight()
                                   : background.isValid() ? background.value<QBrush>()
                                                          : option.palette.base());
    painter->setPen(selected               ? option.palette.highlightedText().color()
                    : foreground.isValid() ? foreground.value<QBrush>().color()
                                           : option.palette.text().color());
    painter->setFont(option.font);
    // Clipping cuts a text that is too long at the cell's edge instead of letting it spill into
    // the next cell.
    painter->setClipRect(option.rect);
    painter->drawText(option.rect.adjusted(2, 0, -1, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace zeph::marovia
