#pragma once

#include <QPixmap>

#include <array>
#include <string>

namespace zeph::marovia {

// The 18 flag pictures of the header, loaded once from the program folder; olive, RGB (128,
// 128, 0), is made transparent. A missing or unreadable file leaves its picture empty. Needs
// a running QGuiApplication.
class FlagPictures {
  public:
    // `folder` ends with its separator (the program folder).
    void LoadFlagBitmaps(const std::string& folder);

    // The picture of a flag prefix index (FlagPrefixes), empty for a missing one.
    const QPixmap& Picture(int index) const;

  private:
    std::array<QPixmap, 18> m_pictures;
};

} // namespace zeph::marovia
