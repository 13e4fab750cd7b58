// bathmoi: the standings of a championship before a chosen date.
#include "ProgramFormats.h"
#include "TForm13.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("bathmoi");
    zeph::bathmoi::SetProgramFormats();
    zeph::bathmoi::TForm13 window;
    window.show();
    return QApplication::exec();
}
