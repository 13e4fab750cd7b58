// fenomena: per-team counts of results and scores. The splash stays up while the main window
// reads the match database and shows its first view; then the message loop runs.
#include "GreekQtTranslation.h"
#include "ProgramFolder.h"
#include "ProgramFormats.h"
#include "SplashWindow.h"
#include "TeamEventsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    QGuiApplication::setDesktopFileName("zephyrion-fenomena"); // its menu entry and icon
    zeph::PrepareProgramFolder(); // a per-user folder is filled from the demo folder the first time
    QApplication::setApplicationName("fenomena");
    zeph::fenomena::SetProgramFormats();

    auto* splash = new zeph::fenomena::SplashWindow;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    zeph::fenomena::TeamEventsWindow
        window; // its creation loads everything and sets the ready flag
    while (!window.Ready()) {
        QApplication::processEvents();
    }
    splash->close();
    delete splash;

    window.show();
    return QApplication::exec();
}
