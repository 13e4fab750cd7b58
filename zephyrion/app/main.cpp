// The main program: formats, splash, windows, then the message loop.
#include "ProcessFormats.h"
#include "TkyriaForma.h"
#include "Tstartform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    zeph::SetProcessFormats();
    zeph::SetReady(false);

    auto* splash = new zeph::Tstartform;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName("Zephyrion");
    QApplication::setApplicationDisplayName("Zephyrion");

    zeph::TkyriaForma mainWindow; // its creation handler loads everything
    while (!zeph::IsReady()) {
        QApplication::processEvents();
    }
    splash->close();
    delete splash;

    mainWindow.show();
    return QApplication::exec();
}
