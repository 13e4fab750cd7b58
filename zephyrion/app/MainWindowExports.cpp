// Slip printing, the system pages, the coupon exports, the companion programs and the odds
// tables of the main window.
#include "CompanionLauncher.h"
#include "CouponCsv.h"
#include "CouponGridView.h"
#include "CouponHtmlPage.h"
#include "CouponXml.h"
#include "Cp1253.h"
#include "Date.h"
#include "Deployment.h"
#include "FileDialogs.h"
#include "FileIo.h"
#include "HalfTimeOddsWindow.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "OutsideLibrary.h"
#include "PageText.h"
#include "ProgramFolder.h"
#include "ScoreOddsWindow.h"
#include "StoredColumnsPage.h"
#include "SystemFile.h"
#include "SystemReport.h"
#include "SystemTablePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QUrl>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

constexpr const char* SlipSystemFile = "temps.plu";
constexpr std::size_t PageLimit = 16 * 1024 * 1024;

} // namespace

void MainWindow::SetOddsTableWindows(HalfTimeOddsWindow* halfTimes, ScoreOddsWindow* scores) {
    m_halfTimeTables = halfTimes;
    m_scoreTables = scores;
}

// --- Slip printing -------------------------------------------------------------------------

// The system goes to the slip library through "temps.plu", written as "Σύστημα σε αρχείο"
// writes a system; a file that cannot be written stops the command before the library.
void MainWindow::DeltiaClick() {
    m_limits.RecomputeGroupCount();
    m_systemLimits.TakeSizeFlags();
    std::string error;
    if (!SystemFile::Write(ProgramFile(SlipSystemFile), SystemState(), &error)) {
        Messages().Inform(this, Text(error));
        return;
    }
    // The slip library prints the name of the system that the window holds.
    setProperty("systemName", Text(Tables().SystemName()));
    CallOutsideLibrary("slipdrv", "print_coupon");
}

void MainWindow::RythmiseisEktypotiClick() {
    CallOutsideLibrary("slipset", "show_settings");
}

void MainWindow::A4FormatClick() {
    if (WriteSystemTable()) {
        OpenPage(ProgramFile(SystemTablePage::FileName));
    }
}

void MainWindow::CallOutsideLibrary(const char* name, const char* symbol) {
    // Without a slip library the system can still go on A4 paper.
    const QString hint =
        QString::fromLatin1(name).startsWith("slip")
            ? QString::fromUtf8("Για να τυπώσετε το σύστημα σε χαρτί A4 χρησιμοποιήστε το «A4 "
                                "Format» (Εκτύπωση → A4 Format).")
            : QString();
    const QString message = OutsideLibrary::Call(QString::fromLatin1(name), symbol, this, hint);
    if (!message.isEmpty()) {
        Messages().Inform(this, message);
    }
}

// --- Pages ---------------------------------------------------------------------------------

bool MainWindow::SavePage(const std::string& path, const PageText& page) {
    std::string error;
    if (!page.Save(path, &error)) {
        Messages().Inform(this, Text(error));
        return false;
    }
    return true;
}

// The default browser, through the desktop's handler for local files: no shell is involved.
// Where none can start, the player is told where the page was written.
void MainWindow::OpenPage(const std::string& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Text(path)))) {
        Messages().Inform(this, QString::fromUtf8("Δεν μπόρεσα να ανοίξω πρόγραμμα περιήγησης. "
                                                  "Η σελίδα γράφτηκε στο ") +
                                    Text(path));
    }
}

// "m.htm", then its table, read back from the file, goes to the clipboard.
bool MainWindow::WriteSystemTable() {
    const std::string path = ProgramFile(SystemTablePage::FileName);
    const PageText page = SystemTablePage::Page(
        m_tables->SelectedMatches(), m_coupon->CouponTable(), m_tables->SelectionMatrix());
    if (!SavePage(path, page)) {
        return false;
    }
    std::string error;
    const std::optional<std::string> written = ReadWholeFile(path, PageLimit, &error);
    if (!written) {
        Messages().Inform(this, Text(error));
        return false;
    }
    QApplication::clipboard()->setText(Text(SystemTablePage::ClipboardPart(FromCp1253(*written))));
    return true;
}

// The report walks the grid twice: once showing every match, for the marked ones, and once
// in contra mode, showing the selected matches, for the contras.
void MainWindow::HtmlFormatClick() {
    SystemReport report;
    ShowSelectionGrid();
    report.TakeMatches(m_grid, m_tables->SelectionMatrix());
    m_tables->SelectedMatches().Rebuild(m_coupon->CouponTable(), m_tables->SelectionMatrix());
    m_tables->SetGridMode(GridMode::Contra);
    ShowContraGrid();
    report.TakeContras(m_grid, m_tables->ContraTable());

    SystemReportFigures figures;
    figures.systemName = m_tables->SystemName();
    figures.fullText = Label1->text().toStdString();
    figures.acceptedText = Label3->text().toStdString();
    figures.savingText = Label6->text().toStdString();
    for (const QCheckBox* box : SizeBoxes) {
        if (box->isChecked()) {
            figures.sizeCaptions.push_back(box->text().toStdString());
        }
    }
    figures.columnCount = m_tables->ColumnCount();
    figures.makerWebAddress = DeploymentValues().makerWebAddress;

    const std::string path = ProgramFile(SystemReport::FileName);
    if (SavePage(path, report.Page(figures))) {
        OpenPage(path);
    }
}

void MainWindow::StilesHtmlClick() {
    const std::string path = ProgramFile(StoredColumnsPage::FileName);
    if (SavePage(path,
                 StoredColumnsPage::Page(m_tables->ColumnStore(), m_tables->SelectedMatches()))) {
        OpenPage(path);
    }
}

// --- Coupon exports: the grid's texts as shown ---------------------------------------------

void MainWindow::KouponiHtmlClick() {
    const std::string path = ProgramFile(CouponHtmlPage::FileName);
    if (SavePage(path, CouponHtmlPage::Page(m_grid, DeploymentValues()))) {
        OpenPage(path);
    }
}

void MainWindow::KouponiXmlClick() {
    const std::optional<QString> path =
        FileDialogs::Save(this, FileDialogs::XmlFiles, QString::fromUtf8("Export Σε XML"),
                          QString::fromLatin1(CouponXml::FileName));
    if (path) {
        SavePage(path->toStdString(), CouponXml::Page(m_grid, NowAsDate()));
    }
}

void MainWindow::KouponiExcelClick() {
    const std::optional<QString> path =
        FileDialogs::Save(this, FileDialogs::CsvFiles, QString::fromUtf8("Εξαγωγή σε excel Format"),
                          QString::fromLatin1(CouponCsv::FileName));
    if (path) {
        SavePage(path->toStdString(), CouponCsv::Page(m_grid));
    }
}

// --- Companion programs --------------------------------------------------------------------

// Started without arguments and not waited for, from the folder of this executable, where the
// suite's programs lie side by side; a tested file that is missing is reported instead. They
// run in the program folder and find it as this program did.
void MainWindow::StartCompanion(CompanionLauncher::Program program) {
    const CompanionLauncher::Plan plan = CompanionLauncher::Prepare(program, ExecutableFolder());
    if (!plan.message.empty()) {
        Messages().Inform(this, Text(plan.message));
        return;
    }
    if (plan.start) {
        QProcess::startDetached(Text(plan.path), {}, Text(ProgramFolder()));
    }
}

void MainWindow::EnimerosiClick() {
    StartCompanion(CompanionLauncher::Program::Cpnfetch);
}

void MainWindow::VathmologiesClick() {
    StartCompanion(CompanionLauncher::Program::Bathmoi);
}

void MainWindow::StatApodoseisClick() {
    StartCompanion(CompanionLauncher::Program::Oddsview);
}

void MainWindow::StatProtathlimaClick() {
    StartCompanion(CompanionLauncher::Program::Marovia);
}

void MainWindow::StatOmadesClick() {
    StartCompanion(CompanionLauncher::Program::Fenomena);
}

void MainWindow::SynomiliaClick() {
    StartCompanion(CompanionLauncher::Program::Chat);
}

void MainWindow::StatKodikosClick() {
    CallOutsideLibrary("signshare", "code_stats");
}

// --- Odds tables ---------------------------------------------------------------------------

void MainWindow::ShowOddsTable(OddsTableWindow* window, int table) {
    if (window == nullptr) {
        return;
    }
    window->RequestTable(table);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::PinakasAImixClick() {
    ShowOddsTable(m_halfTimeTables, 0);
}

void MainWindow::PinakasBImixClick() {
    ShowOddsTable(m_halfTimeTables, 1);
}

void MainWindow::PinakasASkorClick() {
    ShowOddsTable(m_scoreTables, 0);
}

void MainWindow::PinakasBSkorClick() {
    ShowOddsTable(m_scoreTables, 1);
}

} // namespace zeph
