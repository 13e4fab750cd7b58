// The main window's controls and their places.
#include "CouponGridView.h"
#include "MainWindow.h"
#include "StandingsHeader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zeph {
namespace {

// Each panel gets an object name and no frame; callers that want a border set the frame shape
// again afterwards.
QFrame* Panel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// Captions get an empty object name, so a lookup by name never matches them, only the named
// controls.
QLabel* Caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString());
    return label;
}

// Value labels are bold with at least 60 pixels of width; the counter bar widens some of them
// further.
QLabel* ValueLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(60);
    return label;
}

// A maxLength of 0 or less leaves Qt's default length limit in place. Every edit has the same
// fixed width of 52 pixels unless the caller changes it.
QLineEdit* NumberEdit(const char* name, const char* text, const char* pattern, int maxLength,
                      QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(name);
    // The key filter: only the characters of the pattern pass; backspace and enter always do.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    edit->setFixedWidth(52);
    return edit;
}

// The minimum date is the day-zero date that the date conversions count from, so a chosen date
// never gives a negative day count.
QDateEdit* DateBox(const char* name, QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat("dd/MM/yyyy");
    edit->setCalendarPopup(true);
    edit->setMinimumDate(QDate(1899, 12, 30));
    edit->setFixedWidth(110);
    return edit;
}

} // namespace

// The panels are stacked top to bottom in the order added. Only the client area has stretch 1, so
// it alone takes any extra height. Each Build method also stores its widgets in the window's
// members.
void MainWindow::BuildWindow() {
    resize(794, 572);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* central = new QWidget(this);
    central->setObjectName("central");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    column->addWidget(BuildToolbar());
    column->addWidget(BuildLimitsPanel());
    column->addWidget(BuildClientArea(), 1);
    column->addWidget(BuildSelectionBar());
    column->addWidget(BuildCounterBar());
    column->addWidget(BuildForecastBar());
    setCentralWidget(central);
}

QFrame* MainWindow::BuildToolbar() {
    Panel6 = Panel("Panel6", this);
    Panel6->setFixedHeight(33);
    auto* row = new QHBoxLayout(Panel6);
    row->setContentsMargins(2, 1, 2, 1);
    Image10 = new QLabel(Panel6);
    Image10->setObjectName("Image10");
    Image10->setMinimumWidth(120);
    Image10->setText(QString::fromUtf8("<b>Zephyrion</b>"));
    Image10->setCursor(Qt::SizeAllCursor);
    // The window itself filters this label's events, so its mouse handling lives in the window's
    // event filter.
    Image10->installEventFilter(this);
    row->addWidget(Image10);

    ComboBox2 = new QComboBox(Panel6);
    ComboBox2->setObjectName("ComboBox2");
    // Index 0 is the variable choice and indices 1 to 8 run from 9 down to 2, so for example index
    // 3 is the "7-άρι" entry.
    for (const char* item :
         {"Μεταβλητο", "9-άρι", "8-άρι", "7-άρι", "6-άρι", "5-άρι", "4-άρι", "3-άρι", "2-άρι"}) {
        ComboBox2->addItem(QString::fromUtf8(item));
    }
    row->addWidget(ComboBox2);
    row->addSpacing(8);
    // DateEdit2 is placed first because it is the "from" date and DateEdit1 the "to" date, as
    // DateRangeChange and SyncStandingsSettings read them.
    DateEdit2 = DateBox("DateEdit2", Panel6);
    DateEdit1 = DateBox("DateEdit1", Panel6);
    row->addWidget(DateEdit2);
    row->addWidget(DateEdit1);
    row->addSpacing(8);
    row->addWidget(Caption("Βήμα Επεξεργασίας", Panel6));
    // Edit3 accepts up to 9 digits and Edit4 up to 4; both start at 1.
    Edit3 = NumberEdit("Edit3", "1", "[0-9]*", 9, Panel6);
    Edit4 = NumberEdit("Edit4", "1", "[0-9]*", 4, Panel6);
    row->addWidget(Edit3);
    row->addWidget(Edit4);
    row->addStretch(1);
    return Panel6;
}

QFrame* MainWindow::BuildLimitsPanel() {
    Panel1 = Panel("Panel1", this);
    Panel1->setFixedHeight(80);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 2, 4, 2);

    // Group limits, contra hit flags and the contra arrows.
    auto* limits = new QGridLayout;
    limits->setVerticalSpacing(2);
    limits->addWidget(Caption("όρια Ομίλου", Panel1), 0, 0);
    Edit1 = NumberEdit("Edit1", "0", "[0-9]*", 4, Panel1);
    Edit1->setToolTip(QString::fromUtf8("Δίνουμε τα κάτω ορια Της ομάδος "));
    Edit2 = NumberEdit("Edit2", "0", "[0-9]*", 4, Panel1);
    Edit2->setToolTip(QString::fromUtf8("Δίνουμε τα ΕΠΑΝΩ ορια της ομάδος μας"));
    auto* groupLimits = new QHBoxLayout;
    groupLimits->addWidget(Edit1);
    groupLimits->addWidget(Edit2);
    limits->addLayout(groupLimits, 0, 1);

    limits->addWidget(Caption("όρια κόντρας", Panel1), 1, 0);
    // One row of 11 cells labelled 0 to 10, each 19 pixels wide. The fixed size of 11 × 19 + 1 =
    // 210 by 21 leaves one pixel beyond the 20-pixel row for the grid lines, so no scroll bar is
    // needed.
    HyperGrid2 = new QTableWidget(1, 11, Panel1);
    HyperGrid2->setObjectName("HyperGrid2");
    HyperGrid2->horizontalHeader()->hide();
    HyperGrid2->verticalHeader()->hide();
    HyperGrid2->horizontalHeader()->setMinimumSectionSize(10);
    HyperGrid2->horizontalHeader()->setDefaultSectionSize(19);
    HyperGrid2->verticalHeader()->setDefaultSectionSize(20);
    HyperGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid2->setSelectionMode(QAbstractItemView::NoSelection);
    HyperGrid2->setFocusPolicy(Qt::NoFocus);
    HyperGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HyperGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HyperGrid2->setFrameShape(QFrame::NoFrame);
    HyperGrid2->setTextElideMode(Qt::ElideNone);
    QFont stripFont = HyperGrid2->font();
    stripFont.setPointSize(8);
    HyperGrid2->setFont(stripFont);
    HyperGrid2->setShowGrid(true);
    HyperGrid2->setFixedSize(11 * 19 + 1, 21);
    HyperGrid2->setCursor(Qt::PointingHandCursor);
    HyperGrid2->setToolTip(
        QString::fromUtf8("Με κλικ μαρκάρουμε τα ορια της τρέχων βασικής και αντίθετα"));
    for (int h = 0; h <= 10; ++h) {
        auto* item = new QTableWidgetItem(QString::number(h));
        item->setTextAlignment(Qt::AlignCenter);
        HyperGrid2->setItem(0, h, item);
        HyperGrid2->setColumnWidth(h, 19);
    }
    limits->addWidget(HyperGrid2, 1, 1);

    auto* arrows = new QHBoxLayout;
    VrArrow2 = new QToolButton(Panel1);
    VrArrow2->setObjectName("VrArrow2");
    VrArrow2->setArrowType(Qt::LeftArrow);
    VrArrow1 = new QToolButton(Panel1);
    VrArrow1->setObjectName("VrArrow1");
    VrArrow1->setArrowType(Qt::RightArrow);
    // Edit5 is read-only, so the contra number changes only from code; it starts at 1 and holds up
    // to 3 digits.
    Edit5 = NumberEdit("Edit5", "1", "[0-9]*", 3, Panel1);
    Edit5->setReadOnly(true);
    Edit5->setFixedWidth(36);
    arrows->addWidget(VrArrow2);
    arrows->addWidget(Caption("Κόντρα", Panel1));
    arrows->addWidget(Edit5);
    arrows->addWidget(VrArrow1);
    arrows->addStretch(1);
    limits->addLayout(arrows, 2, 0, 1, 2);
    row->addLayout(limits);

    Listbox3 = new QListWidget(Panel1);
    Listbox3->setObjectName("Listbox3");
    Listbox3->setFixedWidth(170);
    row->addWidget(Listbox3);

    // Combination sizes.
    auto* sizes = new QGridLayout;
    sizes->setVerticalSpacing(0);
    sizes->addWidget(Caption("Σύστημα", Panel1), 0, 0, 1, 5);
    // Ten size boxes from "1χ" to "10χ" are stored in SizeBoxes[0..9] and placed in two rows of
    // five. For example, i = 7 lands in layout row 2, column 2.
    for (int i = 0; i < 10; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8("%1χ").arg(i + 1), Panel1);
        box->setObjectName(QString("CheckBox%1").arg(i + 1));
        SizeBoxes[static_cast<std::size_t>(i)] = box;
        sizes->addWidget(box, 1 + i / 5, i % 5);
    }
    row->addLayout(sizes);

    // Odds range, consecutive codes, championship and standings selectors.
    auto* other = new QGridLayout;
    other->setVerticalSpacing(2);
    CheckBox27 = new QCheckBox(QString::fromUtf8("Απόδοση"), Panel1);
    CheckBox27->setObjectName("CheckBox27");
    // The odds bounds accept digits and commas and have no custom length limit; they start at 1
    // and 9999.
    Edit6 = NumberEdit("Edit6", "1", "[0-9,]*", 0, Panel1);
    Edit7 = NumberEdit("Edit7", "9999", "[0-9,]*", 0, Panel1);
    other->addWidget(CheckBox27, 0, 0);
    other->addWidget(Edit6, 0, 1);
    other->addWidget(Edit7, 0, 2);
    n45 = new QCheckBox(QString::fromUtf8("Συνεχόμενοι κωδικοί"), Panel1);
    n45->setObjectName("n45");
    other->addWidget(n45, 1, 0, 1, 3);
    karth_lista = new QComboBox(Panel1);
    karth_lista->setObjectName("karth_lista");
    karth_lista->setMinimumWidth(160);
    PosaPisoComb = new QComboBox(Panel1);
    PosaPisoComb->setObjectName("PosaPisoComb");
    // The item order matters because SyncStandingsSettings converts the index straight to a
    // LastGamesLimit. Indices 0 to 7 are the counts 1 to 8, and index 8 is "Ολα".
    for (const char* item : {"1", "2", "3", "4", "5", "6", "7", "8", "Ολα"}) {
        PosaPisoComb->addItem(QString::fromUtf8(item));
    }
    other->addWidget(karth_lista, 2, 0, 1, 2);
    other->addWidget(PosaPisoComb, 2, 2);
    radioOla_entos_ektos = new QGroupBox(Panel1);
    radioOla_entos_ektos->setObjectName("radioOla_entos_ektos");
    radioOla_entos_ektos->setFlat(true);
    radioOla_entos_ektos->setStyleSheet("QGroupBox { border: 0; margin: 0; padding: 0; }");
    // One under the other beside the selectors, so that the panel fits a 1024-pixel screen.
    auto* views = new QVBoxLayout(radioOla_entos_ektos);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    // Only the first button starts checked, since count() is 0 only before the first is added. The
    // order must stay All, Home, Away: radioOla_entos_ektosClick turns a button's position into
    // the StandingsView, and CheckAllGamesView checks the first one.
    for (const char* item : {"Ολα", "Εντός", "Εκτός"}) {
        auto* button = new QRadioButton(QString::fromUtf8(item), radioOla_entos_ektos);
        button->setChecked(views->count() == 0);
        views->addWidget(button);
    }
    // The group spans the three selector rows in column 3.
    other->addWidget(radioOla_entos_ektos, 0, 3, 3, 1);
    row->addLayout(other);
    row->addStretch(1);

    // The limits panel is built hidden.
    Panel1->hide();
    return Panel1;
}

QFrame* MainWindow::BuildClientArea() {
    Panel2 = Panel("Panel2", this);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The standings grid on the left of the coupon grid.
    auto* grids = new QHBoxLayout;
    grids->setSpacing(2);
    // The standings grid gets a StandingsHeader here because ConnectForecastControls casts the
    // header to that type to add its heading. The grid stays hidden until study mode shows it.
    gridBathmon = new QTableWidget(0, 9, Panel2);
    gridBathmon->setObjectName("gridBathmon");
    gridBathmon->setHorizontalHeader(new StandingsHeader(gridBathmon));
    gridBathmon->hide();
    grids->addWidget(gridBathmon);
    // The coupon grid takes all remaining width beside the standings grid.
    GridPlires = new CouponGridView(m_grid, m_prefs, m_pixmaps, Panel2);
    grids->addWidget(GridPlires, 1);
    column->addLayout(grids, 1);
    // The list below the grids is capped at 120 pixels and starts hidden; N71Click hides it again
    // before each run.
    ListBox2 = new QListWidget(Panel2);
    ListBox2->setObjectName("ListBox2");
    ListBox2->setMaximumHeight(120);
    ListBox2->hide();
    column->addWidget(ListBox2);
    return Panel2;
}

QFrame* MainWindow::BuildSelectionBar() {
    Panel7 = Panel("Panel7", this);
    auto* row = new QHBoxLayout(Panel7);
    row->setContentsMargins(6, 1, 6, 1);
    row->addWidget(Caption("Επιλεγμένοι :", Panel7));
    Label7 = ValueLabel("Label7", "0", Panel7);
    row->addWidget(Label7);
    row->addSpacing(20);
    row->addWidget(Caption("Επιλεγμένοι αγώνες Βασικής :", Panel7));
    Label10 = ValueLabel("Label10", "0", Panel7);
    row->addWidget(Label10);
    row->addStretch(1);
    return Panel7;
}

QFrame* MainWindow::BuildCounterBar() {
    Panel4 = Panel("Panel4", this);
    auto* row = new QHBoxLayout(Panel4);
    row->setContentsMargins(6, 1, 6, 1);
    // The "Πλήρες" and "Δεκτές" values are the labels that the generator's progress and final
    // counts are written into.
    row->addWidget(Caption("Πλήρες", Panel4));
    Label1 = ValueLabel("Label1", "0", Panel4);
    Label1->setMinimumWidth(130);
    row->addWidget(Label1);
    row->addWidget(Caption("Δεκτές", Panel4));
    Label3 = ValueLabel("Label3", "0", Panel4);
    Label3->setMinimumWidth(130);
    row->addWidget(Label3);
    row->addWidget(Caption("Αξία", Panel4));
    // RxLabel6 and Label6 are the only counter labels that start with text other than "0".
    RxLabel6 = ValueLabel("RxLabel6", " E", Panel4);
    RxLabel6->setMinimumWidth(110);
    row->addWidget(RxLabel6);
    Label6 = ValueLabel("Label6", "00.00 %", Panel4);
    row->addWidget(Label6);
    row->addStretch(1);
    return Panel4;
}

QFrame* MainWindow::BuildForecastBar() {
    Panel3 = Panel("Panel3", this);
    Panel3->setFixedHeight(69);
    Panel3->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(Panel3);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(24);
    // Builds one of the six forecast labels. Only the three count labels use the fixed-pitch face;
    // the championship and teams labels are bold.
    const auto label = [this](const char* name, bool bold, bool fixedPitch) {
        auto* text = new QLabel(Panel3);
        text->setObjectName(name);
        QFont font = text->font();
        font.setBold(bold);
        if (fixedPitch) {
            // The counts are padded to 20 places: a fixed-pitch face keeps them in columns.
            font.setFamily("DejaVu Sans Mono");
            font.setStyleHint(QFont::Monospace);
        }
        text->setFont(font);
        return text;
    };
    StaticProtathima = label("StaticProtathima", true, false);
    StaticTextOmades = label("StaticTextOmades", true, false);
    StaticTextAxiologisi1 = label("StaticTextAxiologisi1", false, false);
    StaticTextAxiologisi1s = label("StaticTextAxiologisi1s", false, true);
    StaticTextAxiologisixs = label("StaticTextAxiologisixs", false, true);
    StaticTextAxiologisi2s = label("StaticTextAxiologisi2s", false, true);
    // Column 0 holds the championship, the teams and the first evaluation line; column 1 holds the
    // three padded count lines.
    grid->addWidget(StaticProtathima, 0, 0);
    grid->addWidget(StaticTextOmades, 1, 0);
    grid->addWidget(StaticTextAxiologisi1, 2, 0);
    grid->addWidget(StaticTextAxiologisi1s, 0, 1);
    grid->addWidget(StaticTextAxiologisixs, 1, 1);
    grid->addWidget(StaticTextAxiologisi2s, 2, 1);
    // The empty third column takes the spare width, keeping the two label columns at the left
    // edge.
    grid->setColumnStretch(2, 1);
    // The forecast panel is built hidden; ZefyriaProvlepsiClick and MeletitirioClick show it.
    Panel3->hide();
    return Panel3;
}

} // namespace zeph
