#pragma once

#include "ChatDesktop.h"

#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace zeph {

// Captures the window's message boxes, password and yes/no questions and opened links; installed
// for the lifetime of the object.
class RecordingDesktop final : public ChatDesktop {
  public:
    RecordingDesktop() { SetDesktop(this); }
    ~RecordingDesktop() override { SetDesktop(nullptr); }

    void Inform(QWidget*, const QString& text) override { messages << text; }
    std::optional<QString> AskPassword(QWidget*, const QString& prompt) override {
        prompts << prompt;
        return password;
    }
    bool Confirm(QWidget*, const QString& question) override {
        questions << question;
        return confirm;
    }
    void OpenLink(const QUrl& url) override { links.push_back(url); }

    QStringList messages;
    QStringList prompts;
    std::vector<QUrl> links;
    std::optional<QString> password; // what the user types into the password box
    QStringList questions;
    bool confirm = false; // the answer to every yes/no question
};

} // namespace zeph
