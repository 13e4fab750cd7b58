#pragma once

// A message sink for the window tests: it records every message, question and prompt, answers
// yes to questions and cancels text input.

#include "MessageSink.h"

#include <QStringList>

namespace zeph {

class RecordedMessages final : public MessageSink {
  public:
    void Inform(QWidget*, const QString& text) override { texts << text; }
    bool Confirm(QWidget*, const QString& text) override {
        texts << text;
        return true;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString& prompt,
                                   const QString&) override {
        texts << prompt;
        return std::nullopt;
    }
    QStringList texts;
};

} // namespace zeph
