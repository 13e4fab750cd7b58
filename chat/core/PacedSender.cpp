#include "PacedSender.h"

namespace zeph {

PacedSender::PacedSender(QObject* parent, std::chrono::milliseconds gap) : QObject(parent) {
    // One shot a line, started when the line leaves: a late tick never brings the next one
    // closer than the gap.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(gap);
    connect(&m_timer, &QTimer::timeout, this, &PacedSender::Tick);
}

void PacedSender::Enqueue(const QString& target, const QStringList& lines) {
    for (const QString& line : lines) {
        m_queue.emplace_back(target, line);
    }
    // While the timer runs, the last line left less than a gap ago: its timeout sends the next.
    if (!m_timer.isActive()) {
        Tick();
    }
}

void PacedSender::Clear() {
    m_queue.clear();
}

void PacedSender::Tick() {
    if (m_queue.empty()) {
        return;
    }
    const auto [target, line] = m_queue.front();
    m_queue.pop_front();
    m_timer.start();
    emit lineDue(target, line);
}

} // namespace zeph
