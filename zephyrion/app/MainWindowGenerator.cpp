// "Επεξεργασία", "Ακύρωση" and "Συμμετοχή σημείων (1Χ2)": the generator's side of the window.
// The run goes on a worker thread; the window stays live and shows its progress.
#include "AnalyticCheckWindow.h"
#include "CommandsOnHold.h"
#include "CouponGridView.h"
#include "FullSystemSize.h"
#include "GeneratorTexts.h"
#include "GridColumns.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "OutcomeLists.h"
#include "SystemGenerator.h"
#include "WorkerRun.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zeph {
namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The share done and the time left of a long run, after its first second.
void ShowBar(MainWindow& window, const QElapsedTimer& sinceStart, double fullSize,
             std::uint64_t full) {
    constexpr qint64 BarAfterMs = 1000;
    const qint64 elapsed = sinceStart.elapsed();
    if (elapsed < BarAfterMs || fullSize <= 0) {
        return;
    }
    const double share = std::min(static_cast<double>(full) / fullSize, 1.0);
    const double left = share > 0 ? elapsed / 1000.0 * (1.0 - share) / share : 0.0;
    QProgressBar* bar = window.ProgressBar1;
    bar->setValue(static_cast<int>(share * bar->maximum()));
    bar->setFormat(Text(GeneratorTexts::Progress(share, left)));
    bar->show();
}

} // namespace

// The run's progress points, on the worker thread. A point comes every 256 columns when a
// group holds more than 30 contras, tens of thousands of times a second, so the counters go to
// the window (by a queued call) only when 20 ms have passed since they last went. The values
// of the last point that went on are kept: a cancelled run leaves them in the labels, as the
// point before the one that found the cancel flag showed them.
class GeneratorProgress final : public GeneratorObserver {
  public:
    static constexpr qint64 ShowIntervalMs = 20;

    GeneratorProgress(MainWindow& window, double fullSize)
        : m_window(window), m_fullSize(fullSize) {
        m_sinceStart.start();
        m_sinceShown.start();
    }

    void ShowProgress(const SystemCounters& counters) override {
        full = counters.FullCount().value();
        accepted = counters.AcceptedCount().value();
        shown = true;
        if (m_sinceShown.elapsed() < ShowIntervalMs) {
            return;
        }
        m_sinceShown.restart();
        MainWindow* window = &m_window;
        QMetaObject::invokeMethod(
            window,
            [window, start = m_sinceStart, fullSize = m_fullSize, f = full, a = accepted] {
                if (!window->Generating()) {
                    return;
                }
                window->Label1->setText(Text(GeneratorTexts::Counter(f)));
                window->Label3->setText(Text(GeneratorTexts::Counter(a)));
                ShowBar(*window, start, fullSize, f);
            },
            Qt::QueuedConnection);
    }

    bool shown = false;
    std::uint64_t full = 0;
    std::uint64_t accepted = 0;

  private:
    MainWindow& m_window;
    double m_fullSize;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceShown;
};

// What a run needs beyond the window: the generator, its progress and its outcome. The worker
// thread uses it while it runs; the window's thread after.
struct GeneratorJob {
    GeneratorJob(MainWindow& window, double fullSize)
        : generator(std::make_unique<SystemGenerator>(window.Tables(),
                                                      window.Coupon().CouponOddsTable())),
          progress(window, fullSize), hold(std::make_unique<CommandsOnHold>(window)) {}

    std::unique_ptr<SystemGenerator> generator;
    GeneratorProgress progress;
    std::unique_ptr<CommandsOnHold> hold; // released on the window's thread
    bool finished = false;
};

namespace {

void EnsureProgressBar(MainWindow& window) {
    if (window.ProgressBar1 != nullptr) {
        return;
    }
    auto* bar = new QProgressBar(window.Panel4);
    bar->setObjectName("ProgressBar1");
    bar->setRange(0, 1000);
    bar->setMinimumWidth(260);
    bar->setTextVisible(true);
    bar->hide();
    window.Panel4->layout()->addWidget(bar);
    window.ProgressBar1 = bar;
}

} // namespace

void MainWindow::N71Click() {
    if (m_generating) {
        return;
    }
    m_grid.ClearHighlights();
    ListBox2->hide();
    m_tables->ClearCancel();
    if (m_tables->SelectedMatches().empty()) {
        return;
    }
    ApplyUpdate(m_limits.PreviousContra());

    // The outcome lists first, so that a player who declines a long run keeps the columns he
    // has; the column count is cleared only when the run goes ahead or fails to read a value.
    RebuildOutcomeLists(m_coupon->CouponTable(), m_tables->SelectionMatrix(),
                        m_tables->SelectedMatches());
    const GeneratorSettingsRead read = ReadGeneratorSettings(m_systemLimits);
    const double fullSize = read.error.empty() ? FullSystemSize(*m_tables, read.settings) : 0.0;
    if (GeneratorTexts::IsLongRun(fullSize) &&
        !Messages().Confirm(this, Text(GeneratorTexts::LongRunQuestion(fullSize)))) {
        return;
    }
    m_tables->ColumnStore().SetCount(0);
    m_limits.RecomputeGroupCount();
    if (!read.error.empty()) {
        Messages().Inform(this, Text(read.error));
        return;
    }

    // The tables are read here, on the window's thread; the worker then writes only the
    // results, which nothing reads until the run has ended, while every command but "Ακύρωση"
    // is held (the analytic check's start as well, as it reads the stored columns).
    EnsureProgressBar(*this);
    m_generating = true;
    auto job = std::make_shared<GeneratorJob>(*this, fullSize);
    job->generator->Start(read.settings);
    if (m_analyticCheck != nullptr) {
        m_analyticCheck->SetHeld(true);
    }
    GeneratorJob* running = job.get();
    m_generatorRun = std::make_unique<WorkerRun>(
        [running] { running->finished = running->generator->Generate(&running->progress); },
        [this] { m_tables->RequestCancel(); }, [this, job] { GeneratorDone(*job); });
    m_generatorRun->StopWhenClosed(this);
    m_generatorRun->Start();
}

void MainWindow::GeneratorDone(GeneratorJob& job) {
    m_generating = false;
    job.hold.reset();
    if (m_analyticCheck != nullptr) {
        m_analyticCheck->SetHeld(false);
    }
    ProgressBar1->hide();
    if (job.finished) {
        const CounterTexts texts = GeneratorTexts::Final(m_tables->SystemCounters());
        Label1->setText(Text(texts.Label1));
        Label3->setText(Text(texts.Label3));
        RxLabel6->setText(Text(texts.RxLabel6));
        if (!texts.Label6.empty()) {
            Label6->setText(Text(texts.Label6));
        }
        ShowContraGrid();
    } else if (job.progress.shown) {
        Label1->setText(Text(GeneratorTexts::Counter(job.progress.full)));
        Label3->setText(Text(GeneratorTexts::Counter(job.progress.accepted)));
    }
    ApplyUpdate(m_limits.PreviousContra());
}

void MainWindow::N74Click() {
    m_tables->RequestCancel();
}

void MainWindow::N55Click() {
    if (m_tables->ColumnCount() < 2) {
        return;
    }
    ShowContraGrid();
    if (m_tables->GridMode() != GridMode::Contra) {
        return;
    }
    const OutcomeUsage& usage = m_tables->OutcomeUsage();
    const int positions = m_tables->SelectedMatches().Count();
    for (int position = 1; position <= positions && position < m_grid.RowCount(); ++position) {
        for (int col = GridColumns::FirstOdds; col <= GridColumns::LastOdds; ++col) {
            const std::int32_t count = usage.Get(col, position);
            m_grid.SetCell(position, col, count != 0 ? std::to_string(count) : std::string());
        }
    }
    RefreshGrid();
}

} // namespace zeph
