/*
 * Builds and runs the standings window. BuildWindow lays the widgets out at fixed positions, then
 * FormCreate fills the championship list with its signals blocked. The championship itself is read
 * in karth_listaClick, which is reached from a list change, a date change or each activation.
 * Every path first copies the date and the last-games choice into the standings' settings through
 * SyncSettings. Every path that refills the grid goes through gridBathmonChangeCellAttributes,
 * which refits the columns and emits StandingsShown so that an open chart follows.
 */
#include "StandingsWindow.h"

#include "BathmoiHeader.h"
#include "Date.h"
#include "LinkLabel.h"
#include "MessageSink.h"
#include "PointsProgressChartWindow.h"
#include "ProgramFolder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace zeph::bathmoi {
namespace {

constexpr int Width = 757;
constexpr int Height = 593;
// Design widths per column, summing to DesignGridWidth (375). The team column is the only one that
// can shrink.
constexpr int Widths[StandingsTable::Columns] = {35, 115, 25, 25, 25, 25, 25, 50, 50};
constexpr int CellPadding = 8; // the cell's margins around its text
constexpr int MinimumTeamWidth = 80;
constexpr int RightMargin = 8;
constexpr int DesignGridWidth = 375; // the sum of the design widths
const QColor OddRows(0xDA, 0xF4, 0xFC);
const QColor Navy(0, 0, 128);
const QDate DayZero(1899, 12, 30);

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFont Bold19() {
    QFont font("Arial");
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

// The background: "bathmoi.jpg" of the program folder when there is one, else a drawn one — a
// dark title band over a pale field.
QPixmap Background() {
    QPixmap file(Text(ProgramFile("bathmoi.jpg")));
    if (!file.isNull()) {
        // The file is stretched to the window's size, ignoring its proportions.
        return file.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap picture(Width, Height);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, 56);
    band.setColorAt(0, QColor(0, 40, 90));
    band.setColorAt(1, QColor(0, 84, 150));
    // A 56-pixel title band comes first, then the field below it, then a 3-pixel line along the
    // band's lower edge.
    painter.fillRect(0, 0, Width, 56, band);
    QLinearGradient field(0, 56, 0, Height);
    field.setColorAt(0, QColor(232, 244, 252));
    field.setColorAt(1, QColor(200, 226, 244));
    painter.fillRect(0, 56, Width, Height - 56, field);
    painter.fillRect(0, 56, Width, 3, QColor(255, 200, 0));
    return picture;
}

} // namespace

StandingsWindow::StandingsWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm13");
    // The widgets must exist before FormCreate uses them.
    BuildWindow();
    FormCreate();
}

void StandingsWindow::BuildWindow() {
    setWindowTitle(QString::fromUtf8("Βαθμολογίες το Ζεφύριον"));
    setFixedSize(Width, Height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres the fixed-size window on the primary screen's available area. With no screen it
        // stays where Qt places it.
        move(screen->availableGeometry().center() - rect().center());
    }
    // Created first, so that the later children are stacked above the picture.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, Width, Height);
    Image1->setPixmap(Background());

    Label2 = new QLabel(QString::fromUtf8("Βαθμολογίες Ζεφύριον"), this);
    Label2->setObjectName("Label2");
    Label2->setFont(Bold19());
    Label2->setStyleSheet("color: white;");
    Label2->setGeometry(16, 14, 300, 28);

    Label1 = new QLabel(QString::fromUtf8("Κρατος"), this);
    Label1->setObjectName("Label1");
    Label1->setFont(Bold19());
    Label1->setStyleSheet("color: #000080;");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setGeometry(16, 62, 290, 56);

    const QColor link(255, 255, 255);
    const QColor hover(255, 200, 0);
    VrHyperLink1 = new LinkLabel(QString::fromUtf8("Σύνολο"), link, hover, this);
    VrHyperLink2 = new LinkLabel(QString::fromUtf8("Εντός"), link, hover, this);
    VrHyperLink3 = new LinkLabel(QString::fromUtf8("Εκτός"), link, hover, this);
    VrHyperLink4 = new LinkLabel(QString::fromUtf8("Εξοδος"), link, hover, this);
    // Trace: the links go at x 440, 510 and 580, then 110 past the third gives 690 for Εξοδος.
    int x = 440;
    for (LinkLabel* item : {VrHyperLink1, VrHyperLink2, VrHyperLink3, VrHyperLink4}) {
        item->move(x, 20);
        item->adjustSize();
        x += item == VrHyperLink3 ? 110 : 70;
    }
    VrHyperLink1->setObjectName("VrHyperLink1");
    VrHyperLink2->setObjectName("VrHyperLink2");
    VrHyperLink3->setObjectName("VrHyperLink3");
    VrHyperLink4->setObjectName("VrHyperLink4");
    connect(VrHyperLink1, &LinkLabel::clicked, this, &StandingsWindow::VrHyperLink1Click);
    connect(VrHyperLink2, &LinkLabel::clicked, this, &StandingsWindow::VrHyperLink2Click);
    connect(VrHyperLink3, &LinkLabel::clicked, this, &StandingsWindow::VrHyperLink3Click);
    connect(VrHyperLink4, &LinkLabel::clicked, this, &StandingsWindow::VrHyperLink4Click);

    karth_lista = new QListWidget(this);
    karth_lista->setObjectName("karth_lista");
    karth_lista->setFrameShape(QFrame::NoFrame);
    karth_lista->setStyleSheet("QListWidget { background: white; }");
    karth_lista->setGeometry(16, 124, 290, 350);
    // Any change of the current row, including one made by code, reloads the championship.
    connect(karth_lista, &QListWidget::currentRowChanged, this, &StandingsWindow::karth_listaClick);

    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName("DateEdit1");
    DateEdit1->setDisplayFormat("dd/MM/yyyy");
    DateEdit1->setCalendarPopup(true);
    // The date cannot go before DayZero, so the cut-off SyncSettings computes is never negative.
    DateEdit1->setMinimumDate(DayZero);
    DateEdit1->setToolTip(QString::fromUtf8("Μετρούν οι αγώνες πριν από αυτή την ημέρα"));
    DateEdit1->setGeometry(16, 486, 140, 26);
    connect(DateEdit1, &QDateEdit::dateChanged, this, &StandingsWindow::DateEdit1Change);

    PosaPisoComb = new QComboBox(this);
    PosaPisoComb->setObjectName("PosaPisoComb");
    // Nine choices, the last being "Ολα". SyncSettings passes the chosen index to
    // StandingsSettings::LastGamesLimit.
    for (const char* item : {"1", "2", "3", "4", "5", "6", "7", "8", "Ολα"}) {
        PosaPisoComb->addItem(QString::fromUtf8(item));
    }
    PosaPisoComb->setStyleSheet("QComboBox { color: #800000; }");
    PosaPisoComb->setToolTip(QString::fromUtf8("Πόσοι από τους τελευταίους αγώνες μετρούν"));
    PosaPisoComb->setGeometry(166, 486, 140, 26);
    connect(PosaPisoComb, &QComboBox::currentIndexChanged, this,
            &StandingsWindow::PosaPisoCombChange);

    ChartButton = new QPushButton(QString::fromUtf8("Πορεία βαθμών"), this);
    ChartButton->setObjectName("ChartButton");
    ChartButton->setToolTip(QString::fromUtf8("Οι βαθμοί των ομάδων αγώνα με αγώνα, σε γράφημα"));
    ChartButton->setGeometry(16, 524, 290, 28);
    connect(ChartButton, &QPushButton::clicked, this, &StandingsWindow::ChartButtonClick);

    // Starts with DesignRows - 1 = 24 empty rows, which is the look before any load.
    gridBathmon = new QTableWidget(DesignRows - 1, StandingsTable::Columns, this);
    gridBathmon->setObjectName("gridBathmon");
    // A narrow face, so that the captions fit the columns' widths.
    QFont gridFont("DejaVu Sans Condensed");
    gridFont.setPixelSize(12);
    gridBathmon->setFont(gridFont);
    // The custom header paints the captions low, with the two headings above them: columns 0 to 1
    // and 2 to 8.
    auto* header = new BathmoiHeader(gridBathmon);
    gridBathmon->setHorizontalHeader(header);
    header->SetHeadings(
        {{0, 1, QString::fromUtf8("ΣΚΟΡ")}, {2, 8, QString::fromUtf8("Με Click Ταξινόμηση")}});
    gridBathmon->setHorizontalHeaderLabels({QString::fromUtf8("Α/Α"), QString::fromUtf8("Ομάδα"),
                                            QString::fromUtf8("Β"), QString::fromUtf8("Σ"), "N",
                                            "H", "I", QString::fromUtf8("Εβαλε"),
                                            QString::fromUtf8("Δέχτηκε")});
    int gridWidth = 0;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        gridBathmon->setColumnWidth(col, Widths[col]);
        gridWidth += Widths[col];
    }
    gridBathmon->verticalHeader()->hide();
    gridBathmon->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridBathmon->verticalHeader()->setDefaultSectionSize(20);
    gridBathmon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridBathmon->setSelectionMode(QAbstractItemView::NoSelection);
    gridBathmon->setFocusPolicy(Qt::NoFocus);
    gridBathmon->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridBathmon->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gridBathmon->setStyleSheet("QTableWidget { background: white; }");
    const int scrollBar = gridBathmon->verticalScrollBar()->sizeHint().width();
    // The width fits the 375 design pixels plus the scroll bar and frame. The height is the
    // 36-pixel header plus 24 rows of 20 pixels, 516 before the frame.
    gridBathmon->setGeometry(326, 66, gridWidth + scrollBar + 2 * gridBathmon->frameWidth(),
                             BathmoiHeader::Height + (DesignRows - 1) * 20 +
                                 2 * gridBathmon->frameWidth());
    // sectionClicked passes the logical column, which becomes the sort column.
    connect(header, &QHeaderView::sectionClicked, this,
            &StandingsWindow::gridBathmonFixedCellClick);
}

void StandingsWindow::Inform(const std::string& message) {
    // Empty messages are dropped. Each distinct text is shown once per window, because inserting a
    // repeat into m_told fails.
    if (!message.empty() && m_told.insert(message).second) {
        Messages().Inform(this, Text(message));
    }
}

void StandingsWindow::FormCreate() {
    gridBathmonChangeCellAttributes(); // columns 2..8 centred, the row colours
    {
        // Blocked so that setting the date and clearing the choice to index -1 start no reload
        // before the list is filled.
        const QSignalBlocker blockDate(DateEdit1);
        const QSignalBlocker blockLimit(PosaPisoComb);
        DateEdit1->setDate(QDate::currentDate());
        PosaPisoComb->setCurrentIndex(-1);
    }
    // Called by hand once, with the blockers gone, to push the initial settings into the
    // standings.
    PosaPisoCombChange();
    // The blocker is held to the end, so selecting row 0 below loads nothing. The first load comes
    // from FormActivate or a later change.
    const QSignalBlocker blockList(karth_lista);
    const ChampionshipList::LoadReport report =
        m_championships.Load(ProgramFile(ChampionshipList::FileName));
    // A load problem is reported, but whatever entries were read are still listed.
    if (!report.message.empty()) {
        Messages().Inform(this, Text(report.message));
    }
    for (const Championship& entry : m_championships.entries()) {
        karth_lista->addItem(Text(entry.name));
    }
    if (karth_lista->count() > 0) {
        karth_lista->setCurrentRow(0);
    }
}

void StandingsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange also fires when the window loses activation; only gaining it reloads.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void StandingsWindow::FormActivate() {
    {
        const QSignalBlocker block(PosaPisoComb);
        // Each activation resets the choice to its last item and the limit to all games, without
        // firing PosaPisoCombChange.
        PosaPisoComb->setCurrentIndex(PosaPisoComb->count() - 1);
    }
    m_standings.Settings().lastGamesLimit = StandingsSettings::AllGames;
    // Reloads the current championship with those settings.
    karth_listaClick();
}

void StandingsWindow::SyncSettings() {
    // The cut-off is the count of days from DayZero; for example, the day after it gives 1.0.
    m_standings.Settings().cutoffDate = static_cast<double>(DayZero.daysTo(DateEdit1->date()));
    m_standings.Settings().lastGamesLimit =
        StandingsSettings::LastGamesLimit(PosaPisoComb->currentIndex());
}

// Reloads the chosen championship and shows it in the all-games view, whatever view is
// remembered.
void StandingsWindow::karth_listaClick() {
    const int item = karth_lista->currentRow();
    // With no current row (-1), or a row past the list's entries, nothing changes.
    if (item < 0 || item >= m_championships.ChampionshipCount()) {
        return;
    }
    const Championship& entry = m_championships.entries()[static_cast<std::size_t>(item)];
    SyncSettings();
    const std::string path = ChampionshipStandings::StatsPath(entry.key);
    // An empty statistics path clears the standings instead of loading them.
    if (path.empty()) {
        m_standings.Clear();
    } else {
        Inform(m_standings.Load(path).message);
    }
    // An empty result keeps the current row count, and those rows then show empty text.
    if (m_standings.TeamCount() > 0) {
        gridBathmon->setRowCount(m_standings.TeamCount());
    }
    gridBathmonChangeCellAttributes();
    Label1->setText(Text(entry.name));
}

void StandingsWindow::DateEdit1Change() {
    karth_listaClick();
}

void StandingsWindow::Refresh(StandingsView view) {
    SyncSettings();
    // The grid is refilled only when the standings' Refresh returns true.
    if (m_standings.Refresh(view)) {
        gridBathmon->setRowCount(m_standings.TeamCount());
        gridBathmonChangeCellAttributes();
    }
}

void StandingsWindow::PosaPisoCombChange() {
    // Keeps the current view; only the settings change.
    Refresh(m_view);
}

void StandingsWindow::VrHyperLink1Click() {
    m_view = StandingsView::All;
    Refresh(m_view);
}

void StandingsWindow::VrHyperLink2Click() {
    m_view = StandingsView::Home;
    Refresh(m_view);
}

void StandingsWindow::VrHyperLink3Click() {
    m_view = StandingsView::Away;
    Refresh(m_view);
}

void StandingsWindow::VrHyperLink4Click() {
    close();
}

void StandingsWindow::gridBathmonFixedCellClick(int col) {
    // The team column and the columns before it do not sort.
    if (col > StandingsTable::Team) {
        m_standings.Sort(col);
        gridBathmonChangeCellAttributes();
    }
}

// Every cell of the grid: the table's text (empty below it), bold, odd rows light blue.
void StandingsWindow::gridBathmonChangeCellAttributes() {
    const StandingsTable& table = m_standings.Table();
    QFont bold = gridBathmon->font();
    bold.setBold(true);
    for (int row = 0; row < gridBathmon->rowCount(); ++row) {
        // Index 0 is the first displayed row, so displayed rows 1, 3, 5 and so on are light blue.
        const QColor background = row % 2 == 0 ? OddRows : QColor(Qt::white);
        for (int col = 0; col < StandingsTable::Columns; ++col) {
            // A new item is made for every cell each time; setItem deletes the item it replaces.
            auto* item = new QTableWidgetItem(Text(table.Cell(row, col)));
            item->setFont(bold);
            item->setBackground(background);
            // Points and the columns after it are centred.
            if (col >= StandingsTable::Points) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            gridBathmon->setItem(row, col, item);
        }
    }
    FitNumberColumns();
    // The chart window, once opened, listens for this signal and refreshes.
    emit StandingsShown();
}

// A number column widens to its widest value (points of 100 and more over two seasons); the
// team column gives up what the grid then needs beyond its place in the window.
void StandingsWindow::FitNumberColumns() {
    QFont bold = gridBathmon->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const StandingsTable& table = m_standings.Table();
    int widths[StandingsTable::Columns];
    int total = 0;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        // No column is narrower than its design width. The team column keeps its design width here
        // and can only be shrunk below.
        widths[col] = Widths[col];
        if (col != StandingsTable::Team) {
            for (int row = 0; row < table.RowCount(); ++row) {
                widths[col] =
                    std::max(widths[col],
                             metrics.horizontalAdvance(Text(table.Cell(row, col))) + CellPadding);
            }
        }
        total += widths[col];
    }
    // The grid may grow up to the window's right margin; beyond that the team column shrinks.
    const int frame =
        gridBathmon->verticalScrollBar()->sizeHint().width() + 2 * gridBathmon->frameWidth();
    // Example: with a 15-pixel scroll bar and a 1-pixel frame, frame = 17 and room = 757 - 8 - 326
    // - 17 = 406. Number columns widened to a total of 430 give beyond = 24, so the team column
    // drops from 115 to 91. The most it can give up is 115 - 80 = 35.
    const int room = Width - RightMargin - gridBathmon->x() - frame;
    const int beyond = std::max(total - room, 0);
    widths[StandingsTable::Team] -=
        std::min(beyond, Widths[StandingsTable::Team] - MinimumTeamWidth);
    total = 0;
    for (int col = 0; col < StandingsTable::Columns; ++col) {
        gridBathmon->setColumnWidth(col, widths[col]);
        total += widths[col];
    }
    QRect geometry = gridBathmon->geometry();
    // The widget's width is the columns' total capped at room but never below the design 375, plus
    // the frame.
    geometry.setWidth(std::max(std::min(total, room), DesignGridWidth) + frame);
    gridBathmon->setGeometry(geometry);
}

PointsProgressChartWindow* StandingsWindow::Chart() const {
    return m_chart;
}

void StandingsWindow::ChartButtonClick() {
    // With no teams there is nothing to chart, so only a message is shown.
    if (m_standings.TeamCount() == 0) {
        Messages().Inform(this, QString::fromUtf8("Δεν υπάρχει βαθμολογία για να δείξω."));
        return;
    }
    // m_chart is a QPointer, so it turns null once the chart window is destroyed, and a new window
    // is then made.
    if (m_chart == nullptr) {
        m_chart = new PointsProgressChartWindow(m_standings, this);
        // The grid is filled before the name label changes: the name comes from the list.
        connect(this, &StandingsWindow::StandingsShown, m_chart, [this] {
            if (m_chart != nullptr && karth_lista->currentItem() != nullptr) {
                m_chart->Refresh(karth_lista->currentItem()->text());
            }
        });
    }
    // Falls back to the name label when the list has no current item.
    m_chart->Refresh(karth_lista->currentItem() != nullptr ? karth_lista->currentItem()->text()
                                                           : Label1->text());
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}

} // namespace zeph::bathmoi
