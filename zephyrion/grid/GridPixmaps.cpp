/*
 * Loads each grid picture from the program folder into an array indexed by GridPicture and masks
 * out olive. It also reports the picture sizes that the layout needs; these read 0 until Load has
 * found the files.
 */
#include "GridPixmaps.h"

#include "FileIo.h"

#include <QBitmap>
#include <QColor>

namespace zeph {
namespace {

const QColor TransparentOlive(128, 128, 0);

} // namespace

void GridPixmaps::Load(const std::string& folder) {
    for (int i = 0; i < GridPictureCount; ++i) {
        QPixmap& pixmap = m_pixmaps[static_cast<std::size_t>(i)];
        // Cleared first, so a reload drops any picture whose file has gone.
        pixmap = QPixmap();
        const std::string_view name = PictureFileName(static_cast<GridPicture>(i));
        if (name.empty()) {
            continue;
        }
        const QString path = QString::fromStdString(folder) +
                             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        // A load that fails is reset to an empty pixmap, so its width and height read 0.
        if (!FileExists(path.toStdString()) || !pixmap.load(path)) {
            pixmap = QPixmap();
            continue;
        }
        pixmap.setMask(pixmap.createMaskFromColor(TransparentOlive, Qt::MaskInColor));
    }
}

const QPixmap& GridPixmaps::Pixmap(GridPicture picture) const {
    const auto index = static_cast<std::size_t>(picture);
    // A value out of range falls back to the None slot, which always stays empty.
    return index < m_pixmaps.size() ? m_pixmaps[index] : m_pixmaps[0];
}

PictureSizes GridPixmaps::Sizes() const {
    PictureSizes sizes;
    // The flag width comes from the ΑΓ picture and both kind sizes from the third kind picture; a
    // missing file gives 0.
    sizes.flagWidth = Pixmap(GridPicture::Ag).width();
    sizes.kindWidth = Pixmap(GridPicture::Kind3).width();
    sizes.kindHeight = Pixmap(GridPicture::Kind3).height();
    sizes.tableBWidth = Pixmap(GridPicture::TableB).width();
    return sizes;
}

} // namespace zeph
