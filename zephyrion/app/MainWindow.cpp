/*
 * Builds the main window, loads its files, resets it to a new system at start and handles the
 * window-level commands. FormCreate runs once from the constructor in a fixed order: controls and
 * menus, apod.dod, the coupon and preferences, pictures, the match database, the championship
 * list, then a system reset, tempap.txt and the current coupon. Each load returns a report, and a
 * non-empty message is shown through Messages() while loading carries on. The ready flag is
 * cleared first and set only after all of this has finished.
 */
#include "MainWindow.h"

#include "AboutBox.h"
#include "CounterTexts.h"
#include "CouponGridView.h"
#include "Date.h"
#include "Deployment.h"
#include "FileIo.h"
#include "GeneralTermsWindow.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "ResetSystem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <cmath>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Dates are held as day counts from DateZero, and ToQDate and FromQDate convert between the two
// forms.
const QDate DateZero(1899, 12, 30);

QDate ToQDate(double date) {
    // Non-finite values and counts beyond three million days fall back to DateZero, which keeps
    // addDays in range. Floor drops any fraction, so 2.75 gives two days after DateZero and -0.5
    // gives the day before it.
    if (!std::isfinite(date) || std::fabs(date) > 3'000'000) {
        return DateZero;
    }
    return DateZero.addDays(static_cast<qint64>(std::floor(date)));
}

double FromQDate(const QDate& date) {
    return static_cast<double>(DateZero.daysTo(date));
}

} // namespace

// m_grid and m_limits take references into m_coupon and m_tables, so those must already be built
// when the initializer list reaches them; m_limits calls back ShowContraGrid.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), m_database(std::make_unique<MatchDatabase>()),
      m_coupon(std::make_unique<CouponTables>()), m_tables(std::make_unique<SharedTables>()),
      m_grid(*m_coupon, *m_tables), m_limits(*m_tables, [this] { ShowContraGrid(); }) {
    setObjectName("TkyriaForma");
    FormCreate();
}

MainWindow::~MainWindow() = default;

// The creation handler: everything the program needs is loaded here, in this order.
void MainWindow::FormCreate() {
    // 1. Caption; the ready flag stays clear until the end.
    setWindowTitle("Zephyrion x64 by Corvane Ver: 1.0");
    SetReady(false);

    // 2. Controls, selection mode, the odds-range edits and apod.dod.
    BuildWindow();
    BuildMenus();
    BuildContextMenu();
    ConnectControls();
    m_tables->SetGridMode(GridMode::Selection);
    CheckBox27Click();
    const std::string apodPath = ProgramFile(ApodDod::FileName);
    const LoadReport apod = m_apod.Load(apodPath);
    if (!apod.message.empty()) {
        Messages().Inform(this, Text(apod.message));
    }

    // 3. Preferences and pictures.
    m_tables->SetGridMode(GridMode::Selection);
    m_tables->CriteriaTable().SetAlternationsSwitch(false);
    m_tables->SetSystemName(SharedTables::DefaultSystemName);
    // The coupon file is optional: without it this whole step, including FillGrid(0), is skipped.
    if (FileExists(ProgramFile(CouponTables::CouponFileName))) {
        const LoadReport coupon =
            m_coupon->LoadCouponFile(ProgramFile(CouponTables::CouponFileName));
        if (!coupon.message.empty()) {
            Messages().Inform(this, Text(coupon.message));
        }
        FillGrid(0);
    }
    const LoadReport prefs = m_prefs.Load(ProgramFile(Preferences::FileName));
    if (!prefs.message.empty()) {
        Messages().Inform(this, Text(prefs.message));
    }
    GridPlires->show();
    m_limits.SelectGroup(ContraEditor::NoGroup);
    LoadPictures();
    // Lets pending paint and layout events run, so the shown grid and pictures appear before the
    // database and list loads that follow.
    QApplication::processEvents();

    // 4. Grid background.
    GridPlires->SetGridBackground(m_prefs.Colour(Preferences::GridBackground));

    // 5.-7. Database, championship list, the hidden list.
    LoadMatchDatabase();
    LoadChampionshipList();
    ListBox2->hide();

    // 8.-10. A new system, tempap.txt, and the current coupon.
    ResetSystem();
    if (FileExists(ProgramFile(CouponTables::TempCouponFileName))) {
        const LoadReport temp =
            m_coupon->LoadTempCoupon(ProgramFile(CouponTables::TempCouponFileName));
        if (!temp.message.empty()) {
            Messages().Inform(this, Text(temp.message));
        }
    }
    m_grid.TakeCurrentCoupon(*m_database, NowAsDate());
    RefreshGrid();

    // 11. Ready.
    SetReady(true);
}

void MainWindow::LoadPictures() {
    m_pixmaps.Load(ProgramFolder());
    // The layout needs the picture sizes before ApplyStartLayout, and the grid view applies that
    // layout only afterwards.
    m_grid.Layout().SetPictureSizes(m_pixmaps.Sizes());
    m_grid.Layout().ApplyStartLayout();
    GridPlires->ApplyLayout();
    const QPixmap toolbar(QString::fromStdString(ProgramFile("toolbar.bmp")));
    // A missing toolbar.bmp leaves Image10 unchanged.
    if (!toolbar.isNull()) {
        Image10->setPixmap(toolbar);
    }
}

void MainWindow::SetDateEdit(QDateEdit* edit, double date) {
    edit->setDate(ToQDate(date));
}

// The database is read once; the date edits then show the last played day up to today, and
// each change of a date edit shows that range.
void MainWindow::LoadMatchDatabase() {
    SetDateEdit(DateEdit1, FromQDate(QDate(2000, 11, 10)));
    SetDateEdit(DateEdit2, NowAsDate());
    const std::string path = ProgramFile(MatchDatabase::FileName);
    // Without the database file, the database is cleared, and the coupon, the highlights and the
    // date edits keep the state set above.
    if (!FileExists(path)) {
        m_database->Clear();
        return;
    }
    const MatchDatabase::LoadReport report = m_database->Load(path);
    if (!report.message.empty()) {
        Messages().Inform(this, Text(report.message));
    }
    m_coupon->ClearCoupon(NowAsDate());
    m_grid.ClearHighlights(1);
    SetDateEdit(DateEdit2, m_database->LastResultDate());
    SetDateEdit(DateEdit1, NowAsDate());
}

void MainWindow::LoadChampionshipList() {
    SetDateEdit(DateEdit1, NowAsDate());
    karth_lista->clear();
    const std::string path = ProgramFile(ChampionshipList::FileName);
    const ChampionshipList::LoadReport report = m_championships.Load(path);
    if (!report.message.empty()) {
        Messages().Inform(this, Text(report.message));
    }
    for (const Championship& entry : m_championships.entries()) {
        karth_lista->addItem(Text(entry.name));
    }
    // The first championship is selected only when the list has entries; PosaPisoComb is set to
    // its last entry, or to none if it is empty.
    if (karth_lista->count() > 0) {
        karth_lista->setCurrentIndex(0);
    }
    PosaPisoComb->setCurrentIndex(PosaPisoComb->count() - 1);
}

void MainWindow::ShowCounterTexts(const CounterTexts& texts) {
    Label1->setText(Text(texts.Label1));
    Label3->setText(Text(texts.Label3));
    Label6->setText(Text(texts.Label6));
    RxLabel6->setText(Text(texts.RxLabel6));
}

// The new-system reset: the tables through the builder, then the controls in order.
void MainWindow::ResetSystem() {
    // The tables are reset first; the returned counter texts are shown only after the controls
    // have been brought back.
    const CounterTexts counters = zeph::ResetSystem(*m_tables, m_limits, m_systemLimits);
    {
        // Signal blockers stop the programmatic changes in each block from running the controls'
        // handlers in the middle of the reset; CheckBox27Click is then run once by hand on the
        // final state.
        const QSignalBlocker blockCombo(ComboBox2);
        gridBathmon->hide();
        SetStudyMode(false); // its standings and panel are hidden
        m_grid.ClearColumn(15);
        Panel3->hide();
        m_grid.ForgetStudiedRow();
        ComboBox2->setCurrentIndex(0);
        m_grid.ClearColumn(5);
        m_grid.ClearColumn(8);
        m_grid.ClearFirstMarkedRows();
    }
    {
        const QSignalBlocker block27(CheckBox27);
        const QSignalBlocker block6(Edit6);
        const QSignalBlocker block7(Edit7);
        const QSignalBlocker block45(n45);
        CheckBox27->setChecked(m_systemLimits.OddsRange());
        Edit6->setText(Text(m_systemLimits.LowerOddsText()));
        Edit7->setText(Text(m_systemLimits.UpperOddsText()));
        ListBox2->clear();
        n45->setChecked(m_systemLimits.ConsecutiveCodes());
    }
    CheckBox27Click();
    ShowCounterTexts(counters);
    {
        const QSignalBlocker block3(Edit3);
        Edit3->setText(Text(m_systemLimits.KeepEveryText()));
    }
    // SizeBoxes is 0-based while sizes run from 1 to SystemLimits::Sizes, hence size − 1: size 1
    // sets SizeBoxes[0].
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        QCheckBox* box = SizeBoxes[static_cast<std::size_t>(size - 1)];
        const QSignalBlocker block(box);
        box->setChecked(m_systemLimits.SizeBox(size));
    }
    ShowLimitTexts();
    RelabelGroups();
    m_coupon->ClearCoupon(NowAsDate());
    m_grid.ClearHighlights(1);
    Label7->setText("0");
    // The general-terms window may not exist yet; when it does, its cells are redrawn from the
    // reset table.
    if (m_generalTerms != nullptr) {
        m_generalTerms->PaintCells();
    }
    SetLimitsPanelVisible(false);
    PaintHitFlags();
    RefreshGrid();
}

void MainWindow::NeoSystimaClick() {
    ListBox2->hide();
    ResetSystem();
    m_grid.TakeCurrentCoupon(*m_database, NowAsDate());
    RefreshGrid();
}

// m_limitsPanelFlag mirrors Panel1's visibility, so the two are always changed together here.
void MainWindow::SetLimitsPanelVisible(bool visible) {
    m_limitsPanelFlag = visible;
    Panel1->setVisible(visible);
}

void MainWindow::ShowLimitsPanel() {
    m_grid.ClearHighlights();
    SetLimitsPanelVisible(true);
    Panel3->hide();
    gridBathmon->hide();
    SetStudyMode(false);
    RefreshGrid();
}

void MainWindow::EpilogiAgononClick() {
    m_grid.ClearHighlights();
    ListBox2->hide();
    Panel3->hide();
    gridBathmon->hide();
    SetStudyMode(false);
    // Panel1 is only ever shown here, never hidden. The grid mode is switched before the selection
    // grid is drawn.
    if (!Panel1->isVisible()) {
        SetLimitsPanelVisible(true);
    }
    m_tables->SetGridMode(GridMode::Selection);
    ShowSelectionGrid();
}

void MainWindow::EisagogiSimeionClick() {
    m_grid.ClearHighlights();
    ListBox2->hide();
    Panel3->hide();
    gridBathmon->hide();
    SetStudyMode(false);
    if (!Panel1->isVisible()) {
        SetLimitsPanelVisible(true);
    }
    // Same steps as the selection command, but in contra mode and with the contra grid.
    m_tables->SetGridMode(GridMode::Contra);
    ShowContraGrid();
}

void MainWindow::N37Click() {
    close();
}

void MainWindow::About2Click() {
    AboutBox box(m_database->LastResultDayStart(), this);
    box.exec();
}

void MainWindow::N96Click() {
    QDesktopServices::openUrl(QUrl(Text(DeploymentValues().HelpPageAddress())));
}

// The preferences editor lies beside the programs; it is started blindly and not waited for.
void MainWindow::N95Click() {
    StartCompanion(CompanionLauncher::Program::Prefedit);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Image10 works as a drag handle. A left press starts a system move, and a double-click
    // toggles maximized by flipping the WindowMaximized bit. Both events are consumed; every other
    // event goes to the base filter.
    if (watched == Image10) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // windowHandle() can be null before the native window exists; the press is still
            // consumed in that case.
            if (QWindow* window = windowHandle()) {
                window->startSystemMove();
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            setWindowState(windowState() ^ Qt::WindowMaximized);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zeph
