#pragma once

#include "CouponGridModel.h"

#include "CouponGridDelegate.h"

#include <QTableView>

#include <cstdint>

namespace zeph {

// `GridPlires`: the coupon grid on the main window. Shows a `CouponGrid` through its own model
// and delegate, follows the grid's layout after every refresh, and writes back the widths that
// the player drags. The window connects the signals to the grid's operations and calls
// `Refresh` afterwards. Rows in the signals are grid rows (1 = first match).
class CouponGridView : public QTableView {
    Q_OBJECT

  public:
    CouponGridView(CouponGrid& grid, const Preferences& preferences, const GridPixmaps& pixmaps,
                   QWidget* parent = nullptr);

    CouponGridModel& Model() { return *m_model; }
    CouponGrid& Grid() { return m_model->Grid(); }

    // Takes the grid's contents and layout again.
    void Refresh() { m_model->Refresh(); }
    // Column widths, default row height and header height from the grid's layout.
    void ApplyLayout();
    // The contra being edited, null when no group is current; takes effect at the next refresh.
    void SetCurrentContra(const FlagMatrix* contra) { m_model->SetCurrentContra(contra); }
    // Moves the cursor to a grid row (1 = first match) and column.
    void SetCursor(int row, int col);
    // Background of the area without cells, a Windows RGB colour value (preference 73).
    void SetGridBackground(std::int32_t colour);

  Q_SIGNALS:
    // A left click on a match cell (the select-cell event).
    void cellClicked(int row, int col);
    void headerClicked(int col);
    void cellDoubleClicked(int row, int col);
    // F1: the help context of the current grid mode (30, 40 or 60).
    void helpRequested(int helpContext);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnSectionResized(int col, int oldSize, int newSize);

    CouponGridModel* m_model;       // child of the view
    CouponGridDelegate* m_delegate; // child of the view
    bool m_applyingLayout = false;
};

} // namespace zeph
