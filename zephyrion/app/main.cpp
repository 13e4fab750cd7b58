// The main program: formats, splash, windows, then the message loop.
#include "AnalyticCheckWindow.h"
#include "Deployment.h"
#include "GeneralTermsWindow.h"
#include "HalfTimeOddsWindow.h"
#include "MainWindow.h"
#include "MatchHistoryWindow.h"
#include "ProcessFormats.h"
#include "ScoreOddsWindow.h"
#include "SplashWindow.h"
#include "SuperGroupsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::SetProcessFormats();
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
    return QApplication::exec();
}
