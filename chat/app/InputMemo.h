#pragma once

#include <QPlainTextEdit>

namespace zeph {

// The chat window's input box: one line high, at most 2048 characters. Return does not break
// the line: it reports the text to the window. A pasted text may still hold several lines.
class InputMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    static constexpr int MaxLength = 2048;

    explicit InputMemo(QWidget* parent = nullptr);

  signals:
    void returnPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void KeepWithinLength();
};

} // namespace zeph
