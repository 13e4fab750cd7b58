/*
 * Shows a fixed 440×222 frameless splash, centred on the primary screen, with the program folder's
 * picture or a drawn one. A single-shot 6-second timer starts in the constructor, and closeEvent
 * ignores every close request until that timer has fired. After that a close is accepted and the
 * window deletes itself.
 */
#include "SplashWindow.h"

#include "ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace zeph {
namespace {

// The splash picture of the program folder, or a drawn one when it is missing.
QPixmap SplashPicture(QSize size) {
    // The picture is stretched to the window's size without keeping its proportions; a picture is
    // drawn only when loading fails.
    QPixmap picture(QString::fromStdString(ProgramFile("splash.bmp")));
    if (!picture.isNull()) {
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap drawn(size);
    QPainter painter(&drawn);
    // The vertical gradient runs from dark blue at the top to a lighter blue at the bottom and
    // covers the whole pixmap, whose first contents are undefined.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(10, 40, 110));
    gradient.setColorAt(1, QColor(40, 110, 190));
    painter.fillRect(drawn.rect(), gradient);
    painter.setPen(Qt::white);
    QFont title("DejaVu Sans", 30, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 40, size.width(), 60), Qt::AlignCenter, "Zephyrion");
    painter.setFont(QFont("DejaVu Sans", 11));
    painter.drawText(QRect(0, 110, size.width(), 30), Qt::AlignCenter,
                     QString::fromUtf8("Corvane Πληροφορική."));
    painter.drawText(QRect(0, 170, size.width(), 30), Qt::AlignCenter,
                     QString::fromUtf8("Φόρτωση αγώνων..."));
    return drawn;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("startform");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(440, 222);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(rect());
    Image1->setPixmap(SplashPicture(size()));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        // Puts the window's centre on the centre of the usable screen area. With an available area
        // of 1920×1040 at the origin, the centres (959,519) and (219,110) give a top-left of
        // (740,409).
        move(screen->availableGeometry().center() - rect().center());
    }
    Timer1.setInterval(6000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &SplashWindow::Timer1Timer);
    Timer1.start();
    // Lets the splash paint before the constructor returns, so it is on screen before the caller
    // goes on with its own work.
    QApplication::processEvents();
}

void SplashWindow::Timer1Timer() {
    QApplication::processEvents();
    Timer1.stop();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    if (Timer1.isActive()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace zeph
