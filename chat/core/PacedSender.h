#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <utility>

namespace zeph {

// Lines that must leave at a steady pace (the lines of a multi-line room message, 600 ms
// apart) without holding up the window: the first line is due at once, every further one a
// gap later, on a timer.
class PacedSender : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds DefaultGap{600};

    explicit PacedSender(QObject* parent = nullptr, std::chrono::milliseconds gap = DefaultGap);

    // Queues lines for `target`; a line is due no sooner than a gap after the one before it.
    void Enqueue(const QString& target, const QStringList& lines);
    void Clear();
    int Pending() const { return static_cast<int>(m_queue.size()); }

  signals:
    void lineDue(const QString& target, const QString& line);

  private:
    void Tick();

    QTimer m_timer;
    std::deque<std::pair<QString, QString>> m_queue;
};

} // namespace zeph
