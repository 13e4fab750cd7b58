// The limits panel and the toolbar's generator controls.
#include "CouponGridView.h"
#include "MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

namespace zeph {
namespace {

// Converts a UTF-8 std::string to a QString.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Blocks the edit's signals while the text is written, so that textChanged does not run
// Edit1Change, Edit2Change or Edit5Change and send the shown value back into m_limits, which would
// call ApplyUpdate again. The blocker is released at the closing brace.
void SetEditText(QLineEdit* edit, const std::string& text) {
    const QSignalBlocker block(edit);
    edit->setText(Text(text));
}

} // namespace

// Every widget named here must already exist. PopupMenu1 is read only when the grid asks for a
// context menu, so BuildContextMenu must have run before the first right-click on the grid.
void MainWindow::ConnectControls() {
    ConnectForecastControls();
    connect(GridPlires, &CouponGridView::cellClicked, this, &MainWindow::GridPliresSelectCell);
    connect(GridPlires, &CouponGridView::headerClicked, this,
            &MainWindow::GridPliresFixedCellClick);
    connect(GridPlires, &CouponGridView::cellDoubleClicked, this, &MainWindow::GridPliresDblClick);
    connect(GridPlires, &CouponGridView::helpRequested, this, &MainWindow::GridPliresHelp);
    GridPlires->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the grid viewport's coordinates. It is mapped from the viewport, not
    // from the grid, before the shared context menu pops up there.
    connect(GridPlires, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(GridPlires->viewport()->mapToGlobal(at));
    });
    connect(DateEdit1, &QDateEdit::dateChanged, this, &MainWindow::DateRangeChange);
    connect(DateEdit2, &QDateEdit::dateChanged, this, &MainWindow::DateRangeChange);

    // currentRowChanged also fires on keyboard moves. RelabelGroups blocks Listbox3's signals, so
    // its own setCurrentRow does not come back here.
    connect(Listbox3, &QListWidget::currentRowChanged, this, &MainWindow::Listbox3Click);
    // A click on the group already chosen chooses it again (back into contra mode after
    // "Επιλογή αγώνων συστήματος"); choosing a group twice changes nothing more.
    connect(Listbox3, &QListWidget::itemClicked, this, &MainWindow::Listbox3Click);
    connect(Edit1, &QLineEdit::textChanged, this, &MainWindow::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &MainWindow::Edit2Change);
    connect(Edit5, &QLineEdit::textChanged, this, &MainWindow::Edit5Change);
    connect(VrArrow1, &QToolButton::clicked, this, &MainWindow::NextContraClick);
    connect(VrArrow2, &QToolButton::clicked, this, &MainWindow::PreviousContraClick);
    // The row is ignored. The column is the hit count, because PaintHitFlags colours cells 0 to 10
    // of row 0 for hit counts 0 to 10.
    connect(HyperGrid2, &QTableWidget::cellClicked, this,
            [this](int, int col) { HitFlagClick(col); });
    // All size boxes share one handler, which rereads every box rather than only the toggled one.
    for (QCheckBox* box : SizeBoxes) {
        connect(box, &QCheckBox::toggled, this, &MainWindow::SizeBoxClick);
    }
    connect(CheckBox27, &QCheckBox::toggled, this, &MainWindow::CheckBox27Click);
    // These edits go straight into m_systemLimits without an Update, so nothing else on screen is
    // refreshed when they change.
    connect(Edit6, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_systemLimits.SetLowerOddsText(text.toStdString()); });
    connect(Edit7, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_systemLimits.SetUpperOddsText(text.toStdString()); });
    connect(n45, &QCheckBox::toggled, this,
            [this](bool ticked) { m_systemLimits.SetConsecutiveCodes(ticked); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this,
            [this](int item) { m_systemLimits.SetSimilarityChoice(item); });
    connect(Edit3, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_systemLimits.SetKeepEveryText(text.toStdString()); });
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_systemLimits.SetSimilarityWindowText(text.toStdString());
    });
}

// Each flag of the Update refreshes one part of the screen. The edit texts are read back from
// m_limits, not taken from the Update. The texts come first and the recount comes last, after the
// grid and the hit flags have been repainted.
void MainWindow::ApplyUpdate(const ContraEditor::Update& update) {
    if (update.limits) {
        SetEditText(Edit1, m_limits.LowerText());
        SetEditText(Edit2, m_limits.UpperText());
    }
    if (update.contra) {
        SetEditText(Edit5, m_limits.ContraText());
    }
    if (update.items) {
        RelabelGroups();
    }
    if (update.repaintGrid) {
        RefreshGrid();
    }
    if (update.repaintHits) {
        PaintHitFlags();
    }
    if (update.recount) {
        RecountContraMatches();
    }
}

// Writes all three limit texts whatever has changed, with each edit's signals blocked.
void MainWindow::ShowLimitTexts() {
    SetEditText(Edit1, m_limits.LowerText());
    SetEditText(Edit2, m_limits.UpperText());
    SetEditText(Edit5, m_limits.ContraText());
}

// When the number of groups has changed, the list is rebuilt; for example 3 rows against 4 items
// clears the list and adds 4. Otherwise each row is relabelled in place. The whole method runs
// with Listbox3's signals blocked, so clear() and setCurrentRow() do not call Listbox3Click and
// SelectGroup.
void MainWindow::RelabelGroups() {
    const QSignalBlocker block(Listbox3);
    const auto& items = m_limits.Items();
    if (Listbox3->count() != static_cast<int>(items.size())) {
        Listbox3->clear();
        for (const std::string& item : items) {
            Listbox3->addItem(Text(item));
        }
    } else {
        for (int i = 0; i < Listbox3->count(); ++i) {
            Listbox3->item(i)->setText(Text(items[static_cast<std::size_t>(i)]));
        }
    }
    Listbox3->setCurrentRow(m_limits.SelectedItem());
}

// Yellow cells with black text; a hit count accepted by the current contra is red with white
// bold text while the grid is in contra mode.
void MainWindow::PaintHitFlags() {
    // Row 0 of HyperGrid2 must hold items in columns 0 to 10, because item() gives null for an
    // empty cell.
    for (int h = 0; h <= 10; ++h) {
        QTableWidgetItem* item = HyperGrid2->item(0, h);
        const bool marked = m_limits.HitCellMarked(h);
        item->setBackground(marked ? QColor(Qt::red) : QColor(Qt::yellow));
        item->setForeground(marked ? QColor(Qt::white) : QColor(Qt::black));
        // The item's own font is copied, so only its boldness changes.
        QFont font = item->font();
        font.setBold(marked);
        item->setFont(font);
    }
}

void MainWindow::Listbox3Click() {
    ApplyUpdate(m_limits.SelectGroup(Listbox3->currentRow()));
}

// Each of these handlers passes the edit's text or the click to m_limits and shows whatever the
// returned Update names.
void MainWindow::Edit1Change() {
    ApplyUpdate(m_limits.SetLowerLimitText(Edit1->text().toStdString()));
}

void MainWindow::Edit2Change() {
    ApplyUpdate(m_limits.SetUpperLimitText(Edit2->text().toStdString()));
}

void MainWindow::Edit5Change() {
    ApplyUpdate(m_limits.SetCurrentContraFromText(Edit5->text().toStdString()));
}

void MainWindow::NextContraClick() {
    ApplyUpdate(m_limits.NextContra());
}

void MainWindow::PreviousContraClick() {
    ApplyUpdate(m_limits.PreviousContra());
}

void MainWindow::HitFlagClick(int hits) {
    ApplyUpdate(m_limits.ToggleHitFlag(hits));
}

void MainWindow::DeleteContraClick() {
    ApplyUpdate(m_limits.DeleteContra());
}

void MainWindow::DeleteGroupClick() {
    ApplyUpdate(m_limits.DeleteGroup());
}

// The odds-range edits are shown only while "Απόδοση" is ticked.
void MainWindow::CheckBox27Click() {
    // The box's state is read again rather than taken from the toggled argument, so the limits and
    // the edits' visibility always follow what the box shows.
    m_systemLimits.SetOddsRange(CheckBox27->isChecked());
    Edit6->setVisible(CheckBox27->isChecked());
    Edit7->setVisible(CheckBox27->isChecked());
}

void MainWindow::SizeBoxClick() {
    // Box index size - 1 holds size size, so box 0 is size 1. SizeBoxes must hold at least
    // SystemLimits::Sizes boxes.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        m_systemLimits.SetSizeBox(size, SizeBoxes[static_cast<std::size_t>(size - 1)]->isChecked());
    }
}

} // namespace zeph
