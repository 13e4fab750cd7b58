/*
 * Provides the desktop-backed ChatDesktop and a process-wide way to replace it. RealDesktop turns
 * each call into a Qt dialog or a QDesktopServices call. Desktop returns whatever SetDesktop
 * installed, or else a function-local RealDesktop. Callers fetch it anew for each use, so
 * installing or removing a replacement affects every call that follows.
 */
#include "ChatDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace zeph {
namespace {

class RealDesktop final : public ChatDesktop {
  public:
    void Inform(QWidget* parent, const QString& text) override {
        // Shown without a nested event loop: the window keeps handling the server meanwhile.
        auto* box = new QMessageBox(QMessageBox::Information, QApplication::applicationName(), text,
                                    QMessageBox::Ok, parent);
        // Nothing else holds the box, so it deletes itself once closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    std::optional<QString> AskPassword(QWidget* parent, const QString& prompt) override {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, QApplication::applicationName(), prompt,
                                                   QLineEdit::Password, QString(), &ok);
        // Cancel gives nullopt. Pressing OK on an empty box still returns an empty string, which
        // callers must check for.
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
    bool Confirm(QWidget* parent, const QString& question) override {
        // No is the default button, so pressing Enter answers no.
        return QMessageBox::question(parent, QApplication::applicationName(), question,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    void OpenLink(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

// Not owned. SetDesktop(nullptr) puts Desktop back on the built-in instance.
ChatDesktop* g_installed = nullptr;

} // namespace

ChatDesktop& Desktop() {
    static RealDesktop desktop;
    return g_installed != nullptr ? *g_installed : desktop;
}

void SetDesktop(ChatDesktop* desktop) {
    g_installed = desktop;
}

} // namespace zeph
