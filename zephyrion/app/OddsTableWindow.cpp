/*
 * Implements the shared odds-table window. The constructor builds the selector, the buttons and
 * the popup; a subclass adds pictures and grids through MakeGrid and MakePicture, then calls
 * Finish for the bottom bar. A request from RequestTable stays pending until activation, when
 * TakeRequest sets the selector silently and LoadTable fills everything from the subclass's
 * FilesOf. Pasting and saving work on an OddsGrid copy: GridTexts reads the items out, OddsPaste
 * or OddsTableFile works on the copy, and ShowGridTexts writes it back, creating items only where
 * none exist.
 */
#include "OddsTableWindow.h"

#include "FileIo.h"
#include "MessageSink.h"
#include "OddsPaste.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph {
namespace {

constexpr int StartRows = 14;
constexpr int CellWidth = 44;
constexpr int CellHeight = 18;
// Property holding each grid's design column count, so LoadGrid can rebuild the empty design grid
// even after a loaded file changed the column count.
constexpr const char* DesignColumns = "designColumns";

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// With no parent the window is top-level; Qt::Tool makes it a tool window.
OddsTableWindow::OddsTableWindow(const char* objectName, const QString& caption,
                                 const std::array<QString, 2>& items, bool scoreDraws)
    : QWidget(nullptr, Qt::Tool), m_scoreDraws(scoreDraws) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The selector matches only this window's object name, so the child widgets do not get the
    // white background.
    setStyleSheet("QWidget#" + QString(objectName) + " { background: white; }");

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItem(items[0]);
    ComboBox1->addItem(items[1]);
    ComboBox1->setCurrentIndex(0);
    // A change by the player loads the chosen table at once; TakeRequest blocks this signal so
    // that a requested table is not loaded twice.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &OddsTableWindow::ComboBox1Change);

    ExitButton = new QPushButton(Utf8("Εξοδος "), this);
    ExitButton->setObjectName("ExitButton");
    connect(ExitButton, &QPushButton::clicked, this, &OddsTableWindow::Exit);
    SaveButton = new QPushButton(Utf8("Σώσιμο και Εξοδος"), this);
    SaveButton->setObjectName("SaveButton");
    connect(SaveButton, &QPushButton::clicked, this, &OddsTableWindow::SaveAndExit);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    QAction* paste12 = PopupMenu->addAction(Utf8("Paste Clipboard Για τελικό Αποτέλεσμα 12"));
    paste12->setObjectName("Paste12");
    connect(paste12, &QAction::triggered, this, &OddsTableWindow::PasteInto12);
    QAction* pasteX = PopupMenu->addAction(Utf8("Paste Για Τελικό Ισσοπαλία"));
    pasteX->setObjectName("PasteX");
    connect(pasteX, &QAction::triggered, this, &OddsTableWindow::PasteIntoX);
    // A right click on the window itself opens the same popup as one on a grid.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->popup(mapToGlobal(at)); });
}

QTableWidget* OddsTableWindow::MakeGrid(const char* objectName, int columns) {
    auto* grid = new QTableWidget(StartRows, columns, this);
    grid->setObjectName(objectName);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(CellWidth);
    grid->horizontalHeader()->setMinimumSectionSize(CellWidth);
    grid->verticalHeader()->setDefaultSectionSize(CellHeight);
    grid->verticalHeader()->setMinimumSectionSize(CellHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Odds such as "100,00" and headings such as "1-1/2-2" fit the 44-pixel cells.
    QFont font = grid->font();
    font.setPixelSize(10);
    grid->setFont(font);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setStyleSheet("QTableWidget::item { padding: 0px; }");
    // Exactly the cells of the design, so the window has no empty area around the grids.
    grid->setFixedSize(columns * CellWidth + 2 * grid->frameWidth(),
                       StartRows * CellHeight + 2 * grid->frameWidth());
    // The grids' own popup is the window's.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
        // The grid reports the position in its viewport's coordinates, so it is mapped from the
        // viewport, not from the grid.
        PopupMenu->popup(grid->viewport()->mapToGlobal(at));
    });
    grid->setProperty(DesignColumns, columns);
    // Gives every design cell an item before any file is loaded.
    ShowGridTexts(grid, OddsGrid(StartRows, columns));
    return grid;
}

QLabel* OddsTableWindow::MakePicture(const char* objectName) {
    auto* picture = new QLabel(this);
    picture->setObjectName(objectName);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

void OddsTableWindow::Finish(QVBoxLayout* content) {
    auto* bar = new QFrame(this);
    bar->setObjectName("BottomBar");
    bar->setAutoFillBackground(true);
    bar->setStyleSheet("QFrame#BottomBar { background: rgb(0, 96, 72); }");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(ExitButton);
    row->addWidget(ComboBox1, 1);
    row->addWidget(SaveButton);

    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(bar);
    setLayout(content);
    // Shrinks the window to the fixed-size grids, the pictures and the bar.
    adjustSize();
}

// No colour by default; the base class leaves every column as is.
QColor OddsTableWindow::CellBackground(const QTableWidget*, int) const {
    return {};
}

// A window that is active already takes the request at once; any other at its activation.
void OddsTableWindow::RequestTable(int table) {
    // Anything other than 1 means table 0, so 5 selects table A.
    m_requested = table == 1 ? 1 : 0;
    m_pending = true;
    // Otherwise m_pending stays set and event() takes the request at the next WindowActivate.
    if (isActiveWindow()) {
        TakeRequest();
    }
}

void OddsTableWindow::TakeRequest() {
    m_pending = false;
    {
        // Blocking the signal keeps ComboBox1Change from loading the table too; the blocker ends
        // before the single LoadTable below.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(m_requested);
    }
    LoadTable(m_requested);
}

bool OddsTableWindow::event(QEvent* event) {
    // Without a pending request an activation loads nothing, so pasted rows survive a trip to the
    // main window.
    if (event->type() == QEvent::WindowActivate && m_pending) {
        TakeRequest();
    }
    // The event always goes on to QWidget, whether or not a request was taken.
    return QWidget::event(event);
}

void OddsTableWindow::ComboBox1Change(int item) {
    LoadTable(item);
}

// The pictures and grids show the table's own files only: where a file is missing the picture
// is empty and the grid has its empty design cells, never what another table left there.
void OddsTableWindow::LoadTable(int table) {
    const OddsTableFile::Files files = FilesOf(table);
    LoadPicture(m_top, files.top);
    // Only the exact-score window sets a middle picture.
    if (m_middle != nullptr) {
        LoadPicture(m_middle, files.middle);
    }
    LoadGrid(m_grid12, files.grid12);
    LoadGrid(m_gridX, files.gridX);
}

void OddsTableWindow::LoadPicture(QLabel* picture, const std::string& file) {
    const QString path = QString::fromStdString(ProgramFile(file));
    // An empty name or a missing file clears the picture, so none from the previous table stays.
    if (file.empty() || !FileExists(path.toStdString())) {
        picture->clear();
        return;
    }
    picture->setPixmap(QPixmap(path));
}

void OddsTableWindow::LoadGrid(QTableWidget* grid, const std::string& file) {
    // Uses the design width, not the grid's current column count, which a loaded file may have
    // changed.
    const int columns = grid->property(DesignColumns).toInt();
    OddsGrid texts(0, columns);
    // If Load fails, texts becomes the 14-row empty design grid, dropping whatever Load put in it.
    if (!OddsTableFile::Load(ProgramFile(file), texts)) {
        texts = OddsGrid(StartRows, columns);
    }
    // The grid's items are rebuilt, so no text of the rows shown before survives.
    grid->setRowCount(0);
    ShowGridTexts(grid, texts);
}

OddsGrid OddsTableWindow::GridTexts(const QTableWidget* grid) {
    // Cells without an item keep the texts OddsGrid was constructed with.
    OddsGrid texts(grid->rowCount(), grid->columnCount());
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (const QTableWidgetItem* item = grid->item(r, c)) {
                texts.SetCell(r, c, item->text().toStdString());
            }
        }
    }
    return texts;
}

void OddsTableWindow::ShowGridTexts(QTableWidget* grid, const OddsGrid& texts) const {
    // Shrinking drops the items of removed rows. Added rows have no items yet, so the loop creates
    // them.
    grid->setRowCount(texts.RowCount());
    grid->setColumnCount(texts.ColumnCount());
    for (int r = 0; r < texts.RowCount(); ++r) {
        for (int c = 0; c < texts.ColumnCount(); ++c) {
            // Items that already exist keep their alignment and background; only their text
            // changes. LoadGrid empties the grid first, so after a load every colour comes fresh
            // from CellBackground.
            QTableWidgetItem* item = grid->item(r, c);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                const QColor background = CellBackground(grid, c);
                if (background.isValid()) {
                    item->setBackground(background);
                }
                grid->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(texts.Cell(r, c)));
        }
    }
}

void OddsTableWindow::PasteInto12() {
    Paste(m_grid12, false);
}

void OddsTableWindow::PasteIntoX() {
    // Only grid x can add "100", and only in a window built with scoreDraws; grid 12 never does.
    Paste(m_gridX, m_scoreDraws);
}

// Only text on the clipboard is pasted.
void OddsTableWindow::Paste(QTableWidget* grid, bool hundredAfterLast) {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    if (clipboard == nullptr || !clipboard->hasText()) {
        return;
    }
    // Whatever size Apply leaves in the copy becomes the grid's size when it is shown again.
    OddsGrid texts = GridTexts(grid);
    OddsPaste::Apply(clipboard->text().toStdString(), texts, hundredAfterLast);
    ShowGridTexts(grid, texts);
}

// Both grids go to the files of the table selected now; a file that cannot be written is
// reported and the window stays open.
void OddsTableWindow::SaveAndExit() {
    // Saving uses the selector's current table, not the requested one, so a table the player
    // switched to is saved there.
    const OddsTableFile::Files files = FilesOf(ComboBox1->currentIndex());
    for (const auto& [grid, file] :
         {std::pair{m_grid12, files.grid12}, std::pair{m_gridX, files.gridX}}) {
        std::string error;
        if (!OddsTableFile::Save(ProgramFile(file), GridTexts(grid), &error)) {
            // The message is the error text filled in by Save.
            Messages().Inform(this, QString::fromStdString(error));
            return;
        }
    }
    close();
}

void OddsTableWindow::Exit() {
    close();
}

} // namespace zeph
