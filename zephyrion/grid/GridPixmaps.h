#pragma once

#include "GridLayout.h"
#include "GridPictures.h"

#include <QPixmap>

#include <array>
#include <string>

namespace zeph {

// The pictures of the coupon grid, loaded once from the program folder, each only when its file
// is there; olive, RGB (128, 128, 0), is made transparent. A missing picture stays empty and
// draws nothing. Needs a running QGuiApplication.
class GridPixmaps {
  public:
    GridPixmaps() = default;
    // `folder` ends with its separator (the program folder).
    explicit GridPixmaps(const std::string& folder) { Load(folder); }

    void Load(const std::string& folder);

    const QPixmap& Pixmap(GridPicture picture) const;
    // The sizes that the grid's layout takes from the pictures (0 for a missing one).
    PictureSizes Sizes() const;

  private:
    std::array<QPixmap, GridPictureCount> m_pixmaps;
};

} // namespace zeph
