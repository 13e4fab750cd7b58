// "Επεξεργασία", "Ακύρωση" and "Συμμετοχή σημείων (1Χ2)": the generator's side of the window.
#include "CommandsOnHold.h"
#include "CouponGridView.h"
#include "FullSystemSize.h"
#include "GeneratorTexts.h"
#include "GridColumns.h"
#include "MainWindow.h"
#include "MessageSink.h"
#include "OutcomeLists.h"
#include "SystemGenerator.h"

#include <QAction>
#include <QApplication>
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

// The window at the run's progress points. The run reaches a point every 256 columns when a
// group holds more than 30 contras, tens of thousands of times a second, so pending messages
// run at a point only when 20 ms have passed since they last ran; "Ακύρωση" can only be
// chosen then, and the run stops at that point. The counter labels are written just before
// the messages run, with the values of the last point that went on, so that a cancelled run
// leaves them as the point before showed them.
class WindowProgress final : public GeneratorObserver {
  public:
    static constexpr qint64 MessageIntervalMs = 20;
    static constexpr qint64 BarAfterMs = 1000;

    WindowProgress(MainWindow& window, double fullSize) : m_window(window), m_fullSize(fullSize) {
        m_sinceStart.start();
        m_sinceMessages.start();
    }

    ~WindowProgress() override { m_window.ProgressBar1->hide(); }

    void ProcessEvents() override {
        if (m_sinceMessages.elapsed() < MessageIntervalMs) {
            return;
        }
        m_sinceMessages.restart();
        if (m_shownFull != m_full) {
            m_window.Label1->setText(Text(GeneratorTexts::Counter(m_full)));
            m_window.Label3->setText(Text(GeneratorTexts::Counter(m_accepted)));
            m_shownFull = m_full;
            ShowBar();
        }
        QApplication::processEvents();
        if (!m_window.isVisible()) {
            m_window.Tables().RequestCancel(); // the window was closed
        }
    }

    void ShowProgress(const SystemCounters& counters) override {
        m_full = counters.FullCount().value();
        m_accepted = counters.AcceptedCount().value();
    }

  private:
    void ShowBar() {
        const qint64 elapsed = m_sinceStart.elapsed();
        if (elapsed < BarAfterMs || m_fullSize <= 0) {
            return;
        }
        const double share = std::min(static_cast<double>(m_full) / m_fullSize, 1.0);
        const double left = share > 0 ? elapsed / 1000.0 * (1.0 - share) / share : 0.0;
        QProgressBar* bar = m_window.ProgressBar1;
        bar->setValue(static_cast<int>(share * bar->maximum()));
        bar->setFormat(Text(GeneratorTexts::Progress(share, left)));
        bar->show();
    }

    MainWindow& m_window;
    double m_fullSize;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceMessages;
    std::uint64_t m_full = 0;
    std::uint64_t m_accepted = 0;
    std::uint64_t m_shownFull = 0;
};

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

    EnsureProgressBar(*this);
    bool finished = false;
    {
        m_generating = true;
        const CommandsOnHold hold(*this);
        WindowProgress progress(*this, fullSize);
        auto generator = std::make_unique<SystemGenerator>(*m_tables, m_coupon->CouponOddsTable());
        finished = generator->Run(read.settings, &progress);
        m_generating = false;
    }
    if (finished) {
        const CounterTexts texts = GeneratorTexts::Final(m_tables->SystemCounters());
        Label1->setText(Text(texts.Label1));
        Label3->setText(Text(texts.Label3));
        RxLabel6->setText(Text(texts.RxLabel6));
        if (!texts.Label6.empty()) {
            Label6->setText(Text(texts.Label6));
        }
        ShowContraGrid();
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
