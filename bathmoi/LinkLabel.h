#pragma once

#include <QColor>
#include <QLabel>

namespace zeph::bathmoi {

// A text that acts as a link: Arial 13-pixel bold underlined, another colour while the mouse is
// over it, `clicked` on a left click.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    LinkLabel(const QString& text, QColor colour, QColor hover, QWidget* parent = nullptr);

    // A click, as the mouse would give it.
    void click() { Q_EMIT clicked(); }

  Q_SIGNALS:
    void clicked();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Paint(const QColor& colour);

    QColor m_colour;
    QColor m_hover;
};

} // namespace zeph::bathmoi
