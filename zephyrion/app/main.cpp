// The main program: formats, splash, windows, then the message loop.
//
// With the environment variable ZEPHYRION_QUIT_WHEN_READY set, the program shows no message
// box: it prints each message on standard output as "message: TEXT", then, once the main window
// is ready, "ready: FOLDER coupon=N" (N the matches of the current coupon) and ends with 0.
// The installation test starts the installed program this way.
#include "AnalyticCheckWindow.h"
#include "Deployment.h"
#include "GeneralTermsWindow.h"
#include "GreekQtTranslation.h"
#include "HalfTimeOddsWindow.h"
#include "MainWindow.h"
#include "MatchHistoryWindow.h"
#include "MessageSink.h"
#include "ProcessFormats.h"
#include "ProgramFolder.h"
#include "ScoreOddsWindow.h"
#include "SplashWindow.h"
#include "SuperGroupsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class PrintedMessages final : public zeph::MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { Print(text); }
    bool Confirm(QWidget*, const QString& text) override {
        Print(text);
        return false;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString& prompt,
                                   const QString&) override {
        Print(prompt);
        return std::nullopt;
    }

  private:
    static void Print(const QString& text) {
        std::printf("message: %s\n", QString(text).replace('\n', ' ').toUtf8().constData());
        std::fflush(stdout);
    }
};

int CouponMatches(zeph::MainWindow& window) {
    int count = 0;
    for (int row = 1; row < window.Grid().RowCount(); ++row) {
        count += window.Grid().CodeOfRow(row) != 0 ? 1 : 0;
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    QGuiApplication::setDesktopFileName("zephyrion"); // its menu entry and icon
    zeph::SetProcessFormats();
    const bool quitWhenReady = std::getenv("ZEPHYRION_QUIT_WHEN_READY") != nullptr;
    PrintedMessages printed;
    if (quitWhenReady) {
        zeph::SetMessages(&printed);
    }
    // A per-user folder is made, and filled from the demo folder the first time.
    std::string folderError;
    const bool firstStart = zeph::PrepareProgramFolder(&folderError);
    zeph::ReadDeploymentValues(); // zephyrion.ini of the program folder, when there is one
    zeph::SetReady(false);

    auto* splash = new zeph::SplashWindow;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName("Zephyrion");
    QApplication::setApplicationDisplayName("Zephyrion");

    zeph::MainWindow mainWindow; // its creation handler loads everything
    // The general terms, the analytic check and the super-groups, hidden until shown.
    zeph::GeneralTermsWindow generalTerms(mainWindow.Tables().CriteriaTable());
    zeph::AnalyticCheckWindow analyticCheck(mainWindow.Tables());
    zeph::SuperGroupsWindow superGroups(mainWindow.Tables().SuperGroupTable());
    mainWindow.SetCheckWindows(&generalTerms, &analyticCheck, &superGroups);
    zeph::MatchHistoryWindow historyWindow(mainWindow.Database()); // the match history, hidden
    mainWindow.SetHistoryWindow(&historyWindow);
    zeph::HalfTimeOddsWindow halfTimeTables; // the odds tables, hidden
    zeph::ScoreOddsWindow scoreTables;
    mainWindow.SetOddsTableWindows(&halfTimeTables, &scoreTables);
    while (!zeph::IsReady()) {
        QApplication::processEvents();
    }
    splash->close();
    delete splash;

    mainWindow.show();
    // Told once, over the window: where the player's files are, or why they are not there.
    const QString notice =
        QString::fromStdString(!folderError.empty() ? folderError
                               : firstStart         ? zeph::FirstStartMessage(zeph::ProgramFolder())
                                                    : std::string());
    if (!notice.isEmpty()) {
        QTimer::singleShot(0, &mainWindow,
                           [&mainWindow, notice] { zeph::Messages().Inform(&mainWindow, notice); });
    }
    if (quitWhenReady) {
        QTimer::singleShot(0, &mainWindow, [&mainWindow] {
            std::printf("ready: %s coupon=%d\n", zeph::ProgramFolder().c_str(),
                        CouponMatches(mainWindow));
            std::fflush(stdout);
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
