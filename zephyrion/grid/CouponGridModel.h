#pragma once

// The grid's own headers come before Qt's: the core tables have members that Qt's keyword
// macros would rewrite, so this library builds with QT_NO_KEYWORDS.
#include "CellAppearance.h"
#include "CouponGrid.h"
#include "FlagMatrix.h"
#include "Preferences.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zeph {

// The coupon grid as a Qt table model. Model row r is grid row r + 1; the header row of the
// grid is the horizontal header. Texts, colours and fonts are taken from the grid once per
// `Refresh` and kept, so painting reads them without converting or allocating anything; call
// `Refresh` after every operation on the grid or on the tables it shows.
class CouponGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // What a cell looks like, ready for painting.
    struct Cell {
        QString text;
        QColor background;
        QColor foreground;
        int font = 0; // index into the font cache
    };

    CouponGridModel(CouponGrid& grid, const Preferences& preferences, QObject* parent = nullptr);

    CouponGrid& Grid() { return m_grid; }
    const CouponGrid& Grid() const { return m_grid; }

    // The contra being edited (null when no group is current); its outcomes are coloured in
    // contra mode. Takes effect at the next `Refresh`.
    void SetCurrentContra(const FlagMatrix* contra) { m_contra = contra; }
    const FlagMatrix* CurrentContra() const { return m_contra; }
    // The font that cells without a font name or size of their own use; refreshes.
    void SetBaseFont(const QFont& font);

    // Takes the grid's texts, colours and fonts again and tells the views.
    void Refresh();

    // Grid row 0..RowCount() − 1 as of the last refresh; out-of-range cells read empty.
    const Cell& CachedCell(int gridRow, int col) const;
    const QFont& Font(int id) const { return m_fonts[static_cast<std::size_t>(id)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  Q_SIGNALS:
    // After every `Refresh`, once the views know the new contents.
    void refreshed();

  private:
    using FontKey = std::tuple<std::string, int, int>; // name, points, style bits
    void Rebuild();
    int FontId(const CellStyle& style);

    CouponGrid& m_grid;
    const Preferences& m_preferences;
    const FlagMatrix* m_contra = nullptr;
    QFont m_baseFont;
    int m_rows = 0; // model rows as of the last refresh
    std::vector<Cell> m_cells;
    std::vector<QFont> m_fonts;
    std::map<FontKey, int> m_fontIds;
    Cell m_emptyCell;
};

} // namespace zeph
