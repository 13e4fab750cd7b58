/*
 * Builds the fenomena splash window: a fixed 288×155 frameless window centred on the primary
 * screen. paintEvent draws a green pitch with the name behind it, and a boxed "Loading..." label
 * sits near the bottom.
 */
#include "SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace zeph::fenomena {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Form3");
    setFixedSize(288, 155);
    Label1 = new QLabel("Loading...", this);
    Label1->setObjectName("Label1");
    Label1->setFont(QFont("Arial", 14, QFont::Bold));
    Label1->setFrameShape(QFrame::Box);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xF0, 0xC8));
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    Label1->setPalette(palette);
    // The label is centred across the window: (288 - 140) / 2 = 74. It runs from y 100 to 134,
    // inside the 155-pixel height.
    Label1->setGeometry(74, 100, 140, 34);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // Moves the window so that its own centre lands on the centre of the screen's available
        // area. With no primary screen, the window stays where Qt puts it.
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The picture behind: a football green with the program's name.
void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x1E, 0x6B, 0x2E));
    gradient.setColorAt(1, QColor(0x5C, 0xB8, 0x5C));
    painter.fillRect(rect(), gradient);
    // A half-transparent white pen, so the pitch lines stay faint over the gradient.
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
    // The halfway line runs from 6 to height() - 7, the same top and bottom as the frame drawn
    // just above.
    painter.drawLine(width() / 2, 6, width() / 2, height() - 7);
    painter.drawEllipse(QPoint(width() / 2, height() / 2), 26, 26);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Arial", 22, QFont::Bold));
    painter.drawText(QRect(0, 18, width(), 50), Qt::AlignCenter, "fenomena");
}

} // namespace zeph::fenomena
