// bathmoi: the standings of a championship before a chosen date.
#include "GreekQtTranslation.h"
#include "ProgramFolder.h"
#include "ProgramFormats.h"
#include "StandingsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    QGuiApplication::setDesktopFileName("zephyrion-bathmoi"); // its menu entry and icon
    zeph::PrepareProgramFolder(); // a per-user folder is filled from the demo folder the first time
    QApplication::setApplicationName("bathmoi");
    zeph::bathmoi::SetProgramFormats();
    zeph::bathmoi::StandingsWindow window;
    window.show();
    return QApplication::exec();
}
