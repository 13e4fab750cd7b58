// The contra tools of the "Περιορισμοί" menu and the results checking of the "Διαλογή" menu.
#include "AnalyticCheckWindow.h"
#include "AnalyticTexts.h"
#include "ColumnCheck.h"
#include "ContraImport.h"
#include "FileIo.h"
#include "GeneralTermsWindow.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "ProgramFolder.h"
#include "ResultList.h"
#include "SlipCheck.h"
#include "SuperGroupsWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

#include <algorithm>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A secondary window comes up, or to the front when it is already up.
void Bring(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// The result list shows `lines`, sorted as text.
void ShowResultLines(QListWidget* list, std::vector<std::string> lines) {
    ResultList::Sort(lines);
    for (const std::string& line : lines) {
        list->addItem(Text(line));
    }
}

} // namespace

void MainWindow::SetCheckWindows(GeneralTermsWindow* generalTerms,
                                 AnalyticCheckWindow* analyticCheck,
                                 SuperGroupsWindow* superGroups) {
    m_generalTerms = generalTerms;
    m_analyticCheck = analyticCheck;
    m_superGroups = superGroups;
    for (QWidget* window :
         std::initializer_list<QWidget*>{generalTerms, analyticCheck, superGroups}) {
        if (window != nullptr) {
            window->setAttribute(Qt::WA_QuitOnClose, false); // the main window ends the program
        }
    }
    if (analyticCheck != nullptr) {
        analyticCheck->SetMainWindow(this);
    }
}

// "Στήλες Μνήμης σε κόντρες" and "Αρχείο Στηλών σε κόντρες": the stored columns become the
// contras of the current group, every one required (from memory: at least one).
void MainWindow::ColumnsToContras(bool fromMemory) {
    if (!ContraImport::Allowed(m_tables->ColumnCount())) {
        Messages().Inform(this, Text(ContraImport::TooManyMessage()));
        return;
    }
    const std::optional<QString> answer =
        Messages().AskText(this, QString::fromUtf8(ContraImport::PromptCaption),
                           QString::fromUtf8(ContraImport::PromptText),
                           QString::fromUtf8(ContraImport::DefaultAnswer));
    const std::optional<ContraGroup::HitFlags> hits = ContraImport::HitFlagsOf(
        answer ? std::optional<std::string>(answer->toStdString()) : std::nullopt);
    const int group = m_limits.CurrentGroup();
    if (!hits || group == ContraEditor::NoGroup) {
        return;
    }
    ContraImport::Fill(m_tables->ContraTable().Group(group), m_tables->ColumnStore(),
                       m_tables->SelectedMatches(), *hits);

    // The contras are edited on the grid's contra mode.
    ShowContraGrid();
    m_tables->SetGridMode(GridMode::Contra);
    ApplyUpdate(m_limits.GroupLoaded());
    if (fromMemory) {
        Edit1->setText("1");
    }
    ApplyUpdate(m_limits.SelectGroup(group));
}

void MainWindow::StilesMnimisClick() {
    ColumnsToContras(true);
}

// A system file first (its dialog may be cancelled: the columns in memory are then used).
void MainWindow::ArxeioStilonClick() {
    SystimaApoArxeioClick();
    ColumnsToContras(false);
}

void MainWindow::YperomiloiClick() {
    Bring(m_superGroups);
}

void MainWindow::EnallagesClick() {
    Bring(m_generalTerms);
}

// The group program lies beside the programs; it is started and not waited for.
void MainWindow::ParagogiOmilonClick() {
    StartCompanion(CompanionLauncher::Program::Groupmix);
}

void MainWindow::NikitriaStiliClick() {
    ShowContraGrid();
    m_tables->SetGridMode(GridMode::Winning);
    RefreshGrid();
}

void MainWindow::MidenisNikitriaClick() {
    m_tables->WinningColumn().clear();
    RefreshGrid();
}

void MainWindow::DialogiClick() {
    const ColumnCheck::Result result = ColumnCheck::Run(
        m_tables->ColumnStore(), m_tables->SelectedMatches(), m_tables->WinningColumn());
    if (!result.ran) {
        return;
    }
    ListBox2->clear();
    ShowResultLines(ListBox2, result.lines);
    Messages().Inform(this, Text(result.message));
}

// Only one combination size may be ticked; the window takes it as its column length.
void MainWindow::AnalytikiDialogiClick() {
    const auto ticked = std::count_if(SizeBoxes.begin(), SizeBoxes.end(),
                                      [](const QCheckBox* box) { return box->isChecked(); });
    if (ticked >= 2) {
        Messages().Inform(this, QString::fromUtf8(AnalyticTexts::OneSizeOnly));
        return;
    }
    if (m_analyticCheck == nullptr) {
        return;
    }
    const auto size = std::find_if(SizeBoxes.begin(), SizeBoxes.end(),
                                   [](const QCheckBox* box) { return box->isChecked(); });
    m_analyticCheck->SetRememberedSize(
        size == SizeBoxes.end() ? 0 : static_cast<int>(size - SizeBoxes.begin()) + 1);
    Bring(m_analyticCheck);
    if (!m_analyticCheck->Running()) {
        m_analyticCheck->FormActivate(); // also when the platform does not activate it
    }
}

void MainWindow::DeixeApotelesmataClick() {
    ListBox2->setVisible(ListBox2->isHidden());
}

// The slips just loaded against the winning outcomes, reported in "Dialogh.txt".
void MainWindow::CheckSlips() {
    const SlipCheck::Result result =
        SlipCheck::Run(m_slips.Count(), m_slips.Slips(), m_tables->WinningColumn(),
                       ProgramFile(SlipCheck::FileName));
    if (result.status == SlipCheck::Status::NoSlips ||
        result.status == SlipCheck::Status::TooManySlips) {
        Messages().Inform(this, Text(result.message));
        return;
    }
    ListBox2->clear();
    if (result.status == SlipCheck::Status::NotWritten) {
        Messages().Inform(this, Text(result.message));
        return;
    }
    ShowResultLines(ListBox2, result.lines);
}

} // namespace zeph
