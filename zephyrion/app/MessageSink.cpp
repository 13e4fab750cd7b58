#include "MessageSink.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zeph {
namespace {

class MessageBoxes final : public MessageSink {
  public:
    void Inform(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QApplication::applicationName(), text);
    }
    bool Confirm(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt,
                                   const QString& initial) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
};

MessageSink* g_installed = nullptr;

} // namespace

MessageSink& Messages() {
    static MessageBoxes boxes;
    return g_installed != nullptr ? *g_installed : boxes;
}

void SetMessages(MessageSink* sink) {
    g_installed = sink;
}

} // namespace zeph
