// cpnfetch: the coupon-update program. Downloads the results and the coming matches and brings
// the program folder up to date for the next start of the main program.
#include "CouponUpdateWindow.h"
#include "Deployment.h"
#include "GreekQtTranslation.h"
#include "ProgramFolder.h"
#include "TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv) {
    zeph::TidyTemporaryFiles(); // copies left by interrupted saves; none left by a signal
    QApplication application(argc, argv);
    zeph::InstallGreekQtTranslation();
    zeph::PrepareProgramFolder(); // a per-user folder is filled from the demo folder the first time
    QApplication::setApplicationName("cpnfetch");
    zeph::ReadDeploymentValues();
    zeph::CouponUpdateWindow window(QString::fromStdString(zeph::ProgramFolder()),
                                    zeph::CouponUpdateWindow::SourcesOfFolder());
    window.show();
    return QApplication::exec();
}
