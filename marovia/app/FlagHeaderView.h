#pragma once

#include <QHeaderView>

namespace zeph::marovia {

class FlagPictures;

// The grid's header row: teal with white captions, and the flag of a caption that begins
// with a country prefix drawn at its left (the championship code of the first column).
class FlagHeaderView : public QHeaderView {
    Q_OBJECT

  public:
    FlagHeaderView(const FlagPictures& flags, QWidget* parent = nullptr);

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    const FlagPictures& m_flags;
};

} // namespace zeph::marovia
