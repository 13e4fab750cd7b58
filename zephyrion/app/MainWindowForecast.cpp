// "Ζεφύρια Πρόβλεψη", "Μελετητήριο", the standings grid and the match history window: the
// forecast's side of the main window.
#include "CommandsOnHold.h"
#include "CouponGridView.h"
#include "ForecastObserver.h"
#include "ForecastRun.h"
#include "GridColumns.h"
#include "MainWindow.h"
#include "MatchHistoryWindow.h"
#include "MessageSink.h"
#include "ProgramFolder.h"
#include "StandingsHeader.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A newly loaded table counts every game: the view radios say so ("Ολα").
void CheckAllGamesView(const QGroupBox* views) {
    const QList<QRadioButton*> buttons = views->findChildren<QRadioButton*>();
    if (!buttons.isEmpty()) {
        buttons.front()->setChecked(true);
    }
}

constexpr int StandingsWidths[StandingsTable::Columns] = {25, 90, 25, 25, 25, 25, 25, 40, 30};
const QColor OddRows(204, 204, 204);
const QColor HomeClub(255, 0, 0);
const QColor AwayClub(0, 128, 0);

// The window during a run: pending messages run before and after each match; the current row,
// the panel's texts, the standings and the grid follow the run at most every 40 ms and once
// more at its end, so a full coupon is not held up by painting.
class WindowForecast final : public ForecastObserver {
  public:
    static constexpr qint64 RepaintIntervalMs = 40;
    using Show = std::function<void(const RowEvaluation* labelled)>;
    using Tell = std::function<void(const std::string& message)>;

    WindowForecast(MainWindow& window, Show show, Tell tell)
        : m_window(window), m_show(std::move(show)), m_tell(std::move(tell)) {
        m_sinceRepaint.start();
    }

    void MakeCurrent(int row) override {
        m_row = row;
        if (Due()) {
            m_window.GridPlires->SetCursor(row, 0);
        }
    }
    void ProcessEvents() override {
        QApplication::processEvents();
        if (!m_window.isVisible()) {
            m_window.Tables().RequestCancel(); // the window was closed
        }
    }
    void Evaluated(int /*row*/, const RowEvaluation& evaluation) override {
        if (evaluation.labels) {
            m_labelled = evaluation;
        }
        if (!evaluation.message.empty()) {
            m_tell(evaluation.message);
        }
        if (Due()) {
            Finish();
        }
    }
    // Shows where the run is now.
    void Finish() {
        m_show(m_labelled ? &*m_labelled : nullptr);
        m_window.GridPlires->SetCursor(m_row, 0);
        m_labelled.reset();
        m_sinceRepaint.restart();
    }

  private:
    bool Due() const { return m_sinceRepaint.elapsed() >= RepaintIntervalMs; }

    MainWindow& m_window;
    Show m_show;
    Tell m_tell;
    QElapsedTimer m_sinceRepaint;
    std::optional<RowEvaluation> m_labelled; // the last one with texts not shown yet
    int m_row = 1;
};

} // namespace

void MainWindow::ConnectForecastControls() {
    gridBathmon->setColumnCount(StandingsTable::Columns);
    // A narrow face, so that names and captions fit the narrow columns.
    QFont gridFont("DejaVu Sans Condensed");
    gridFont.setPixelSize(12);
    gridBathmon->setFont(gridFont);
    gridBathmon->setHorizontalHeaderLabels({QString::fromUtf8("Α/Α"), QString::fromUtf8("Ομάδα"),
                                            QString::fromUtf8("Β"), QString::fromUtf8("Σ"), "N",
                                            "I", "H", QString::fromUtf8("Υπέρ"),
                                            QString::fromUtf8("Κατά")});
    if (auto* header = qobject_cast<StandingsHeader*>(gridBathmon->horizontalHeader())) {
        header->SetHeadings({{2, 8, QString::fromUtf8("Με Click Ταξινόμηση")}});
    }
    int width = 0;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        gridBathmon->setColumnWidth(col, StandingsWidths[col]);
        width += StandingsWidths[col];
    }
    gridBathmon->verticalHeader()->hide();
    gridBathmon->verticalHeader()->setDefaultSectionSize(18);
    gridBathmon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridBathmon->setSelectionMode(QAbstractItemView::NoSelection);
    gridBathmon->setFocusPolicy(Qt::NoFocus);
    gridBathmon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridBathmon->setFixedWidth(width + gridBathmon->frameWidth() * 2 +
                               gridBathmon->verticalScrollBar()->sizeHint().width());

    connect(gridBathmon->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &MainWindow::gridBathmonFixedCellClick);
    connect(karth_lista, &QComboBox::currentIndexChanged, this, &MainWindow::karth_listaChange);
    connect(PosaPisoComb, &QComboBox::currentIndexChanged, this, &MainWindow::PosaPisoCombChange);
    auto* views = new QButtonGroup(radioOla_entos_ektos);
    int id = 0;
    for (QRadioButton* button : radioOla_entos_ektos->findChildren<QRadioButton*>()) {
        views->addButton(button, id++);
    }
    connect(views, &QButtonGroup::idClicked, this, &MainWindow::radioOla_entos_ektosClick);
}

// `CutoffDate` from the "to" date box and `LastGamesLimit` from its selector.
void MainWindow::SyncStandingsSettings() {
    StandingsSettings& settings = m_standings->Settings();
    settings.cutoffDate = static_cast<double>(QDate(1899, 12, 30).daysTo(DateEdit1->date()));
    settings.lastGamesLimit = StandingsSettings::LastGamesLimit(PosaPisoComb->currentIndex());
}

void MainWindow::ShowStatsMessage(const std::string& message) {
    if (!message.empty() && m_statsMessages.insert(message).second) {
        Messages().Inform(this, Text(message));
    }
}

void MainWindow::karth_listaChange(int item) {
    if (!gridBathmon->isVisible() || item < 0 || item >= m_championships.ChampionshipCount()) {
        return;
    }
    SyncStandingsSettings();
    const std::string path = ChampionshipStandings::StatsPath(
        m_championships.entries()[static_cast<std::size_t>(item)].key);
    if (path.empty()) {
        m_standings->Clear();
    } else {
        ShowStatsMessage(m_standings->Load(path).message);
    }
    CheckAllGamesView(radioOla_entos_ektos);
    ShowStandings();
}

void MainWindow::PosaPisoCombChange(int /*item*/) {
    SyncStandingsSettings();
    radioOla_entos_ektosClick();
}

void MainWindow::radioOla_entos_ektosClick() {
    SyncStandingsSettings();
    StandingsView view = StandingsView::All;
    const QList<QRadioButton*> buttons = radioOla_entos_ektos->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            view = static_cast<StandingsView>(i);
        }
    }
    if (m_standings->Refresh(view)) {
        ShowStandings();
    }
}

void MainWindow::gridBathmonFixedCellClick(int col) {
    if (col > StandingsTable::Team) {
        m_standings->Sort(col);
        ShowStandings();
    }
}

// The table into the grid: odd rows grey, the study-mode home club red and the away club
// green (the away colour wins when a name is both).
void MainWindow::ShowStandings() {
    const StandingsTable& table = m_standings->Table();
    gridBathmon->clearContents();
    gridBathmon->setRowCount(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const std::string& team = table.Row(row).team;
        QColor background = row % 2 == 0 ? OddRows : QColor(Qt::white);
        QColor text = Qt::black;
        if (!m_studyAway.empty() && team == m_studyAway) {
            background = AwayClub;
            text = Qt::white;
        } else if (!m_studyHome.empty() && team == m_studyHome) {
            background = HomeClub;
            text = Qt::white;
        }
        for (int col = 0; col < StandingsTable::Columns; ++col) {
            auto* item = new QTableWidgetItem(Text(table.Cell(row, col)));
            item->setBackground(background);
            item->setForeground(text);
            if (col != StandingsTable::Team) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            gridBathmon->setItem(row, col, item);
        }
    }
    // Number columns widen to their widest value (points of 100 and more over two seasons).
    const QFontMetrics metrics(gridBathmon->font());
    int width = 0;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        int columnWidth = StandingsWidths[col];
        if (col != StandingsTable::Team) {
            for (int row = 0; row < table.RowCount(); ++row) {
                columnWidth = std::max(columnWidth,
                                       metrics.horizontalAdvance(Text(table.Cell(row, col))) + 8);
            }
        }
        gridBathmon->setColumnWidth(col, columnWidth);
        width += columnWidth;
    }
    gridBathmon->setFixedWidth(width + gridBathmon->frameWidth() * 2 +
                               gridBathmon->verticalScrollBar()->sizeHint().width());
}

// During a run: the championship in the selector (without its change handling) and the
// panel's texts of the last labelled match, the standings and the grid.
void MainWindow::ShowEvaluation(const RowEvaluation* labelled) {
    if (labelled != nullptr && labelled->labels) {
        if (labelled->championshipIndex >= 0) {
            const QSignalBlocker block(karth_lista);
            karth_lista->setCurrentIndex(labelled->championshipIndex);
        }
        const ForecastLabels& labels = *labelled->labels;
        StaticProtathima->setText(Text(labels.StaticProtathima));
        StaticTextOmades->setText(Text(labels.StaticTextOmades));
        StaticTextAxiologisi1->setText(Text(labels.StaticTextAxiologisi1));
        StaticTextAxiologisi1s->setText(Text(labels.StaticTextAxiologisi1s));
        StaticTextAxiologisixs->setText(Text(labels.StaticTextAxiologisixs));
        StaticTextAxiologisi2s->setText(Text(labels.StaticTextAxiologisi2s));
    }
    ShowStandings();
    RefreshGrid();
}

void MainWindow::ZefyriaProvlepsiClick() {
    if (m_generating || m_forecasting) {
        return;
    }
    Panel3->show();
    SyncStandingsSettings();
    ViewAll->setChecked(true);
    ForecastRun::Result result;
    {
        // Only "Ακύρωση" may act during the run: the commands are held and the grids and
        // boxes take no input until it ends; the menu bar stays.
        m_forecasting = true;
        const CommandsOnHold hold(*this);
        centralWidget()->setEnabled(false);
        WindowForecast window(
            *this, [this](const RowEvaluation* labelled) { ShowEvaluation(labelled); },
            [this](const std::string& message) { ShowStatsMessage(message); });
        result = ForecastRun::Run(*m_evaluator, m_grid, *m_tables, window,
                                  ProgramFile(ForecastRun::FileName));
        window.Finish();
        centralWidget()->setEnabled(true);
        m_forecasting = false;
    }
    // The last evaluated row is the run's now: a study click on any other row evaluates it.
    m_grid.ForgetStudiedRow();
    ShowStandings();
    RefreshGrid();
    if (result.finished) {
        GridPlires->SetCursor(1, 0);
    }
    if (!result.written) {
        Messages().Inform(this, Text(result.error));
    }
}

// Study mode is a checked menu item. Turning it on shows the evaluation panel and the
// standings of row 1's match in the all-games view; turning it off hides them, so the grid never
// shows the clubs of a study that is over.
void MainWindow::MeletitirioClick() {
    const bool on = !m_studyMode;
    SetStudyMode(on);
    if (!on) {
        Panel3->hide();
        gridBathmon->hide();
        return;
    }
    Messages().Inform(this, QString::fromUtf8("Κάντε κλικ πάνω στους κωδικούς των αγώνων και θα "
                                              "δείτε την βαθμολογική διαφορα των αγωνιζόμενων."));
    SetLimitsPanelVisible(false);
    Panel3->show();
    gridBathmon->show();
    ViewAll->setChecked(true);
    m_grid.ForgetStudiedRow(); // row 1 is studied afresh, whatever was studied before
    GridPlires->SetCursor(1, GridColumns::Code);
    GridPliresSelectCell(1, GridColumns::Code);
}

void MainWindow::SetStudyMode(bool on) {
    m_studyMode = on;
    if (auto* action = findChild<QAction*>("Meletitirio")) {
        action->setChecked(on);
    }
    if (!on) {
        m_studyHome.clear();
        m_studyAway.clear();
    }
}

// A study-mode click on the time or code of a row: the two clubs mark the standings, then the
// row is evaluated. The selector and the view radios show what the evaluation loaded: the
// match's championship, all games.
void MainWindow::StudyRowClick(int row, const std::string& home, const std::string& away) {
    GridPlires->setEnabled(false);
    m_studyHome = home;
    m_studyAway = away;
    GridPlires->setEnabled(true);
    SyncStandingsSettings();
    const RowEvaluation evaluation = m_evaluator->Evaluate(row);
    ShowStatsMessage(evaluation.message);
    const std::string key = m_grid.Cell(row, GridColumns::Championship);
    const auto& entries = m_championships.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == key) {
            const QSignalBlocker block(karth_lista);
            karth_lista->setCurrentIndex(static_cast<int>(i));
        }
    }
    CheckAllGamesView(radioOla_entos_ektos);
    ShowStandings();
    RefreshGrid();
}

void MainWindow::OpenHistoryWindow() {
    if (m_historyWindow == nullptr) {
        return;
    }
    MatchHistory::Inputs inputs;
    inputs.home = m_lastHistoryRequest.home;
    inputs.away = m_lastHistoryRequest.away;
    inputs.odds1 = m_lastHistoryRequest.odds1;
    inputs.oddsX = m_lastHistoryRequest.oddsX;
    inputs.odds2 = m_lastHistoryRequest.odds2;
    inputs.historyGames = m_prefs.HistoryGames();
    inputs.oddsTolerance = m_prefs.OddsTolerance();
    m_historyWindow->SetInputs(inputs);
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
    m_historyWindow->FormActivate();
}

} // namespace zeph
