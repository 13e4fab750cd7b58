#include "PacedSender.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace std::chrono_literals;

struct Due {
    QString target;
    QString line;
    qint64 at;
};

TEST(PacedSender, SendsTheFirstLineAtOnceAndTheRestAGapApart) {
    PacedSender sender(nullptr, 60ms);
    QElapsedTimer clock;
    clock.start();
    std::vector<Due> due;
    QObject::connect(&sender, &PacedSender::lineDue, [&](const QString& t, const QString& l) {
        due.push_back({t, l, clock.elapsed()});
    });

    sender.Enqueue("#ticker", {"one", "two", "three"});
    ASSERT_EQ(due.size(), 1u); // no waiting for the first line
    // A message typed meanwhile queues behind the rest.
    sender.Enqueue("#ticker", {"four"});
    while (due.size() < 4 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    ASSERT_EQ(due.size(), 4u);
    EXPECT_EQ(due[3].line, "four");
    // The clock reads whole milliseconds and the machine may be busy: a line never leaves
    // clearly before its gap.
    for (std::size_t i = 1; i < due.size(); ++i) {
        EXPECT_GE(due[i].at - due[i - 1].at, 55) << i;
    }
    EXPECT_EQ(sender.Pending(), 0);
}

TEST(PacedSender, ClearDropsWhatIsStillQueued) {
    PacedSender sender(nullptr, 30ms);
    int count = 0;
    QObject::connect(&sender, &PacedSender::lineDue, [&] { ++count; });
    sender.Enqueue("#t", {"a", "b", "c"});
    sender.Clear();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace zeph
