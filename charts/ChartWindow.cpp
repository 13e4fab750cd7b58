/*
 * Builds a top-level window frame. A white chart area holds an explanation label and the views
 * that subclasses add through AreaLayout. A side panel to its right stays hidden until SideLayout
 * is first called. A grey bar below carries the save and close buttons. Render paints only the
 * chart area, so neither the side panel nor the bar ends up in the picture. SaveAsPng writes that
 * picture through QSaveFile and reports the outcome in SaveStatus. The save button first asks for
 * a path, starting in the folder used last.
 */
#include "ChartWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace zeph::charts {

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The window deletes itself when closed, so a pointer kept by whoever opened it is dangling
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 620);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    ChartArea = new QWidget(this);
    ChartArea->setObjectName("ChartArea");
    // The area paints its own white background on screen, matching the white fill Render gives the
    // picture.
    ChartArea->setAutoFillBackground(true);
    QPalette palette = ChartArea->palette();
    palette.setColor(QPalette::Window, Qt::white);
    ChartArea->setPalette(palette);
    m_areaLayout = new QVBoxLayout(ChartArea);
    m_areaLayout->setContentsMargins(8, 6, 8, 4);
    m_areaLayout->setSpacing(4);
    Explanation = new QLabel(ChartArea);
    Explanation->setObjectName("Explanation");
    Explanation->setWordWrap(true);
    Explanation->setStyleSheet("color: #203040;");
    m_areaLayout->addWidget(Explanation);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    // A stretch of 1 gives the chart area all spare width, while the side panel keeps its
    // preferred width.
    middle->addWidget(ChartArea, 1);
    m_side = new QWidget(this);
    m_side->setObjectName("SidePanel");
    m_side->setVisible(false);
    // Constructed with m_side as parent, this becomes m_side's layout. SideLayout later fetches it
    // through layout().
    new QVBoxLayout(m_side);
    middle->addWidget(m_side);
    column->addLayout(middle, 1);

    auto* bar = new QWidget(this);
    bar->setObjectName("ChartBar");
    bar->setStyleSheet("#ChartBar { background: #E9E9E9; }");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    SavePngButton = new QPushButton("Αποθήκευση ως PNG", bar);
    SavePngButton->setObjectName("SavePngButton");
    SaveStatus = new QLabel(bar);
    SaveStatus->setObjectName("SaveStatus");
    CloseButton = new QPushButton("Κλείσιμο", bar);
    CloseButton->setObjectName("CloseButton");
    row->addWidget(SavePngButton);
    row->addWidget(SaveStatus, 1);
    row->addWidget(CloseButton);
    column->addWidget(bar);

    connect(SavePngButton, &QPushButton::clicked, this, &ChartWindow::SavePngButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

QVBoxLayout* ChartWindow::SideLayout() {
    m_side->setVisible(true);
    // The cast holds because the only layout given to m_side is the QVBoxLayout made in the
    // constructor.
    return static_cast<QVBoxLayout*>(m_side->layout());
}

QImage ChartWindow::Render() {
    if (!isVisible()) {
        // A window never shown has not laid out its charts yet.
        ensurePolished();
        // Activating the column now gives ChartArea its share of the window's size (960×620 unless
        // resized) before that size is read below.
        layout()->activate();
    }
    // The image takes the chart area's size in pixels. It has no alpha channel and is filled white
    // first, so anything the widgets leave unpainted stays white.
    QImage image(ChartArea->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartArea->render(&painter);
    painter.end();
    return image;
}

bool ChartWindow::SaveAsPng(const QString& path) {
    const QImage image = Render();
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. Commit, which replaces the target file,
    // comes last, so a failed open or encode leaves the old file as it was.
    const bool saved = !image.isNull() && file.open(QIODevice::WriteOnly) &&
                       image.save(&file, "PNG") && file.commit();
    SaveStatus->setText(saved ? "Αποθηκεύτηκε: " + QDir::toNativeSeparators(path)
                              : "Δεν μπόρεσα να γράψω το αρχείο " + QDir::toNativeSeparators(path));
    return saved;
}

void ChartWindow::SavePngButtonClick() {
    // The first save starts in the home folder, and later ones start in the folder chosen last
    // time.
    const QString folder = m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
    QString path = QFileDialog::getSaveFileName(
        this, "Αποθήκευση ως PNG", QDir(folder).filePath(m_suggested), "Εικόνα PNG (*.png)");
    // An empty path means the dialog was cancelled: nothing is written and the status is left
    // unchanged.
    if (path.isEmpty()) {
        return;
    }
    // "chart" becomes "chart.png". A name with another suffix keeps it, but SaveAsPng still writes
    // PNG data.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += ".png";
    }
    m_lastFolder = QFileInfo(path).absolutePath();
    // The result is not checked here because SaveAsPng already shows it in the bar.
    SaveAsPng(path);
}

} // namespace zeph::charts
