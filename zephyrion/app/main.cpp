// The main program: formats, splash, windows, then the message loop.
#include "Deployment.h"
#include "ProcessFormats.h"
#include "TForm8.h"
#include "TYperomades.h"
#include "Tdialoges.h"
#include "Tformaimixrona.h"
#include "Tgenikoi_oroi.h"
#include "TkyriaForma.h"
#include "Tpinakes_a_skor.h"
#include "Tstartform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zeph::SetProcessFormats();
    zeph::ReadDeploymentValues(); // zephyrion.ini of the program folder, when there is one
    zeph::SetReady(false);

    auto* splash = new zeph::Tstartform;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName("Zephyrion");
    QApplication::setApplicationDisplayName("Zephyrion");

    zeph::TkyriaForma mainWindow; // its creation handler loads everything
    // The general terms, the analytic check and the super-groups, hidden until shown.
    zeph::Tgenikoi_oroi generalTerms(mainWindow.Tables().CriteriaTable());
    zeph::Tdialoges analyticCheck(mainWindow.Tables());
    zeph::TYperomades superGroups(mainWindow.Tables().SuperGroupTable());
    mainWindow.SetCheckWindows(&generalTerms, &analyticCheck, &superGroups);
    zeph::TForm8 historyWindow(mainWindow.Database()); // the match history, hidden
    mainWindow.SetHistoryWindow(&historyWindow);
    zeph::Tformaimixrona halfTimeTables; // the odds tables, hidden
    zeph::Tpinakes_a_skor scoreTables;
    mainWindow.SetOddsTableWindows(&halfTimeTables, &scoreTables);
    while (!zeph::IsReady()) {
        QApplication::processEvents();
    }
    splash->close();
    delete splash;

    mainWindow.show();
    return QApplication::exec();
}
