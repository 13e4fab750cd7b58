/*
 * The team statistics window: a team list, a grid of counts, and bars for the date interval, the
 * event choice and the home/away and all-teams boxes. FormCreate loads the data from the program
 * folder, then RebuildTeamList rebuilds the list, optionally only within the dates, and counts.
 * With "Ολες Οι Ομάδες" checked, the grid shows every team's count of the chosen event. Otherwise
 * it shows every event for the selected team. Selecting a team unchecks the all-teams box, and
 * checking it again rebuilds the list. The chart window is made on first use and then follows the
 * list's current item.
 */
#include "TeamEventsWindow.h"

#include "AllTeamsCount.h"
#include "Date.h"
#include "Events.h"
#include "MessageSink.h"
#include "ProgramFolder.h"
#include "SingleTeamCount.h"
#include "TeamEventsChartWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace zeph::fenomena {
namespace {

constexpr int RowHeight = 20;

QFrame* Bar(const char* name, int height, QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFixedHeight(height);
    bar->setAutoFillBackground(true);
    return bar;
}

void Fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QDateEdit* DateBox(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setDisplayFormat("dd/MM/yyyy");
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1899, 12, 30));
    edit->setFixedWidth(104);
    return edit;
}

// Turns the edit's date into the number EncodeDate gives, which is what DateInterval is built
// from.
double DayOf(const QDateEdit* edit) {
    const QDate date = edit->date();
    return EncodeDate(date.year(), date.month(), date.day());
}

} // namespace

TeamEventsWindow::TeamEventsWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm12");
    // BuildWindow sets the object name again, to "Form12", so that is the name that stays. It must
    // run before FormCreate, which fills the widgets it creates.
    BuildWindow();
    FormCreate();
}

void TeamEventsWindow::BuildWindow() {
    setObjectName("Form12");
    setWindowTitle("Στατιστικά Ομάδων");
    resize(561, 465);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildTopBar());
    column->addWidget(BuildHelpBar());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFixedWidth(193);
    ListBox1->setStyleSheet("QListWidget { background: #EBE7B2; }");
    middle->addWidget(ListBox1);

    // The grid takes its column count and widths from TeamGrid. It starts with 30 empty rows until
    // the first count.
    HyperGrid1 = new QTableWidget(0, TeamGrid::ColumnCount, this);
    HyperGrid1->setObjectName("HyperGrid1");
    HyperGrid1->horizontalHeader()->hide();
    HyperGrid1->verticalHeader()->hide();
    HyperGrid1->verticalHeader()->setMinimumSectionSize(1);
    HyperGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    HyperGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int col = 0; col < TeamGrid::ColumnCount; ++col) {
        HyperGrid1->setColumnWidth(col, TeamGrid::ColumnWidths()[static_cast<std::size_t>(col)]);
    }
    HyperGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid1->setWordWrap(false);
    QPalette gridPalette = HyperGrid1->palette();
    gridPalette.setColor(QPalette::Base, Qt::white);
    gridPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    HyperGrid1->setPalette(gridPalette);
    HyperGrid1->setRowCount(30);
    middle->addWidget(HyperGrid1, 1);
    column->addLayout(middle, 1);
    column->addWidget(BuildBottomBar());

    // The bars built above created the three labels. A mouse release on any of them closes the
    // window, through eventFilter.
    for (QLabel* label : {RxLabel1, RxLabel2, RxLabel3}) {
        label->installEventFilter(this);
    }
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TeamEventsWindow::ComboBox1Change);
    // One signal for mouse and keyboard alike: it comes once the clicked item is selected, so
    // the count is always for the team the player sees highlighted.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TeamEventsWindow::ListBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TeamEventsWindow::CheckBox2Click);

    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

QFrame* TeamEventsWindow::BuildTopBar() {
    Panel2 = Bar("Panel2", 32, this);
    Panel2->setStyleSheet("#Panel2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                          " stop:0 #2E7D32, stop:1 #8BC34A); }"
                          "#Panel2 QCheckBox, #Panel2 QLabel { color: white; font-weight: bold; }");
    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(6, 2, 8, 2);
    CheckBox3 = new QCheckBox("Χρονικό Διάστημα", Panel2);
    CheckBox3->setObjectName("CheckBox3");
    DateEdit1 = DateBox("DateEdit1", Panel2);
    DateEdit2 = DateBox("DateEdit2", Panel2);
    RxLabel3 = new QLabel("Εξοδος", Panel2);
    RxLabel3->setObjectName("RxLabel3");
    row->addWidget(CheckBox3);
    row->addWidget(DateEdit1);
    row->addWidget(DateEdit2);
    row->addStretch(1);
    row->addWidget(RxLabel3);
    return Panel2;
}

QFrame* TeamEventsWindow::BuildHelpBar() {
    Panel1 = Bar("Panel1", 60, this);
    Fill(Panel1, QColor(0xC9, 0xF0, 0xC8));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(8, 2, 8, 2);
    RxLabel2 = new QLabel("Κάνοντας Clik σε κάποια ομάδα αριστερά βλέπετε τι Σκόρ και σημεία "
                          "φέρνει συχνότερα\n"
                          "Αν επιλέξετε απο κάτω αριστερά κάποιο γεγονός θα δείτε ποιες ομάδες\n"
                          "φέρνουν πιο συχνά αυτο το γεγονός.",
                          Panel1);
    RxLabel2->setObjectName("RxLabel2");
    RxLabel2->setStyleSheet("color: #000080;");
    row->addWidget(RxLabel2);
    return Panel1;
}

QFrame* TeamEventsWindow::BuildBottomBar() {
    Panel3 = Bar("Panel3", 32, this);
    Fill(Panel3, QColor(0xE9, 0xE9, 0xE9));
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(6, 2, 8, 2);
    Label1 = new QLabel("Αποτέλεσμα", Panel3);
    Label1->setObjectName("Label1");
    ComboBox1 = new QComboBox(Panel3);
    ComboBox1->setObjectName("ComboBox1");
    // One item per event in event order, so the combo's index is the event number given to
    // CountAllTeams.
    for (int event = 0; event < EventCount; ++event) {
        const std::string_view text = EventText(event);
        ComboBox1->addItem(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    ComboBox1->setMaxVisibleItems(20);
    CheckBox1 = new QCheckBox("Εντός/Εκτός", Panel3);
    CheckBox1->setObjectName("CheckBox1");
    // Both boxes start checked, so the first view counts the first event for all teams on the home
    // side.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Ολες Οι Ομάδες", Panel3);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setChecked(true);
    RxLabel1 = new QLabel("Εξοδος", Panel3);
    RxLabel1->setObjectName("RxLabel1");
    RxLabel1->setStyleSheet("color: #000080; font-weight: bold;");
    RxLabel1->setCursor(Qt::PointingHandCursor);
    row->addWidget(Label1);
    row->addWidget(ComboBox1);
    row->addSpacing(10);
    row->addWidget(CheckBox1);
    ChartButton = new QPushButton("Γράφημα", Panel3);
    ChartButton->setObjectName("ChartButton");
    ChartButton->setToolTip("Τα γεγονότα της ομάδας εντός και εκτός έδρας, σε γράφημα");
    connect(ChartButton, &QPushButton::clicked, this, &TeamEventsWindow::ChartButtonClick);
    row->addWidget(CheckBox2);
    row->addWidget(ChartButton);
    row->addStretch(1);
    row->addWidget(RxLabel1);
    return Panel3;
}

void TeamEventsWindow::FormCreate() {
    DateEdit1->setDate(QDate::currentDate());
    DateEdit2->setDate(QDate::currentDate());
    // Each message from loading is shown to the player in turn, and the window goes on to build
    // the list.
    for (const std::string& message : m_data.Load(ProgramFolder())) {
        Messages().Inform(this, QString::fromStdString(message));
    }
    RebuildTeamList();
    m_ready = true;
}

void TeamEventsWindow::RebuildTeamList() {
    {
        // Signals are blocked so that clearing the list does not fire ListBox1Click, which would
        // uncheck the all-teams box and count.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clear();
    }
    std::optional<DateInterval> interval;
    // With "Χρονικό Διάστημα" unchecked, no interval is passed.
    if (CheckBox3->isChecked()) {
        interval = DateInterval{DayOf(DateEdit1), DayOf(DateEdit2)};
    }
    m_teams.Build(m_data.Index(), interval);

    // The list box keeps its items in alphabetical order; each item knows its team.
    std::vector<std::pair<QString, int>> items;
    items.reserve(static_cast<std::size_t>(m_teams.size()));
    for (int team = 0; team < m_teams.size(); ++team) {
        items.emplace_back(QString::fromStdString(m_teams.Name(team)), team);
    }
    // Greek collation, ignoring case. stable_sort keeps teams that compare equal in the order
    // Build gave them.
    QCollator collator(QLocale(QLocale::Greek, QLocale::Greece));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    {
        const QSignalBlocker blocker(ListBox1);
        for (const auto& [name, team] : items) {
            auto* item = new QListWidgetItem(name, ListBox1);
            // The item keeps its team's index in m_teams, because the sorted row no longer matches
            // that index.
            item->setData(Qt::UserRole, team);
        }
        // The first team becomes current but stays unselected while the all-teams view is
        // shown, so that a click on it selects it and counts for it like any other team.
        if (m_teams.size() >= 2) {
            ListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
    }
    RxLabel3->setText(QString::fromStdString(TeamsFoundText(m_teams.size())));
    if (m_teams.Overflowed()) {
        Messages().Inform(this, QString::fromStdString(m_teams.OverflowMessage()));
    }

    // The combo goes back to the first event with its signal blocked, so ComboBox1Change does not
    // count a second time.
    if (CheckBox2->isChecked()) {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    if (CheckBox2->isChecked()) {
        CountAndShow();
    } else {
        {
            const QSignalBlocker blocker(ListBox1);
            // The first row is selected with signals blocked, then ListBox1Click is called once
            // directly. On an empty list nothing is selected, and the counts stay zero.
            ListBox1->setCurrentRow(0);
        }
        ListBox1Click();
    }
}

void TeamEventsWindow::CountAndShow() {
    const bool homeSide = CheckBox1->isChecked();
    if (CheckBox2->isChecked()) {
        // currentIndex is -1 on an empty combo, so it is raised to event 0.
        const int event = std::max(ComboBox1->currentIndex(), 0);
        m_grid = TeamGrid::AllTeams(
            CountAllTeams(m_data.Index(), m_data.ResultBound(), m_teams, event, homeSide), m_teams);
        // The all-teams grid is sized to its own rows, with no minimum.
        ShowGrid(0);
        return;
    }
    EventCounts counts{};
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    // With no team selected, the counts stay all zero.
    if (!selected.isEmpty()) {
        const int team = selected.first()->data(Qt::UserRole).toInt();
        counts = CountSingleTeam(m_data.Index(), m_data.ResultBound(), m_teams.Raw(team), homeSide);
    }
    // The 37 events and no empty rows left over from a longer list of teams.
    m_grid = TeamGrid::SingleTeam(counts);
    ShowGrid(EventCount);
}

void TeamEventsWindow::ShowGrid(int minimumRows) {
    HyperGrid1->setUpdatesEnabled(false);
    HyperGrid1->clearContents();
    // The grid gets at least minimumRows rows. A single team's grid always has at least EventCount
    // rows, and leftover rows are emptied by clearContents.
    HyperGrid1->setRowCount(std::max(m_grid.RowCount(), minimumRows));
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        for (int col = 0; col < TeamGrid::ColumnCount; ++col) {
            // Cell takes the column first, then the row.
            auto* item = new QTableWidgetItem(QString::fromStdString(m_grid.Cell(col, row)));
            item->setForeground(QColor(0, 0, 128));
            item->setBackground(Qt::white);
            HyperGrid1->setItem(row, col, item);
        }
    }
    HyperGrid1->setUpdatesEnabled(true);
}

void TeamEventsWindow::ComboBox1Change() {
    CountAndShow();
}

void TeamEventsWindow::ListBox1Click() {
    // Unchecking fires CheckBox2Click, which does nothing on an unchecked box, so the list is not
    // rebuilt. The count then runs for the selected team.
    CheckBox2->setChecked(false);
    CountAndShow();
}

void TeamEventsWindow::CheckBox2Click() {
    // Only checking the box rebuilds, and a rebuild with the box checked counts for all teams.
    if (CheckBox2->isChecked()) {
        RebuildTeamList();
    }
}

void TeamEventsWindow::RxLabel1Click() {
    close();
}

TeamEventsChartWindow* TeamEventsWindow::Chart() const {
    return m_chart;
}

void TeamEventsWindow::ChartButtonClick() {
    // Uses the current item rather than the selection, so the first team can be charted while it
    // is current but unselected in the all-teams view.
    const QListWidgetItem* selected = ListBox1->currentItem();
    if (selected == nullptr) {
        Messages().Inform(this, "Επιλέξτε πρώτα μια ομάδα από τη λίστα.");
        return;
    }
    if (m_chart == nullptr) {
        // Made once and kept in m_chart, so this connection is made only once. With m_chart as the
        // context, the connection goes when the chart window is destroyed.
        m_chart = new TeamEventsChartWindow(m_data, this);
        connect(ListBox1, &QListWidget::currentItemChanged, m_chart, [this](QListWidgetItem* item) {
            if (item != nullptr && m_chart != nullptr) {
                m_chart->ShowTeam(m_teams.Raw(item->data(Qt::UserRole).toInt()), item->text());
            }
        });
    }
    m_chart->ShowTeam(m_teams.Raw(selected->data(Qt::UserRole).toInt()), selected->text());
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

bool TeamEventsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A release on any of the three labels closes the window. Returning true keeps the event from
    // the label.
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == RxLabel1 || watched == RxLabel2 || watched == RxLabel3)) {
        RxLabel1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zeph::fenomena
