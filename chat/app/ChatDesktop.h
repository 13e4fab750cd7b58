#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace zeph {

// Everything of the chat window that reaches outside it: message boxes, the password box and
// the opening of web addresses in the desktop's browser. Tests install their own to capture
// them instead of blocking on a box or starting a browser.
class ChatDesktop {
  public:
    virtual ~ChatDesktop() = default;
    // A plain message with an OK button; the window goes on at once.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // A password box (the characters are not shown); nothing when the user cancels.
    virtual std::optional<QString> AskPassword(QWidget* parent, const QString& prompt) = 0;
    // A yes/no question whose safe answer, "no", is the default.
    virtual bool Confirm(QWidget* parent, const QString& question) = 0;
    // Opens a web address with the desktop's URL handler (never through a shell).
    virtual void OpenLink(const QUrl& url) = 0;
};

// The one in use: the desktop's unless a test installed another.
ChatDesktop& Desktop();
// Installs `desktop` (not owned); nullptr restores the desktop's.
void SetDesktop(ChatDesktop* desktop);

} // namespace zeph
