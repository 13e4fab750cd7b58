// bathmoi: the standings of a championship before a chosen date.
#include "ProgramFormats.h"
#include "StandingsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    QApplication::setApplicationName("bathmoi");
    zeph::bathmoi::SetProgramFormats();
    zeph::bathmoi::StandingsWindow window;
    window.show();
    return QApplication::exec();
}
