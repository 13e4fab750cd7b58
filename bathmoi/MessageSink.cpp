/*
 * Chooses where messages go: the installed sink when one is set, else a function-local
 * MessageBoxes that shows QMessageBox::information titled with the application name.
 */
#include "MessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace zeph::bathmoi {
namespace {

class MessageBoxes final : public MessageSink {
  public:
    void Inform(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QApplication::applicationName(), text);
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

} // namespace zeph::bathmoi
