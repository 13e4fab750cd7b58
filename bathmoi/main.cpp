// bathmoi: the standings of a championship before a chosen date.
#include "ProgramFormats.h"
#include "StandingsWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("bathmoi");
    zeph::bathmoi::SetProgramFormats();
    zeph::bathmoi::StandingsWindow window;
    window.show();
    return QApplication::exec();
}
