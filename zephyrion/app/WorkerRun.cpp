/*
 * Runs one function on a QThread and reports back on the owning object's thread. Start sets the
 * running flag and starts the thread; the finished handler clears the flag and calls done. Closing
 * a watched window, or destroying the run while it is still working, calls cancel.
 */
#include "WorkerRun.h"

#include <QEvent>
#include <QThread>
#include <QWidget>

namespace zeph {

WorkerRun::WorkerRun(std::function<void()> work, std::function<void()> cancel,
                     std::function<void()> done)
    : m_thread(QThread::create(std::move(work))), m_cancel(std::move(cancel)),
      m_done(std::move(done)) {
    // Delivered on this object's (the window's) thread.
    connect(m_thread, &QThread::finished, this, [this] {
        // Waits until the thread has fully ended, and clears the flag before done, so done sees
        // Running() as false.
        m_thread->wait();
        m_running = false;
        if (m_done) {
            m_done();
        }
    });
}

WorkerRun::~WorkerRun() {
    if (m_thread->isRunning()) {
        m_cancel();
        m_thread->wait();
    }
    delete m_thread;
}

void WorkerRun::StopWhenClosed(QWidget* window) {
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

void WorkerRun::Start() {
    m_running = true;
    m_thread->start();
}

bool WorkerRun::eventFilter(QObject* watched, QEvent* event) {
    // The close event is not swallowed, so the window still closes.
    if (m_running && event->type() == QEvent::Close) {
        m_cancel();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zeph
