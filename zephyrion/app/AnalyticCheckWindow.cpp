/*
 * Runs an analytic check over the stored system columns on a worker thread and shows its progress
 * and outcome. The user picks column length, full matches and hits from number lists. EnarxiClick
 * validates the request, resets the display and hands an AnalyticJob to a WorkerRun. The job holds
 * a copy of the columns, the request, the progress observer and the result. The observer polls for
 * cancellation and sends throttled counts to the window through queued calls. RunDone then
 * releases the held commands and shows the final counts and the range for each hit count.
 * m_running and m_held decide when the start button works. Cancelling goes through the shared
 * tables' flag, which the cancel button and closing the window set.
 */
#include "AnalyticCheckWindow.h"

#include "AnalyticCheck.h"
#include "AnalyticTexts.h"
#include "CommandsOnHold.h"
#include "SharedTables.h"
#include "WorkerRun.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <vector>

namespace zeph {
namespace {

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Number(std::uint64_t value) {
    return QString::number(value);
}

// The items are the numbers first..last as text, so callers select by text with setCurrentText or
// findText.
QComboBox* NumberList(const char* name, int first, int last, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int n = first; n <= last; ++n) {
        list->addItem(QString::number(n));
    }
    list->setMaxVisibleItems(12);
    return list;
}

QLabel* ValueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(140);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace

// The check's progress points, on the worker thread. A point comes every 65536 column
// examinations, many thousands of times a second on a large system, so the counts go to the
// window (by a queued call) only when 20 ms have passed since they last went. The cancel flag
// of the tables ("Ακύρωση Διαλογής", the main window's "Ακύρωση") is read at every point.
class AnalyticProgress final : public AnalyticCheck::Observer {
  public:
    // A 20 ms interval means at most about 50 screen updates a second.
    static constexpr qint64 ShowIntervalMs = 20;

    AnalyticProgress(AnalyticCheckWindow& window, SharedTables& tables, double sets)
        : m_window(window), m_tables(tables), m_sets(sets) {
        m_sinceShown.start();
    }

    bool Continue(const AnalyticCheck::Progress& progress) override {
        // Returning false ends the check. The window's stop flag and the tables' cancel flag are
        // checked at every point, including those not shown.
        if (stop.load() || m_tables.CancelRequested()) {
            return false;
        }
        if (m_sinceShown.elapsed() >= ShowIntervalMs) {
            // The timer restarts before the call is posted, so the next interval counts from this
            // update.
            m_sinceShown.restart();
            AnalyticCheckWindow* window = &m_window;
            QMetaObject::invokeMethod(
                window,
                [window, progress, sets = m_sets] {
                    // A call that arrives after RunDone has cleared m_running is dropped, so it
                    // cannot overwrite the final counts with older ones.
                    if (!window->Running()) {
                        return;
                    }
                    window->Label5->setText(Number(progress.pairs));
                    window->Label6->setText(Number(progress.lost));
                    window->Label7->setText(Text(AnalyticTexts::Percent(progress.lost, sets)));
                },
                Qt::QueuedConnection);
        }
        return true;
    }

    // The stop callback set in EnarxiClick writes this flag on the window's side, while Continue
    // reads it on the worker. That is why it is atomic.
    std::atomic<bool> stop{false}; // the window is going away

  private:
    AnalyticCheckWindow& m_window;
    SharedTables& m_tables;
    double m_sets;
    QElapsedTimer m_sinceShown;
};

// A check under way: a copy of the stored columns, so that the worker never reads the tables,
// the request, the progress and the outcome.
struct AnalyticJob {
    AnalyticJob(AnalyticCheckWindow& window, SharedTables& tables, QWidget* mainWindow,
                const AnalyticCheck::Request& asked)
        : columns(tables.ColumnStore().used().begin(), tables.ColumnStore().used().end()),
          request(asked), progress(window, tables, AnalyticTexts::Sets(asked.matches, asked.hits)) {
        // Commands of the main window are held only when there is one, for as long as hold lives.
        if (mainWindow != nullptr) {
            hold = std::make_unique<CommandsOnHold>(*mainWindow);
        }
    }

    std::vector<SystemColumn> columns;
    AnalyticCheck::Request request;
    AnalyticProgress progress;
    AnalyticCheck::Result result;
    std::unique_ptr<CommandsOnHold> hold; // released on the window's thread
};

AnalyticCheckWindow::AnalyticCheckWindow(SharedTables& tables, QWidget* parent)
    : QWidget(parent, Qt::Window), m_tables(tables) {
    setObjectName("Tdialoges");
    setWindowTitle(QString::fromUtf8(Caption));

    ComboBox1 = NumberList("ComboBox1", 1, AnalyticCheck::MaxLength, this);
    ComboBox2 = NumberList("ComboBox2", 5, 216, this);
    ComboBox3 = NumberList("ComboBox3", 3, 216, this);
    // On these non-editable lists setCurrentText selects the matching item, if the list has one.
    ComboBox1->setCurrentText("10");
    ComboBox2->setCurrentText("9");
    ComboBox3->setCurrentText("7");
    auto* lists = new QFormLayout;
    lists->addRow(QString::fromUtf8("Μήκος Στήλης"), ComboBox1);
    lists->addRow(QString::fromUtf8("Αγώνες Πλήρες"), ComboBox2);
    lists->addRow(QString::fromUtf8("Να Πιάνουμε"), ComboBox3);

    // BuildGrid must run before the layout below, which adds HyperGrid1.
    BuildGrid();

    Label4 = ValueLabel("Label4", this);
    Label5 = ValueLabel("Label5", this);
    Label6 = ValueLabel("Label6", this);
    Label7 = ValueLabel("Label7", this);
    Label4->setText("0");
    Label5->setText("0");
    Label6->setText("0");
    // The denominator of 1 shows a zero percentage without dividing by zero.
    Label7->setText(Text(AnalyticTexts::Percent(0, 1)));
    auto* counts = new QFormLayout;
    counts->addRow(QString::fromUtf8("Στήλες που θα μετρήσω"), Label4);
    counts->addRow(QString::fromUtf8("Εχω μετρήσει"), Label5);
    counts->addRow(QString::fromUtf8("Στήλες που χάνουν"), Label6);
    counts->addRow(QString::fromUtf8("Ποσοστό"), Label7);

    Enarxi = new QPushButton(QString::fromUtf8("Εναρξη Διαλογής"), this);
    Enarxi->setObjectName("Enarxi");
    Akyrosi = new QPushButton(QString::fromUtf8("Ακύρωση Διαλογής"), this);
    Akyrosi->setObjectName("Akyrosi");
    Exodos = new QPushButton(QString::fromUtf8("Εξοδος"), this);
    Exodos->setObjectName("Exodos");
    auto* commands = new QHBoxLayout;
    commands->addWidget(Enarxi);
    commands->addWidget(Akyrosi);
    commands->addStretch(1);
    commands->addWidget(Exodos);

    auto* explanation = new QLabel(QString::fromUtf8(Explanation), this);
    explanation->setObjectName("Label8");
    explanation->setWordWrap(true);

    StatusLine = new QLabel(this);
    StatusLine->setObjectName("StatusLine");
    StatusLine->setFrameShape(QFrame::StyledPanel);
    StatusLine->setFrameShadow(QFrame::Sunken);

    auto* right = new QVBoxLayout;
    right->addLayout(lists);
    right->addSpacing(8);
    right->addLayout(counts);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(HyperGrid1);
    body->addLayout(right, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(explanation);
    column->addLayout(body, 1);
    column->addLayout(commands);
    column->addWidget(StatusLine);

    connect(Enarxi, &QPushButton::clicked, this, &AnalyticCheckWindow::EnarxiClick);
    connect(Akyrosi, &QPushButton::clicked, this, &AnalyticCheckWindow::AkyrosiClick);
    // Closing through Exodos passes through closeEvent, which cancels a check under way.
    connect(Exodos, &QPushButton::clicked, this, &QWidget::close);
    resize(650, 430);
}

// A check under way is stopped and waited for.
AnalyticCheckWindow::~AnalyticCheckWindow() = default;

// Hit counts 0..10 in rows 1..11; every cell white with black bold text of size 10.
void AnalyticCheckWindow::BuildGrid() {
    // Row 0 holds the heading, and each row after it holds one hit count. Column 0 is the count
    // and column 1 its range.
    HyperGrid1 = new QTableWidget(AnalyticCheck::HitCounts + 1, 2, this);
    HyperGrid1->setObjectName("HyperGrid1");
    HyperGrid1->horizontalHeader()->hide();
    HyperGrid1->verticalHeader()->hide();
    HyperGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    HyperGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HyperGrid1->setFocusPolicy(Qt::NoFocus);
    HyperGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HyperGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = HyperGrid1->font();
    font.setBold(true);
    font.setPointSize(10);
    for (int row = 0; row <= AnalyticCheck::HitCounts; ++row) {
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem;
            // Enabled only, so cells cannot be selected or edited.
            item->setFlags(Qt::ItemIsEnabled);
            item->setFont(font);
            item->setBackground(Qt::white);
            item->setForeground(Qt::black);
            item->setTextAlignment(Qt::AlignCenter);
            HyperGrid1->setItem(row, col, item);
        }
        if (row > 0) {
            HyperGrid1->item(row, 0)->setText(QString::number(row - 1));
        }
        HyperGrid1->setRowHeight(row, 22);
    }
    HyperGrid1->item(0, 1)->setText(QString::fromUtf8("Επιτυχίες Από Εώς"));
    HyperGrid1->setColumnWidth(0, 40);
    HyperGrid1->setColumnWidth(
        1, QFontMetrics(font).horizontalAdvance(QString::fromUtf8("Επιτυχίες Από Εώς")) + 24);
    // The fixed size fits both columns and every 22-pixel row inside the frame. With the scroll
    // bars off, the whole grid is always visible.
    HyperGrid1->setFixedSize(2 * HyperGrid1->frameWidth() + HyperGrid1->columnWidth(0) +
                                 HyperGrid1->columnWidth(1),
                             2 * HyperGrid1->frameWidth() + 22 * (AnalyticCheck::HitCounts + 1));
}

bool AnalyticCheckWindow::event(QEvent* event) {
    // The lists and status line are refreshed each time the window is activated, but not during a
    // check, so the selections do not change while a job runs.
    if (event->type() == QEvent::WindowActivate && !m_running) {
        FormActivate();
    }
    return QWidget::event(event);
}

void AnalyticCheckWindow::FormActivate() {
    StatusLine->setText(Text(AnalyticTexts::StoredColumns(m_tables.ColumnCount())));
    // No item when the size or the number of matches is not in its list.
    ComboBox1->setCurrentIndex(ComboBox1->findText(QString::number(m_rememberedSize)));
    ComboBox2->setCurrentIndex(
        ComboBox2->findText(QString::number(m_tables.SelectedMatches().Count())));
}

int AnalyticCheckWindow::Chosen(const QComboBox* list) {
    // No selection gives -1. Otherwise the result is the number shown, since every item is a
    // number.
    return list->currentIndex() < 0 ? -1 : list->currentText().toInt();
}

void AnalyticCheckWindow::EnarxiClick() {
    // Start is ignored during a check and while the commands are held.
    if (m_running || m_held) {
        return;
    }
    // An earlier cancel request is cleared first, so it cannot end this run at its first progress
    // point.
    m_tables.ClearCancel();
    const AnalyticCheck::Request request{Chosen(ComboBox1), Chosen(ComboBox2), Chosen(ComboBox3)};
    if (request.length < 0 || request.matches < 0 || request.hits < 0) {
        StatusLine->setText(
            QString::fromUtf8("Διάλεξε Μήκος Στήλης, Αγώνες Πλήρες και Να Πιάνουμε"));
        return;
    }
    if (!AnalyticCheck::Valid(request)) {
        StatusLine->setText(QString::fromUtf8(AnalyticTexts::TooFewMatches));
        return;
    }
    // The number of column pairs to count depends on the matches, the hits and the number of
    // stored columns.
    Label4->setText(
        Text(AnalyticTexts::PairsToCount(request.matches, request.hits, m_tables.ColumnCount())));

    // Nothing of an earlier run or refusal stays on the screen while this one counts.
    StatusLine->setText(Text(AnalyticTexts::StoredColumns(m_tables.ColumnCount())));
    Label5->setText("0");
    Label6->setText("0");
    Label7->setText(Text(AnalyticTexts::Percent(0, 1)));
    // The range column is cleared. The hit-count labels in column 0 are kept.
    for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
        HyperGrid1->item(h + 1, 1)->setText(QString());
    }

    m_running = true;
    Enarxi->setEnabled(false);
    // The done callback holds a shared copy of the job, which keeps it alive for as long as that
    // callback is kept. The work and stop callbacks use the raw pointer.
    auto job = std::make_shared<AnalyticJob>(*this, m_tables, m_mainWindow, request);
    AnalyticJob* running = job.get();
    m_run = std::make_unique<WorkerRun>(
        [running] {
            running->result =
                AnalyticCheck::Run(running->columns, running->request, &running->progress);
        },
        [running] { running->progress.stop.store(true); }, [this, job] { RunDone(*job); });
    m_run->StopWhenClosed(m_mainWindow);
    m_run->Start();
}

void AnalyticCheckWindow::RunDone(AnalyticJob& job) {
    // Held commands are released first, on the window's thread, whether or not the check finished.
    job.hold.reset();
    m_running = false;
    // Start stays disabled if the commands were held during the run.
    Enarxi->setEnabled(!m_held);
    const AnalyticCheck::Result& result = job.result;
    // A check that was stopped or cancelled shows only the cancelled text. The labels keep the
    // last counts they were sent.
    if (!result.finished) {
        StatusLine->setText(QString::fromUtf8(CancelledText));
        return;
    }
    Label5->setText(Number(result.counts.pairs));
    Label6->setText(Number(result.counts.lost));
    Label7->setText(
        Text(AnalyticTexts::Percent(result.counts.lost, static_cast<double>(result.counts.sets))));
    for (int h = 0; h < AnalyticCheck::HitCounts; ++h) {
        const std::string range = AnalyticTexts::Range(result, h);
        // Hit counts with an empty range keep the blank cell that EnarxiClick left.
        if (!range.empty()) {
            HyperGrid1->item(h + 1, 1)->setText(Text(range));
        }
    }
}

void AnalyticCheckWindow::SetHeld(bool held) {
    m_held = held;
    // Start is enabled only when the commands are not held and no check is running. RunDone
    // applies the same rule when a run ends.
    Enarxi->setEnabled(!held && !m_running);
}

void AnalyticCheckWindow::AkyrosiClick() {
    // Only the shared flag is set. The worker sees it at its next progress point, and RunDone then
    // reports the cancellation.
    m_tables.RequestCancel();
}

void AnalyticCheckWindow::closeEvent(QCloseEvent* event) {
    // A check under way is asked to stop before the window closes. Closing is never refused.
    if (m_running) {
        m_tables.RequestCancel();
    }
    QWidget::closeEvent(event);
}

} // namespace zeph
