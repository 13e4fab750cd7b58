/*
 * Lays out the top picture above the two grids, which sit side by side. The pictures and grids are
 * handed to the base class through m_top, m_grid12 and m_gridX, and FilesOf supplies the half-time
 * files for each table.
 */
#include "HalfTimeOddsWindow.h"

#include "ProgramFolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zeph {

HalfTimeOddsWindow::HalfTimeOddsWindow()
    : OddsTableWindow("Tformaimixrona", QString::fromUtf8("ΠΙΝΑΚΑΣ ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ "),
                      {QString::fromUtf8("ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ ΠΙΝΑΚΑΣ Α"),
                       QString::fromUtf8("ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ ΠΙΝΑΚΑΣ Β")},
                      false) {
    imagetop = MakePicture("imagetop");
    // The top picture of table A is there from the start.
    const QPixmap top(QString::fromStdString(ProgramFile(FilesOf(0).top)));
    // Table 0's top picture is loaded here; a missing or unreadable file leaves the label empty
    // instead of failing.
    if (!top.isNull()) {
        imagetop->setPixmap(top);
    }
    imixrona12 = MakeGrid("imixrona12", 4);
    imixronax = MakeGrid("imixronax", 4);
    m_top = imagetop;
    m_grid12 = imixrona12;
    m_gridX = imixronax;

    auto* grids = new QHBoxLayout;
    grids->setContentsMargins(4, 4, 4, 4);
    grids->setSpacing(4);
    grids->addWidget(imixrona12);
    grids->addWidget(imixronax);
    auto* content = new QVBoxLayout;
    content->addWidget(imagetop);
    content->addLayout(grids);
    Finish(content);
}

OddsTableFile::Files HalfTimeOddsWindow::FilesOf(int table) const {
    return OddsTableFile::HalfTime(table);
}

} // namespace zeph
