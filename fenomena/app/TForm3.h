#pragma once

#include <QWidget>

class QLabel;

namespace zeph::fenomena {

// The borderless window shown while fenomena reads the match database.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zeph::fenomena
