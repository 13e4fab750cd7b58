/*
 * Builds and drives the grid widget. The constructor creates the model and delegate as children of
 * the view, sets up the table and its headers, and connects header clicks, column resizes and
 * model refreshes. ApplyLayout copies widths and heights from the grid's layout into the view, and
 * OnSectionResized writes the player's drags back into that layout. The m_applyingLayout flag
 * keeps these two from feeding each other. The mouse handlers turn model rows into grid rows
 * (model row + 1) before they emit.
 */
#include "CouponGridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace zeph {

CouponGridView::CouponGridView(CouponGrid& grid, const Preferences& preferences,
                               const GridPixmaps& pixmaps, QWidget* parent)
    : QTableView(parent), m_model(new CouponGridModel(grid, preferences, this)),
      m_delegate(new CouponGridDelegate(pixmaps, this)) {
    setObjectName("GridPlires");
    // Set before setModel, so the model's first cache is built with the view's own font.
    m_model->SetBaseFont(font());
    setModel(m_model);
    setItemDelegate(m_delegate);

    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(header, &QHeaderView::sectionClicked, this, &CouponGridView::headerClicked);
    connect(header, &QHeaderView::sectionResized, this, &CouponGridView::OnSectionResized);
    // While the model resets, the flag is raised so that the resizes Qt makes along the way are
    // not stored as player widths; ApplyLayout lowers it again when `refreshed` arrives.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_applyingLayout = true; });
    connect(m_model, &CouponGridModel::refreshed, this, &CouponGridView::ApplyLayout);
    // The refresh triggered by SetBaseFont ran before `refreshed` was connected, so the layout is
    // applied here once by hand.
    ApplyLayout();
}

void CouponGridView::ApplyLayout() {
    m_applyingLayout = true;
    const GridLayout& layout = m_model->Grid().Layout();
    for (int col = 0; col < CouponGrid::Columns; ++col) {
        const int width = layout.ColumnWidth(col);
        // Width 0 hides a column, so the field columns stay hidden until the layout gives them a
        // width; only widths that differ are set.
        setColumnHidden(col, width == 0);
        if (width > 0 && columnWidth(col) != width) {
            setColumnWidth(col, width);
        }
    }
    verticalHeader()->setDefaultSectionSize(layout.DefaultRowHeight());
    horizontalHeader()->setFixedHeight(layout.HeaderRowHeight());
    m_applyingLayout = false;
}

void CouponGridView::OnSectionResized(int col, int /*oldSize*/, int newSize) {
    // Nothing is stored while a layout is being applied, or for a hidden column, whose size of 0
    // would replace its stored width.
    if (!m_applyingLayout && !isColumnHidden(col)) {
        m_model->Grid().Layout().SetColumnWidth(col, newSize);
    }
}

void CouponGridView::SetCursor(int row, int col) {
    // Grid row 1 is model row 0; grid row 0, or a row beyond the last refresh, gives an invalid
    // index and the cursor stays put.
    const QModelIndex target = m_model->index(row - 1, col);
    if (target.isValid()) {
        setCurrentIndex(target);
        scrollTo(target);
    }
}

void CouponGridView::SetGridBackground(std::int32_t colour) {
    // QPalette::Base is the background that the item view paints behind and around its cells.
    const Rgb rgb = Rgb::FromWindows(colour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(rgb.red, rgb.green, rgb.blue));
    setPalette(palette);
}

void CouponGridView::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, so Qt moves the current index before the signal; a click
    // outside the cells gives an invalid index and emits nothing.
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        Q_EMIT cellClicked(index.row() + 1, index.column());
    }
}

void CouponGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        Q_EMIT cellDoubleClicked(index.row() + 1, index.column());
    }
}

void CouponGridView::keyPressEvent(QKeyEvent* event) {
    // F1 is accepted and returned before the base handler, so the table never treats it as
    // navigation.
    if (event->key() == Qt::Key_F1) {
        Q_EMIT helpRequested(CouponGrid::HelpContext(m_model->Grid().Mode()));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace zeph
