#pragma once

#include <QObject>

#include <functional>

class QThread;
class QWidget;

namespace zeph {

// A long computation of a window on a thread of its own, so that the window's thread keeps
// painting and taking "Ακύρωση" while it runs. `work` runs on the worker thread; `done` runs on
// the window's thread once it has ended. `cancel` asks the work to stop at its next progress
// point (it may be called from the window's thread at any time): it is called when a watched
// window closes and when the run is destroyed before the work has ended, which then waits for
// it, so that the work never outlives what it reads and writes.
class WorkerRun : public QObject {
    Q_OBJECT

  public:
    WorkerRun(std::function<void()> work, std::function<void()> cancel, std::function<void()> done);
    ~WorkerRun() override;
    WorkerRun(const WorkerRun&) = delete;
    WorkerRun& operator=(const WorkerRun&) = delete;

    // Closing `window` cancels the run.
    void StopWhenClosed(QWidget* window);
    void Start();
    bool Running() const { return m_running; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QThread* m_thread = nullptr;
    std::function<void()> m_cancel;
    std::function<void()> m_done;
    bool m_running = false;
};

} // namespace zeph
