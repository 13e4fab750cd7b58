#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// A small picture drawn in code and written as an uncompressed 24-bit Windows bitmap. The
// pictures of the program folder use olive, RGB (128, 128, 0), as their transparent colour.
class BmpImage {
  public:
    struct Colour {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        bool operator==(const Colour&) const = default;
    };
    static constexpr Colour Transparent{128, 128, 0};

    BmpImage(int width, int height, Colour background = Transparent);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // (0, 0) is the top left pixel; points outside the picture are ignored.
    Colour pixel(int x, int y) const;
    void set(int x, int y, Colour colour);
    void fill(int x, int y, int width, int height, Colour colour);
    void frame(int x, int y, int width, int height, Colour colour);
    void disc(double cx, double cy, double radius, Colour colour);
    // A line `thickness` pixels wide from (x0, y0) to (x1, y1).
    void line(double x0, double y0, double x1, double y1, double thickness, Colour colour);
    // UTF-8 text in a 3 × 5 pixel font, each font pixel `scale` pixels square; knows the
    // digits, the Latin and Greek capitals, '-', '/', '+', ':' and ' ' (other characters leave
    // a gap).
    void text(int x, int y, std::string_view utf8, int scale, Colour colour);
    // Width in pixels of `text` at `scale`.
    static int TextWidth(std::string_view utf8, int scale);

    // The file: BITMAPFILEHEADER, BITMAPINFOHEADER, bottom-up BGR rows padded to 4 bytes.
    std::string bytes() const;

  private:
    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

} // namespace zeph
