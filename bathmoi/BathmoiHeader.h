#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

namespace zeph::bathmoi {

// The 36-pixel header of bathmoi's standings grid: the column captions in its lower half and
// a heading row above them ("ΣΚΟΡ" over the first two columns, "Με Click Ταξινόμηση" over the
// others). Blue text on white.
class BathmoiHeader : public QHeaderView {
    Q_OBJECT

  public:
    static constexpr int Height = 36;

    struct Heading {
        int first = 0; // columns first..last
        int last = 0;
        QString text;
    };

    explicit BathmoiHeader(QWidget* parent = nullptr);

    void SetHeadings(std::vector<Heading> headings);
    const std::vector<Heading>& Headings() const { return m_headings; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sizeHint() const override;

  private:
    std::vector<Heading> m_headings;
};

} // namespace zeph::bathmoi
