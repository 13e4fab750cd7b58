// The chat program: one window, the room of the suite's players.
#include "ChatWindow.h"
#include "Deployment.h"
#include "GreekQtTranslation.h"
#include "ProgramFolder.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
#ifdef ZEPHYRION_CHAT_WEBENGINE
    // The live-score web view shares its drawing context with the window.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    QGuiApplication::setDesktopFileName("zephyrion-chat"); // its menu entry and icon
    zeph::PrepareProgramFolder(); // a per-user folder is filled from the demo folder the first time
    QApplication::setApplicationName("Chat");
    QApplication::setApplicationDisplayName("Chat");
    zeph::ReadDeploymentValues(); // zephyrion.ini of the program folder, when there is one

    zeph::ChatWindow window;
    window.show();
    return QApplication::exec();
}
