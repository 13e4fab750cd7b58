/*
 * Serves a `CouponGrid` to Qt views through a cache that `Rebuild` fills for every cell, the
 * header row included. Each cell keeps its text, its colours from `CellAppearance` and a font id
 * into `m_fonts`. `FontId` builds each distinct font once and keys it by name, size and style
 * bits. Model rows are grid rows shifted by one, and the horizontal header reads cached row 0.
 * `Refresh` must be called after the grid changes: it resets the model when the row count changed,
 * else it signals that the data changed.
 */
#include "CouponGridModel.h"

#include "CellAppearance.h"

#include <QBrush>

namespace zeph {
namespace {

QColor ToQColor(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The bits make style part of the font key, so bold and plain cells in the same family get
// separate ids.
int StyleBits(const CellStyle& style) {
    return (style.bold ? Preferences::Bold : 0) | (style.italic ? Preferences::Italic : 0) |
           (style.underline ? Preferences::Underline : 0) |
           (style.strikeOut ? Preferences::StrikeOut : 0);
}

} // namespace

CouponGridModel::CouponGridModel(CouponGrid& grid, const Preferences& preferences, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_preferences(preferences) {
    // Id 0 is always the base font; the empty cell returned for out-of-range reads uses it.
    m_emptyCell.font = 0;
    m_fonts.push_back(m_baseFont);
    Rebuild();
}

void CouponGridModel::SetBaseFont(const QFont& font) {
    m_baseFont = font;
    // Font ids point into `m_fonts`, so both tables are reset together, and `Refresh` then gives
    // every cell a new id.
    m_fonts.assign(1, m_baseFont);
    m_fontIds.clear();
    Refresh();
}

int CouponGridModel::FontId(const CellStyle& style) {
    const FontKey key{style.fontName, style.pointSize, StyleBits(style)};
    const auto found = m_fontIds.find(key);
    if (found != m_fontIds.end()) {
        return found->second;
    }
    // A new font starts from the base font, so an empty name or a size of 0 or less keeps the base
    // family or size.
    QFont font = m_baseFont;
    if (!style.fontName.empty()) {
        font.setFamily(QString::fromStdString(style.fontName));
    }
    if (style.pointSize > 0) {
        font.setPointSize(style.pointSize);
    }
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    const int id = static_cast<int>(m_fonts.size());
    m_fonts.push_back(font);
    m_fontIds.emplace(key, id);
    return id;
}

void CouponGridModel::Rebuild() {
    const int rows = m_grid.RowCount();
    const GridMode mode = m_grid.Mode();
    // The cache covers all grid rows, including header row 0, times the fixed column count.
    m_cells.resize(static_cast<std::size_t>(rows) * CouponGrid::Columns);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < CouponGrid::Columns; ++col) {
            Cell& cell = m_cells[static_cast<std::size_t>(row) * CouponGrid::Columns +
                                 static_cast<std::size_t>(col)];
            const std::string& text = m_grid.Cell(row, col);
            cell.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            const CellStyle style = CellAppearance(m_grid, row, col, mode, m_contra, m_preferences);
            cell.background = ToQColor(style.background);
            cell.foreground = ToQColor(style.text);
            cell.font = FontId(style);
        }
    }
    // Excludes the header row, so a grid holding only its heading row shows zero model rows.
    m_rows = rows - 1;
}

void CouponGridModel::Refresh() {
    // A changed row count needs a full reset. An unchanged one updates rows 0..m_rows-1 and the
    // header in place, and skips the data signal when there are no rows.
    if (m_grid.RowCount() - 1 != m_rows) {
        beginResetModel();
        Rebuild();
        endResetModel();
    } else {
        Rebuild();
        if (m_rows > 0) {
            Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, CouponGrid::Columns - 1));
        }
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, CouponGrid::Columns - 1);
    }
    Q_EMIT refreshed();
}

const CouponGridModel::Cell& CouponGridModel::CachedCell(int gridRow, int col) const {
    // Out-of-range reads return the empty cell rather than touching the cache.
    if (gridRow < 0 || gridRow > m_rows || col < 0 || col >= CouponGrid::Columns) {
        return m_emptyCell;
    }
    return m_cells[static_cast<std::size_t>(gridRow) * CouponGrid::Columns +
                   static_cast<std::size_t>(col)];
}

int CouponGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int CouponGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CouponGrid::Columns;
}

QVariant CouponGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Model row r is grid row r+1.
    const Cell& cell = CachedCell(index.row() + 1, index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::BackgroundRole:
        return QBrush(cell.background);
    case Qt::ForegroundRole:
        return QBrush(cell.foreground);
    case Qt::FontRole:
        return Font(cell.font);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant CouponGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Row numbers start at 1, so each equals the grid row it labels.
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }
    if (section < 0 || section >= CouponGrid::Columns) {
        return {};
    }
    const Cell& cell = CachedCell(0, section);
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::BackgroundRole:
        return QBrush(cell.background);
    case Qt::ForegroundRole:
        return QBrush(cell.foreground);
    case Qt::FontRole:
        return Font(cell.font);
    default:
        return {};
    }
}

Qt::ItemFlags CouponGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zeph
