#pragma once

#include <QString>

class QWidget;

namespace zeph::bathmoi {

// Every message box of bathmoi goes through here, so that tests can capture the messages
// instead of blocking on a modal box.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A plain message with an OK button.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
};

// The sink in use: message boxes unless a test installed another.
MessageSink& Messages();
// Installs `sink` (not owned) in place of the message boxes; nullptr restores them.
void SetMessages(MessageSink* sink);

} // namespace zeph::bathmoi
