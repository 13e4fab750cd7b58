#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace zeph {

// What a file dialog shows: its title, the folder it starts in, its filters ("Συστήματα
// (*.plu)", …) and the one chosen at start.
struct FileDialogRequest {
    QString title;
    QString folder;
    QStringList filters;
    int filterIndex = 0; // 0-based
    QString fileName;    // the name offered at start, if any
};

// Every message box, text input box and file dialog of the main program goes through here, so
// that tests can capture and answer them instead of blocking on a modal box.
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
    // A file open dialog (several files may be picked; the first counts) and a file save
    // dialog; nothing when the player cancels. A sink that does not answer them cancels.
    virtual std::optional<QString> AskOpenFile(QWidget* parent, const FileDialogRequest& request);
    virtual std::optional<QString> AskSaveFile(QWidget* parent, const FileDialogRequest& request);
};

// The sink in use: message boxes unless a test installed another.
MessageSink& Messages();
// Installs `sink` (not owned) in place of the message boxes; nullptr restores them.
void SetMessages(MessageSink* sink);

} // namespace zeph
