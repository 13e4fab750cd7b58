#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zeph {

// Every message box of the main program goes through here, so that tests can capture the
// messages instead of blocking on a modal box.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A plain message with an OK button.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // A text input box; nothing when the player cancels.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& title,
                                           const QString& prompt, const QString& initial) = 0;
};

// The sink in use: message boxes unless a test installed another.
MessageSink& Messages();
// Installs `sink` (not owned) in place of the message boxes; nullptr restores them.
void SetMessages(MessageSink* sink);

} // namespace zeph
