#pragma once

#include <QWidget>

class QLabel;

namespace zeph::fenomena {

// The borderless window shown while fenomena reads the match database.
// Object name "Form3", the form's name in the Windows versions.
class SplashWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zeph::fenomena
