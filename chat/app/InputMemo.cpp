/*
 * Keeps the chat input box to one line. The constructor fixes its height to one text line plus
 * frame and document margins on both sides. Return and Enter become returnPressed instead of a
 * line break. Every text change is cut back to MaxLength characters.
 */
#include "InputMemo.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace zeph {

InputMemo::InputMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int line = fontMetrics().lineSpacing();
    setFixedHeight(line + 2 * (frameWidth() + static_cast<int>(document()->documentMargin())));
    connect(this, &QPlainTextEdit::textChanged, this, &InputMemo::KeepWithinLength);
}

void InputMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit returnPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void InputMemo::KeepWithinLength() {
    const QString text = toPlainText();
    if (text.size() <= MaxLength) {
        return;
    }
    // The blocker stops setPlainText from triggering KeepWithinLength again through textChanged.
    // The cursor moves to the end because setPlainText resets its position.
    const QSignalBlocker blocker(this);
    setPlainText(text.left(MaxLength));
    moveCursor(QTextCursor::End);
}

} // namespace zeph
