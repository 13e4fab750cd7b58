// libslipset.so: the settings library of the printing family. Its one export takes the native
// handle of the calling window, shows the slip settings and keeps them in "slipset.ini" of the
// program folder, where libslipdrv.so reads them.
#include "ProgramFolder.h"
#include "SlipSettingsDialog.h"

#include <QApplication>
#include <QMessageBox>

extern "C" __attribute__((visibility("default"))) void show_settings(void* window) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    QWidget* parent = QWidget::find(reinterpret_cast<WId>(window));
    const QString title = QString::fromUtf8("Ρυθμίσεις Εκτυπωτή");
    const std::string path = zeph::ProgramFile(zeph::SlipSettings::FileName);
    std::string message;
    const zeph::SlipSettings settings = zeph::SlipSettings::Load(path, &message);
    if (!message.empty()) {
        QMessageBox::information(parent, title, QString::fromStdString(message));
    }
    zeph::SlipSettingsDialog dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::string error;
    if (!zeph::SlipSettings::Save(path, dialog.Settings(), &error)) {
        QMessageBox::information(parent, title, QString::fromStdString(error));
    }
}
