// Marovia: outcome statistics of the past matches. The splash reads the data, the statistics
// window computes its first view, then the splash goes and the message loop runs.
#include "FlagPictures.h"
#include "GreekQtTranslation.h"
#include "MaroviaData.h"
#include "ProgramFolder.h"
#include "ProgramFormats.h"
#include "SplashWindow.h"
#include "StatisticsWindow.h"
#include "TemporaryFiles.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    QGuiApplication::setDesktopFileName("zephyrion-marovia"); // its menu entry and icon
    zeph::PrepareProgramFolder(); // a per-user folder is filled from the demo folder the first time
    QApplication::setApplicationName("Marovia");
    zeph::marovia::SetProgramFormats();

    auto data = std::make_unique<zeph::marovia::MaroviaData>();
    zeph::marovia::FlagPictures flags;
    auto* splash = new zeph::marovia::SplashWindow;
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    splash->FormCreate(zeph::ProgramFolder(), *data, flags);

    zeph::marovia::StatisticsWindow window(*data, flags);
    // The first computation ends the wait whether or not it counted anything.
    while (!window.FirstComputationDone()) {
        QApplication::processEvents();
    }
    splash->close();
    delete splash;

    window.show();
    return QApplication::exec();
}
