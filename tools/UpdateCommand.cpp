// `zephyrion-cli update`: a program folder brought up to date from results and fixtures files
// (local files, folders or web addresses).
#include "Command.h"
#include "CouponUpdateJob.h"
#include "Date.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace zeph {
namespace {

constexpr const char* Usage =
    "Χρήση: zephyrion-cli update --folder ΦΑΚΕΛΟΣ [--coupon ηη/μμ/εεεε] ΠΗΓΗ...\n"
    "  ΠΗΓΗ: αρχείο ή φάκελος αποτελεσμάτων/επόμενων αγώνων (.csv), ή διεύθυνση http(s)\n";

// The exit code used when the job does not succeed after Ctrl-C has set the interrupt flag.
constexpr int ExitCancelled = 130;

// The signal handler sets this flag; the polling timer and the finished handler read it. It is
// atomic because it is shared with the handler.
std::atomic<bool> g_interrupted{false};

// The handler only stores the flag; all cancelling happens later, in the event loop.
void OnInterrupt(int) {
    g_interrupted = true;
}

} // namespace

// Every argument not starting with "--" is a source, in the order given. An unknown "--" option or
// a bad coupon date stops the command with a usage error.
int UpdateCommand(const Arguments& args) {
    CouponUpdateJob::Settings settings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--folder" && i + 1 < args.size()) {
            settings.folder = QString::fromStdString(args[++i]);
        } else if (arg == "--coupon" && i + 1 < args.size()) {
            const auto day = ParseDate(args[++i]);
            if (!day) {
                std::fprintf(stderr, "Άκυρη ημερομηνία κουπονιού: %s\n%s", args[i].c_str(), Usage);
                return ExitUsage;
            }
            settings.couponDay = *day;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "Άγνωστη παράμετρος: %s\n%s", arg.c_str(), Usage);
            return ExitUsage;
        } else {
            settings.sources.push_back(QString::fromStdString(arg));
        }
    }
    // A folder and at least one source are both required.
    if (settings.folder.isEmpty() || settings.sources.isEmpty()) {
        std::fputs(Usage, stderr);
        return ExitUsage;
    }

    // Qt sees only the program name, not the command's arguments. argc and argv live on this frame
    // for as long as `app` exists, as QCoreApplication requires.
    int argc = 1;
    char name[] = "zephyrion-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CouponUpdateJob job;
    // Progress lines use "\r" to overwrite themselves, so they are written only when standard
    // error is a terminal.
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    const int count = static_cast<int>(settings.sources.size());
    QObject::connect(&job, &CouponUpdateJob::sourceProgress, &job,
                     [&](int index, qint64 received, qint64 total) {
                         if (!terminal) {
                             return;
                         }
                         const QByteArray source = settings.sources[index].toUtf8();
                         // With a known total the line shows a percentage: 512 of 2048 bytes gives
                         // 25%. Otherwise it shows the raw byte count.
                         if (total > 0) {
                             std::fprintf(stderr, "\r[%d/%d] %s: %lld%%  ", index + 1, count,
                                          source.constData(), received * 100 / total);
                         } else {
                             std::fprintf(stderr, "\r[%d/%d] %s: %lld bytes  ", index + 1, count,
                                          source.constData(), static_cast<long long>(received));
                         }
                     });
    QObject::connect(
        &job, &CouponUpdateJob::sourceDone, &job, [&](int index, bool ok, const QString& message) {
            // On a terminal the leading "\r" makes this line replace the last progress line.
            std::fprintf(stderr, "%s[%d/%d] %s: %s%s\n", terminal ? "\r" : "", index + 1, count,
                         settings.sources[index].toUtf8().constData(),
                         ok ? "" : "ΑΠΟΤΥΧΙΑ: ", message.toUtf8().constData());
        });
    QObject::connect(&job, &CouponUpdateJob::updating, &job,
                     [] { std::fputs("Ενημέρωση της βάσης...\n", stderr); });
    // This stays ExitFailed unless the finished handler runs and sets it.
    int exitCode = ExitFailed;
    QObject::connect(&job, &CouponUpdateJob::finished, &app,
                     [&](bool ok, const QString& summary, const QString& message) {
                         if (!message.isEmpty()) {
                             std::fprintf(stderr, "%s\n", message.toUtf8().constData());
                         }
                         std::fputs(summary.toUtf8().constData(), stdout);
                         // Success wins; otherwise a set interrupt flag gives ExitCancelled, else
                         // ExitFailed.
                         exitCode = ok ? ExitOk : g_interrupted ? ExitCancelled : ExitFailed;
                         app.quit();
                     });
    // Ctrl-C cancels: the flag is looked at from the event loop.
    g_interrupted = false;
    std::signal(SIGINT, OnInterrupt);
    // Every 100 ms the timer checks the flag and calls Cancel while it remains set.
    QTimer interrupt;
    QObject::connect(&interrupt, &QTimer::timeout, &job, [&] {
        if (g_interrupted) {
            job.Cancel();
        }
    });
    interrupt.start(100);
    // Start is queued with a zero delay, so the job begins only once app.exec() is running and its
    // signals can be handled.
    QTimer::singleShot(0, &job, [&] { job.Start(settings); });
    app.exec();
    // After the loop ends, Ctrl-C returns to its default action.
    std::signal(SIGINT, SIG_DFL);
    return exitCode;
}

} // namespace zeph
