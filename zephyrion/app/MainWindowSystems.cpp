// The system, group, column and slip files of the main window.
#include "ColumnListFile.h"
#include "CouponGridView.h"
#include "FileDialogs.h"
#include "GeneralTermsWindow.h"
#include "GeneratorTexts.h"
#include "GroupFile.h"
#include "LibraryColumns.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "NumberFormat.h"
#include "SystemFile.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace zeph {
namespace {

// Converts a UTF-8 std::string to a QString.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Converts a UTF-8 string literal, such as the Greek dialog titles, to a QString.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Gathers the tables, the coupon, the system limits and the database that the system file reads
// and writes. m_tables, m_coupon and m_database must be non-null.
SystemParts MainWindow::SystemState() {
    return {*m_tables, *m_coupon, m_systemLimits, *m_database};
}

void MainWindow::SystimaSeArxeioClick() {
    // These run before the dialog, so the group count and size flags are brought up to date even
    // when the save is then cancelled.
    m_limits.RecomputeGroupCount();
    m_systemLimits.TakeSizeFlags();
    const std::optional<QString> path =
        FileDialogs::Save(this, FileDialogs::Systems, Utf8("Σώσιμο Συστήματος Δώστε ενα Ονομα"));
    if (!path) {
        return;
    }
    std::string error;
    // On failure the writer fills error, which is shown as a message. A cancelled dialog returns
    // with no message.
    if (!SystemFile::Write(path->toStdString(), SystemState(), &error)) {
        Messages().Inform(this, Text(error));
    }
}

void MainWindow::SystimaApoArxeioClick() {
    const std::optional<QString> path =
        FileDialogs::Open(this, FileDialogs::Systems, Utf8("Φόρτωμα συστήματος Επιλέξτε"));
    if (!path) {
        return;
    }
    // The image is created on the first load and reused by every later one.
    if (!m_systemImage) {
        m_systemImage = std::make_unique<SystemImage>();
    }
    SystemParts parts = SystemState();
    const LoadReport report = SystemFile::Load(path->toStdString(), *m_systemImage, parts);
    // On a failed load the old slips and the old system name stay, and nothing is shown again.
    if (!report.ok) {
        Messages().Inform(this, Text(report.message));
        return;
    }
    // Slips loaded before belong to another system and are no longer checked.
    m_slips.clear();
    // Only the file name, without its folder, becomes the system name.
    m_tables->SetSystemName(QFileInfo(*path).fileName().toStdString());
    ShowLoadedSystem();
}

// The contra table was exchanged whole: everything that shows it is refreshed here before the
// window paints again.
void MainWindow::ShowLoadedSystem() {
    ApplyUpdate(m_limits.SystemLoaded());
    // Only boxes whose flag is set are ticked here, each with its signals blocked so that
    // SizeBoxClick does not run once per box. The single call afterwards sends the state of every
    // box to m_systemLimits.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        if (m_systemLimits.SizeFlag(size)) {
            QCheckBox* box = SizeBoxes[static_cast<std::size_t>(size - 1)];
            const QSignalBlocker block(box);
            box->setChecked(true);
        }
    }
    SizeBoxClick();
    FillGrid(0);
    RelabelGroups();

    const std::uint64_t full = m_tables->SystemCounters().FullCount().value();
    const int stored = m_tables->ColumnCount();
    Label1->setText(QString::number(full));
    // "Δεκτές" shows the stored columns.
    Label3->setText(QString::number(stored));
    // The share of columns removed, for example full 1000 and stored 250 gives 100 - 25 = 75.00 %.
    // With a full count of 0 the division is skipped and Label6 keeps its earlier text.
    if (full > 0) {
        const double removed =
            100.0 - static_cast<double>(stored) * 100.0 / static_cast<double>(full);
        Label6->setText(Text(FormatFloat("0.00 %", removed)));
    }
    // The selection, the price of the stored columns and the general terms of the file, not
    // what was on the screen before it.
    Label7->setText(QString::number(m_tables->SelectedMatches().Count()));
    // The price is the stored column count times GeneratorTexts::ColumnPrice.
    RxLabel6->setText(Text(
        FormatFloat("###,###.## E", static_cast<double>(stored) * GeneratorTexts::ColumnPrice)));
    // The general terms window may not exist yet. When it does, its cells are repainted from the
    // loaded data.
    if (m_generalTerms != nullptr) {
        m_generalTerms->PaintCells();
    }
    {
        // Blocked so that writing the loaded text does not call SetKeepEveryText again with the
        // same value.
        const QSignalBlocker block(Edit3);
        Edit3->setText(Text(m_systemLimits.KeepEveryText()));
    }
    PaintHitFlags();
}

// The group count is recomputed before the current group is read. With no group chosen the command
// returns before any dialog opens.
void MainWindow::SosimoOmadasClick() {
    m_limits.RecomputeGroupCount();
    const int group = m_limits.CurrentGroup();
    if (group == ContraEditor::NoGroup) {
        return;
    }
    const std::optional<QString> path =
        FileDialogs::Save(this, FileDialogs::Groups, Utf8("Σώσιμο Ομάδας"));
    if (!path) {
        return;
    }
    std::string error;
    if (!GroupFile::Write(path->toStdString(), m_tables->ContraTable().Group(group), &error)) {
        Messages().Inform(this, Text(error));
    }
}

void MainWindow::FortomaOmadasClick() {
    const int group = m_limits.CurrentGroup();
    if (group == ContraEditor::NoGroup) {
        return;
    }
    const std::optional<QString> path = FileDialogs::Open(this, FileDialogs::Groups);
    if (!path) {
        return;
    }
    // The file is read into the current group of the contra table, and GroupLoaded then names what
    // must be redrawn.
    const LoadReport report =
        GroupFile::Load(path->toStdString(), m_tables->ContraTable().Group(group));
    if (!report.ok) {
        Messages().Inform(this, Text(report.message));
        return;
    }
    ApplyUpdate(m_limits.GroupLoaded());
}

void MainWindow::SosimoXymaClick() {
    // The column count is checked before the dialog, so a store too large to save never asks for a
    // file name.
    if (!ColumnListFile::CanSave(m_tables->ColumnCount())) {
        Messages().Inform(this, Text(ColumnListFile::TooManyToSave()));
        return;
    }
    const std::optional<QString> path =
        FileDialogs::Save(this, FileDialogs::Columns, Utf8("Σώσιμο Ascii Στηλών"));
    if (!path) {
        return;
    }
    std::string error;
    if (!ColumnListFile::Write(path->toStdString(), m_tables->ColumnStore(), &error)) {
        Messages().Inform(this, Text(error));
    }
}

void MainWindow::FortoseVivliothikiClick() {
    const std::optional<QString> path =
        FileDialogs::Open(this, FileDialogs::Columns, Utf8("Φόρτωμα Ascii Στηλών"));
    if (!path) {
        return;
    }
    // The grid goes to contra mode as soon as a file is chosen. A failed read or an empty list
    // therefore leaves it there; only a refusal returns to the selection grid.
    m_tables->SetGridMode(GridMode::Contra);
    ShowContraGrid();

    ColumnList list;
    const LoadReport report = ColumnListFile::Read(path->toStdString(), list);
    if (!report.ok) {
        Messages().Inform(this, Text(report.message));
        return;
    }
    if (list.records.empty()) {
        Messages().Inform(this, Text(ColumnListFile::NoColumns()));
        return;
    }
    // The outcomes come from the selection in force; without one, or with an entry that names
    // no match, the library is refused and the stored columns stay as they were.
    if (const std::optional<std::string> refusal =
            LibraryColumns::Refusal(list, m_tables->SelectedMatches())) {
        Messages().Inform(this, Text(*refusal));
        m_tables->SetGridMode(GridMode::Selection);
        ShowSelectionGrid();
        // The cursor is kept across the sort and refresh and put back one row lower. An invalid
        // index has row and column -1, so it becomes row 0 and column 0.
        const QModelIndex cursor = GridPlires->currentIndex();
        m_grid.SortCouponByOdds(m_grid.SortColumn());
        RefreshGrid();
        GridPlires->SetCursor(cursor.row() + 1, std::max(cursor.column(), 0));
        return;
    }
    // The size of the columns is the only size ticked.
    const int entries = list.EntryCount();
    // Only the box equal to the entry count stays ticked. For example, columns of 3 entries tick
    // box 3 and untick all the others, and then SizeBoxClick sends that state on.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        QCheckBox* box = SizeBoxes[static_cast<std::size_t>(size - 1)];
        const QSignalBlocker block(box);
        box->setChecked(size == entries);
    }
    SizeBoxClick();
    // The columns are stored after the size flags are set, using the current selection and the
    // coupon's odds table.
    LibraryColumns::Store(list, m_tables->SelectedMatches(), m_coupon->CouponOddsTable(),
                          m_tables->ColumnStore(), m_tables->OutcomeUsage());
    Label3->setText(QString::number(m_tables->ColumnCount()));
}

// The slips of a compacting program, checked at once (MainWindowChecks.cpp).
void MainWindow::DeixeDeltiaClick() {
    const std::optional<QString> path = FileDialogs::Open(this, FileDialogs::SlipFiles);
    if (!path) {
        return;
    }
    // CheckSlips runs only when the slips file has loaded without error.
    const LoadReport report = m_slips.Load(path->toStdString());
    if (!report.ok) {
        Messages().Inform(this, Text(report.message));
        return;
    }
    CheckSlips();
}

} // namespace zeph
