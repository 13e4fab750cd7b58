/*
 * Builds a two-row grid whose second row mirrors the symmetry and alternation cells of the shared
 * criteria table, and keeps the grid in step with that table. A click goes to GeneralTerms::Click,
 * and the cells are repainted only when Click reports a change. "Μηδενισμός" resets the table
 * through GeneralTerms::Reset and then repaints. Every show also repaints, because the table can
 * change while the window is hidden.
 */
#include "GeneralTermsWindow.h"

#include "CriteriaTable.h"
#include "GeneralTerms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph {
namespace {

const QColor HeadingBackground(0xE8, 0xEE, 0xF8);

// Makes a centred cell that is enabled but neither selectable nor editable, so clicks still reach
// cellClicked while the grid never shows a selection or an editor.
QTableWidgetItem* Cell(const char* text) {
    auto* item = new QTableWidgetItem(QString::fromUtf8(text));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

GeneralTermsWindow::GeneralTermsWindow(CriteriaTable& criteria, QWidget* parent)
    : QWidget(parent, Qt::Window), m_criteria(criteria) {
    setObjectName("Tgenikoi_oroi");
    setWindowTitle(QString::fromUtf8(GeneralTerms::Caption));

    auto* column = new QVBoxLayout(this);
    BuildGrid();
    column->addWidget(HyperGrid1);

    Label1 = new QLabel(QString::fromUtf8(GeneralTerms::Note), this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    column->addWidget(Label1);

    auto* commands = new QHBoxLayout;
    Label2 = new QLabel(QString::fromUtf8("Θέλω να..."), this);
    Label2->setObjectName("Label2");
    QFont heading = Label2->font();
    heading.setBold(true);
    Label2->setFont(heading);
    Midenismos = new QPushButton(QString::fromUtf8("Μηδενισμός"), this);
    Midenismos->setObjectName("Midenismos");
    Exodos = new QPushButton(QString::fromUtf8("Εξοδος"), this);
    Exodos->setObjectName("Exodos");
    commands->addWidget(Label2);
    commands->addStretch(1);
    commands->addWidget(Midenismos);
    commands->addWidget(Exodos);
    column->addLayout(commands);

    connect(HyperGrid1, &QTableWidget::cellClicked, this, &GeneralTermsWindow::HyperGrid1Click);
    connect(Midenismos, &QPushButton::clicked, this, &GeneralTermsWindow::MidenismosClick);
    connect(Exodos, &QPushButton::clicked, this, &QWidget::close);
    // Paints once here so the cells are already right before the first show; resizing to the size
    // hint then fits the window around the fixed-size grid.
    PaintCells();
    resize(sizeHint());
}

void GeneralTermsWindow::BuildGrid() {
    // Headers and scroll bars are turned off, and the grid gets a fixed size equal to its cells
    // plus its frame, so exactly both rows and all columns show.
    HyperGrid1 = new QTableWidget(GeneralTerms::GridRows, GeneralTerms::GridColumns, this);
    HyperGrid1->setObjectName("HyperGrid1");
    HyperGrid1->horizontalHeader()->hide();
    HyperGrid1->verticalHeader()->hide();
    HyperGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    HyperGrid1->setFocusPolicy(Qt::NoFocus);
    HyperGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HyperGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HyperGrid1->setCursor(Qt::PointingHandCursor);

    // Row 0: the two headings over their blocks.
    for (int c = 0; c < GeneralTerms::GridColumns; ++c) {
        QTableWidgetItem* item = Cell("");
        item->setBackground(HeadingBackground);
        HyperGrid1->setItem(0, c, item);
    }
    HyperGrid1->item(0, GeneralTerms::FirstSymmetry)
        ->setText(QString::fromUtf8(GeneralTerms::SymmetryHeading));
    HyperGrid1->item(0, GeneralTerms::FirstAlternation)
        ->setText(QString::fromUtf8(GeneralTerms::AlternationsHeading));
    // Each heading spans its own block, covering Last − First + 1 columns. Cells under the other
    // columns of a span keep their empty heading items.
    HyperGrid1->setSpan(0, GeneralTerms::FirstSymmetry, 1,
                        GeneralTerms::LastSymmetry - GeneralTerms::FirstSymmetry + 1);
    HyperGrid1->setSpan(0, GeneralTerms::FirstAlternation, 1,
                        GeneralTerms::LastAlternation - GeneralTerms::FirstAlternation + 1);

    // Row 1: white cells, black bold text of size 10.
    QFont font = HyperGrid1->font();
    font.setBold(true);
    font.setPointSize(10);
    for (int c = 0; c < GeneralTerms::GridColumns; ++c) {
        QTableWidgetItem* item = Cell(GeneralTerms::CellText(c));
        item->setFont(font);
        HyperGrid1->setItem(GeneralTerms::CellsRow, c, item);
    }

    const QFontMetrics metrics(font);
    // Column 0 is as wide as AllPointsText in the bold size-10 font, plus 16 pixels of room; every
    // other column is 26 pixels wide.
    HyperGrid1->setColumnWidth(
        0, metrics.horizontalAdvance(QString::fromUtf8(GeneralTerms::AllPointsText)) + 16);
    for (int c = 1; c < GeneralTerms::GridColumns; ++c) {
        HyperGrid1->setColumnWidth(c, 26);
    }
    HyperGrid1->setRowHeight(0, 24);
    HyperGrid1->setRowHeight(1, 28);
    int width = 2 * HyperGrid1->frameWidth();
    for (int c = 0; c < GeneralTerms::GridColumns; ++c) {
        width += HyperGrid1->columnWidth(c);
    }
    // The height is the two row heights, 24 + 28, plus the frame on both sides. If a row height
    // above changes without this line, the grid is cut off or padded.
    HyperGrid1->setFixedSize(width, 2 * HyperGrid1->frameWidth() + 24 + 28);
}

// A set cell is drawn black; its number stays readable in white.
void GeneralTermsWindow::PaintCells() {
    for (int c = 0; c < GeneralTerms::GridColumns; ++c) {
        // The item must exist: this relies on BuildGrid having already filled every column of
        // CellsRow, which the constructor does before painting.
        QTableWidgetItem* item = HyperGrid1->item(GeneralTerms::CellsRow, c);
        const bool set = GeneralTerms::CellSet(m_criteria, c);
        item->setBackground(set ? QColor(Qt::black) : QColor(Qt::white));
        item->setForeground(set ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void GeneralTermsWindow::HyperGrid1Click(int row, int col) {
    // Repaints only when Click reports a change, so clicks that Click ignores leave the cells as
    // they are.
    if (GeneralTerms::Click(m_criteria, row, col)) {
        PaintCells();
    }
}

void GeneralTermsWindow::MidenismosClick() {
    GeneralTerms::Reset(m_criteria);
    PaintCells();
}

void GeneralTermsWindow::showEvent(QShowEvent* event) {
    PaintCells();
    QWidget::showEvent(event);
}

} // namespace zeph
