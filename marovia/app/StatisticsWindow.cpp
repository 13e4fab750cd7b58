/*
 * Builds the statistics window: a grid with the flag header and the cell delegate, a panel with
 * the championship list, the sign list, the chart and exit buttons, and a status bar. BuildWindow
 * creates the widgets, then FormCreate fills and connects them and computes the first grid. Any
 * change of either list reruns ComputeStatistics into m_grid. ShowGrid turns m_grid's row 0 into
 * header captions and its later rows into table rows shifted up by one, then colours every cell
 * through CellAttributes. The chart window is created on the first click and from then on follows
 * both lists.
 */
#include "StatisticsWindow.h"

#include "CellAttributes.h"
#include "ComputeStatistics.h"
#include "FlagHeaderView.h"
#include "MaroviaData.h"
#include "OddsBandChartWindow.h"
#include "StatisticsCellDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph::marovia {
namespace {

// Pixel heights of the header and of every row; both headers use Fixed mode, so these heights
// hold.
constexpr int HeaderHeight = 31;
constexpr int RowHeight = 20;

QColor Colour(std::uint32_t rgb) {
    return QColor(QRgb(rgb));
}

} // namespace

StatisticsWindow::StatisticsWindow(const MaroviaData& tables, const FlagPictures& flags,
                                   QWidget* parent)
    : QMainWindow(parent), m_data(tables), m_flags(flags) {
    setObjectName("Tanalytika_stat_krath");
    BuildWindow();
    FormCreate();
}

void StatisticsWindow::BuildWindow() {
    setObjectName("analytika_stat_krath");
    setWindowTitle("Επιλέξτε τι Σημείο και το πρωτάθλημα που θέλετε να δείτε.");
    resize(584, 572);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    HyperGrid1 = new QTableWidget(central);
    HyperGrid1->setObjectName("HyperGrid1");
    HyperGrid1->setColumnCount(StatisticsGrid::ColumnCount);
    // The header keeps a reference to m_flags, so the pictures must outlive this window.
    HyperGrid1->setHorizontalHeader(new FlagHeaderView(m_flags, HyperGrid1));
    QFont cellFont("arial greel");
    cellFont.setPointSize(8);
    HyperGrid1->setFont(cellFont);
    HyperGrid1->horizontalHeader()->setFont(cellFont);
    HyperGrid1->horizontalHeader()->setFixedHeight(HeaderHeight);
    HyperGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HyperGrid1->horizontalHeader()->setHighlightSections(false);
    HyperGrid1->verticalHeader()->hide();
    // Lowering the minimum to 1 keeps a larger style minimum from forcing rows above RowHeight.
    HyperGrid1->verticalHeader()->setMinimumSectionSize(1);
    HyperGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    HyperGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int col = 0; col < StatisticsGrid::ColumnCount; ++col) {
        // ColumnWidths is indexed by column and so needs at least ColumnCount entries.
        HyperGrid1->setColumnWidth(col,
                                   StatisticsGrid::ColumnWidths()[static_cast<std::size_t>(col)]);
    }
    HyperGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    HyperGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    HyperGrid1->setWordWrap(false);
    // The delegate draws text without an ellipsis; word wrap is off so a long text stays on one
    // line.
    HyperGrid1->setItemDelegate(new StatisticsCellDelegate(HyperGrid1));
    QPalette gridPalette = HyperGrid1->palette();
    gridPalette.setColor(QPalette::Highlight, QColor(0x00, 0xCA, 0xC5));
    gridPalette.setColor(QPalette::HighlightedText, QColor(0x29, 0x72, 0x87));
    gridPalette.setColor(QPalette::Base, Colour(PlainBackground));
    HyperGrid1->setPalette(gridPalette);
    column->addWidget(HyperGrid1, 1);

    Panel2 = new QFrame(central);
    Panel2->setObjectName("Panel2");
    Panel2->setAutoFillBackground(true);
    QPalette panelPalette = Panel2->palette();
    panelPalette.setColor(QPalette::Window, QColor(0xE1, 0xFB, 0xFC));
    Panel2->setPalette(panelPalette);
    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(6, 5, 6, 5);
    karth_lista = new QComboBox(Panel2);
    karth_lista->setObjectName("karth_lista");
    karth_lista->setFixedWidth(268);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({"1", "Χ", "2"});
    ComboBox1->setFixedWidth(60);
    LMDShapeButton1 = new QPushButton("Εξοδος", Panel2);
    LMDShapeButton1->setObjectName("LMDShapeButton1");
    LMDShapeButton1->setStyleSheet(
        "QPushButton { background: #008080; color: white; border: 1px solid #005f5f;"
        " border-radius: 10px; padding: 3px 18px; font-weight: bold; }"
        "QPushButton:pressed { background: #005f5f; }");
    ChartButton = new QPushButton("Γράφημα", Panel2);
    ChartButton->setObjectName("ChartButton");
    ChartButton->setToolTip("Πόσο συχνά ήρθε το σημείο ανά απόδοση, σε γράφημα");
    bar->addWidget(karth_lista);
    bar->addWidget(ComboBox1);
    bar->addWidget(ChartButton);
    bar->addStretch(1);
    bar->addWidget(LMDShapeButton1);
    column->addWidget(Panel2);
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    m_statusText = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_statusText, 1);
    setStatusBar(StatusBar1);

    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void StatisticsWindow::FormCreate() {
    ComboBox1->setCurrentIndex(0);
    // 41 placeholder rows; ShowGrid then sets the real count from m_grid.
    HyperGrid1->setRowCount(42 - 1);
    for (const std::string& item : m_data.SelectorItems()) {
        karth_lista->addItem(QString::fromStdString(item));
    }
    karth_lista->setCurrentIndex(0);
    // Connected only after the list is filled and set to 0, so filling it runs no computation; the
    // explicit call below runs the first one.
    connect(karth_lista, &QComboBox::currentIndexChanged, this,
            &StatisticsWindow::karth_listaChange);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &StatisticsWindow::ComboBox1Change);
    connect(LMDShapeButton1, &QPushButton::clicked, this, &StatisticsWindow::LMDShapeButton1Click);
    connect(ChartButton, &QPushButton::clicked, this, &StatisticsWindow::ChartButtonClick);
    karth_listaChange();
}

void StatisticsWindow::karth_listaChange() {
    // The index is -1 when the list is empty, and there is nothing to compute then.
    if (karth_lista->currentIndex() < 0) {
        return;
    }
    // ShowStatus repaints at once, so the wait text shows while the computation holds the event
    // loop.
    ShowStatus(PleaseWaitText);
    m_grid = ComputeStatistics(m_data.records(), m_data.ResultBound(), m_data.Championships(),
                               karth_lista->currentIndex(), std::max(ComboBox1->currentIndex(), 0),
                               &m_data.Order());
    ShowGrid();
    ShowStatus(QString::fromStdString(m_grid.Status()));
    // m_statisticsReady stays true once any run has counted; m_computed is set after every run.
    if (m_grid.Counted()) {
        m_statisticsReady = true;
    }
    m_computed = true;
}

void StatisticsWindow::ComboBox1Change() {
    karth_listaChange();
}

void StatisticsWindow::LMDShapeButton1Click() {
    close();
}

OddsBandChartWindow* StatisticsWindow::Chart() const {
    return m_chart;
}

void StatisticsWindow::ChartButtonClick() {
    if (m_chart == nullptr) {
        // A child of this window, so it is destroyed with it; later clicks reuse it.
        m_chart = new OddsBandChartWindow(m_data, this);
        auto follow = [this] {
            if (m_chart != nullptr && karth_lista->currentIndex() >= 0) {
                m_chart->ShowBands(karth_lista->currentIndex(),
                                   std::max(ComboBox1->currentIndex(), 0));
            }
        };
        // These are connected after FormCreate's connections, so the grid is recomputed before the
        // chart follows. The chart as context ends the connection if the chart is destroyed.
        connect(karth_lista, &QComboBox::currentIndexChanged, m_chart, follow);
        connect(ComboBox1, &QComboBox::currentIndexChanged, m_chart, follow);
    }
    // An empty list gives -1, which is read as item 0.
    m_chart->ShowBands(std::max(karth_lista->currentIndex(), 0),
                       std::max(ComboBox1->currentIndex(), 0));
    // On later clicks this brings the existing chart window to the front.
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

QString StatisticsWindow::StatusText() const {
    return m_statusText->text();
}

void StatisticsWindow::ShowStatus(const QString& text) {
    m_statusText->setText(text);
    // repaint rather than update, so the text is drawn before a long computation starts.
    m_statusText->repaint();
}

void StatisticsWindow::ShowGrid() {
    // Updates stay off while every item is replaced, so the grid is redrawn once at the end.
    HyperGrid1->setUpdatesEnabled(false);
    HyperGrid1->clearContents();
    // Row 0 of m_grid holds the captions, so 42 grid rows become 41 table rows.
    HyperGrid1->setRowCount(m_grid.RowCount() - 1);
    QStringList captions;
    for (int col = 0; col < StatisticsGrid::ColumnCount; ++col) {
        captions << QString::fromStdString(m_grid.Cell(col, 0));
    }
    HyperGrid1->setHorizontalHeaderLabels(captions);
    for (int row = 1; row < m_grid.RowCount(); ++row) {
        for (int col = 0; col < StatisticsGrid::ColumnCount; ++col) {
            HyperGrid1->setItem(
                row - 1, col, new QTableWidgetItem(QString::fromStdString(m_grid.Cell(col, row))));
        }
    }
    HyperGrid1ChangeCellAttributes();
    HyperGrid1->setUpdatesEnabled(true);
}

void StatisticsWindow::HyperGrid1ChangeCellAttributes() {
    for (int row = 1; row < m_grid.RowCount(); ++row) {
        for (int col = 0; col < StatisticsGrid::ColumnCount; ++col) {
            // CellAttributes gets the cell's text and its left neighbour's; the first column gets
            // an empty neighbour.
            const CellColours colours = CellAttributes(col, row, m_grid.Cell(col, row),
                                                       col > 0 ? m_grid.Cell(col - 1, row) : "");
            // The item exists, because ShowGrid created every cell just before this runs.
            QTableWidgetItem* item = HyperGrid1->item(row - 1, col);
            item->setBackground(Colour(colours.background));
            item->setForeground(Colour(colours.font));
        }
    }
}

} // namespace zeph::marovia
