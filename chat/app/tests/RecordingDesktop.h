#pragma once

#include "ChatDesktop.h"

#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace zeph {

// Captures the window's message boxes, password questions and opened links; installed for the
// lifetime of the object.
class RecordingDesktop final : public ChatDesktop {
  public:
    RecordingDesktop() { SetDesktop(this); }
    ~RecordingDesktop() override { SetDesktop(nullptr); }

    void Inform(QWidget*, const QString& text) override { messages << text; }
    std::optional<QString> AskPassword(QWidget*, const QString& prompt) override {
        prompts << prompt;
        return password;
    }
    void OpenLink(const QUrl& url) override { links.push_back(url); }

    QStringList messages;
    QStringList prompts;
    std::vector<QUrl> links;
    std::optional<QString> password; // what the user types into the password box
};

} // namespace zeph
