#pragma once

#include <array>

namespace zeph {

// The sizes of the pictures that the grid's layout follows; 0 for a picture that is missing.
struct PictureSizes {
    int flagWidth = 0;   // ΑΓ.bmp: column 1 is three flags wide
    int kindWidth = 0;   // 3gr_s.bmp: column 4
    int kindHeight = 0;  // 3gr_s.bmp: the default row height
    int tableBWidth = 0; // pinb.bmp: column 10
};

// Column widths and row heights of the coupon grid, in pixels. A column of width 0 is hidden.
class GridLayout {
  public:
    static constexpr int Columns = 58;
    static constexpr int DefaultColumnWidth = 32;
    static constexpr int FieldWidth = 40;            // columns 11..17 when shown
    static constexpr int SignWidthInCoupon = 25;     // column 15 in coupon mode
    static constexpr int HeaderHeight = 25;          // after the start layout
    static constexpr int StartRowHeight = 24;        // before any picture is known
    static constexpr int FirstStartColumnWidth = 64; // column 0 at start

    // Every column 32 wide except the field columns 9..17, which start hidden.
    GridLayout();

    int ColumnWidth(int col) const;
    // Also what the view reports when the player drags a column border. Negative widths are
    // taken as 0; columns outside 0..57 are ignored.
    void SetColumnWidth(int col, int width);
    int DefaultRowHeight() const { return m_rowHeight; }
    int HeaderRowHeight() const { return m_headerHeight; }

    const PictureSizes& Pictures() const { return m_pictures; }
    void SetPictureSizes(const PictureSizes& sizes) { m_pictures = sizes; }

    // The widths that the main window sets when it is created, from the picture sizes.
    void ApplyStartLayout();
    // "Κανονική Μορφή".
    void ApplyNormalLayout();
    // Columns 9..17 back to 0; every refill starts with this.
    void HideFieldColumns();

  private:
    int PictureRowHeight() const;

    std::array<int, Columns> m_widths{};
    int m_rowHeight = StartRowHeight;
    int m_headerHeight = StartRowHeight;
    PictureSizes m_pictures;
};

} // namespace zeph
