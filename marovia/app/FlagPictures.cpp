/*
 * Loads one pixmap per flag prefix from the folder plus FlagFileName(i), with olive made
 * transparent, and hands them out by index. Any index outside the table gets the same empty
 * pixmap.
 */
#include "FlagPictures.h"

#include "FileIo.h"

#include "FlagPrefixes.h"

#include <QBitmap>
#include <QColor>

namespace zeph::marovia {

void FlagPictures::LoadFlagBitmaps(const std::string& folder) {
    // Fails at compile time if the picture array and the prefix table differ in size.
    static_assert(std::tuple_size_v<decltype(m_pictures)> == FlagPrefixes.size());
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        QPixmap& picture = m_pictures[i];
        // Cleared first, so that a reload with the file now gone does not keep an earlier picture.
        picture = QPixmap();
        const QString path = QString::fromStdString(folder + FlagFileName(static_cast<int>(i)));
        if (!FileExists(path.toStdString()) || !picture.load(path)) {
            picture = QPixmap();
            continue;
        }
        picture.setMask(picture.createMaskFromColor(QColor(128, 128, 0), Qt::MaskInColor));
    }
}

const QPixmap& FlagPictures::Picture(int index) const {
    // A static empty pixmap, so that a reference can still be returned for a bad index.
    static const QPixmap none;
    if (index < 0 || index >= static_cast<int>(m_pictures.size())) {
        return none;
    }
    return m_pictures[static_cast<std::size_t>(index)];
}

} // namespace zeph::marovia
