/*
 * The exact-score odds window. It takes its table files from OddsTableFile::Score and stacks the
 * top picture, an 11-column grid 12, the middle picture and a 6-column grid x above the bottom
 * bar. Because scoreDraws is true, pasting into grid x adds "100".
 */
#include "ScoreOddsWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph {

ScoreOddsWindow::ScoreOddsWindow()
    : OddsTableWindow("Tpinakes_a_skor", QString::fromUtf8("ΠΙΝΑΚΑΣ ΑΚΡΙΒΕΣ ΣΚΟΡ"),
                      {QString::fromUtf8("ΑΚΡΙΒΕΣ ΣΚΟΡ ΠΙΝΑΚΑΣ Α"),
                       QString::fromUtf8("ΑΚΡΙΒΕΣ ΣΚΟΡ ΠΙΝΑΚΑΣ Β")},
                      true) {
    imagetop = MakePicture("imagetop");
    Imagemidle = MakePicture("Imagemidle");
    pinakesGrid12 = MakeGrid("pinakesGrid12", 11);
    pinakesGridx = MakeGrid("pinakesGridx", 6);
    m_top = imagetop;
    m_middle = Imagemidle;
    // These base pointers are what loading, pasting and saving in the base class work on.
    m_grid12 = pinakesGrid12;
    m_gridX = pinakesGridx;

    auto* content = new QVBoxLayout;
    content->addWidget(imagetop);
    content->addWidget(pinakesGrid12);
    content->addWidget(Imagemidle);
    content->addWidget(pinakesGridx);
    Finish(content);
}

OddsTableFile::Files ScoreOddsWindow::FilesOf(int table) const {
    return OddsTableFile::Score(table);
}

QColor ScoreOddsWindow::CellBackground(const QTableWidget* grid, int col) const {
    // Only grid 12 is coloured: column 0 pale yellow, the others pale green. Grid x keeps the
    // default.
    if (grid == nullptr || grid->objectName() != "pinakesGrid12") {
        return {};
    }
    return col == 0 ? QColor(255, 255, 210) : QColor(244, 250, 239);
}

// Centred when first shown; the player may move it afterwards.
void ScoreOddsWindow::showEvent(QShowEvent* event) {
    OddsTableWindow::showEvent(event);
    // m_centred makes only the first show centre the window, so a position the player chose is
    // kept on later shows.
    if (m_centred) {
        return;
    }
    m_centred = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame geometry includes the title bar, so the whole frame is centred in the screen
        // area the platform leaves free.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace zeph
