// libslipdrv.so: the slip-printing library of the printing family. Its one export takes the
// native handle of the calling window, prints "temps.plu" of the program folder on slips and
// returns when the print is over.
#include "SlipPrintJob.h"

#include <QApplication>
#include <QWidget>

extern "C" __attribute__((visibility("default"))) void print_coupon(void* window) {
    // Dialogs need the caller's application object; without one there is nothing to show.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    zeph::SlipPrintJob::Run(QWidget::find(reinterpret_cast<WId>(window)));
}
