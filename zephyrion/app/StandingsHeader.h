#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

namespace zeph {

// The header of a standings grid: the column captions in its lower half and, above them,
// headings that span several columns ("Με Click Ταξινόμηση" over the figures). White, with
// black bold text.
class StandingsHeader : public QHeaderView {
    Q_OBJECT

  public:
    struct Heading {
        int first = 0; // columns first..last
        int last = 0;
        QString text;
    };

    explicit StandingsHeader(QWidget* parent = nullptr);

    void SetHeadings(std::vector<Heading> headings);
    const std::vector<Heading>& Headings() const { return m_headings; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sizeHint() const override;

  private:
    std::vector<Heading> m_headings;
};

} // namespace zeph
