/*
 * Builds a fixed 145×40 frameless splash window with a light-blue background and a bold centred
 * label, and centres it on the primary screen's free area. The label's font starts at 19 px and
 * shrinks one pixel at a time until the text is at most 139 px wide, stopping at 10 px even if it
 * still does not fit. FormCreate loads the flags first, then the data, and passes each message the
 * load returns to Messages().
 */
#include "SplashWindow.h"

#include "FlagPictures.h"
#include "MaroviaData.h"
#include "MessageSink.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace zeph::marovia {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Form3");
    setFixedSize(145, 40);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xE4, 0xED));
    setPalette(palette);

    Label1 = new QLabel("Please wait ...", this);
    Label1->setObjectName("Label1");
    QFont font("MS Sans Serif");
    font.setPixelSize(19);
    font.setBold(true);
    // The Windows face is narrow; a wider substitute shrinks until the text fits.
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(Label1->text()) > 139) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(rect());
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void SplashWindow::FormCreate(const std::string& folder, MaroviaData& tables, FlagPictures& flags) {
    flags.LoadFlagBitmaps(folder);
    for (const std::string& message : tables.Load(folder)) {
        Messages().Inform(this, QString::fromStdString(message));
    }
}

} // namespace zeph::marovia
