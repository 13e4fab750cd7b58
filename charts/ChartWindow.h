#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zeph::charts {

// The frame of a chart window: a short explanation above, the chart area, and a bar below
// with "Αποθήκευση ως PNG" and "Κλείσιμο". The window of each program fills the area.
class ChartWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // The chart area as the PNG file gets it: what the window shows above its bar.
    QImage Render();
    // Writes Render() as a PNG file (through a temporary file, so that a failed save leaves
    // an older file whole) and tells the result in the bar. False when it could not be written.
    bool SaveAsPng(const QString& path);
    // The file name offered by the save dialog.
    void SetSuggestedFileName(const QString& name) { m_suggested = name; }

    QLabel* Explanation = nullptr;
    QWidget* ChartArea = nullptr;
    QPushButton* SavePngButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* SaveStatus = nullptr;

  protected:
    // Where the chart views go.
    QVBoxLayout* AreaLayout() const { return m_areaLayout; }
    // A panel right of the chart area for the window's own choices; it is not in the picture.
    QVBoxLayout* SideLayout();

  private:
    void SavePngButtonClick();

    QVBoxLayout* m_areaLayout = nullptr;
    QWidget* m_side = nullptr;
    QString m_suggested;
    QString m_lastFolder;
};

} // namespace zeph::charts
