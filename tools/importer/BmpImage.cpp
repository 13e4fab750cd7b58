/*
 * BmpImage keeps a width × height grid of colours in row-major order, top row first. Every drawing
 * call writes through set, which drops pixels outside the grid, so shapes may run past the edges.
 * disc and line test each pixel's centre against the shape, scanning the whole image. text decodes
 * UTF-8 to code points and draws them with a built-in 3 × 5 font scaled to whole pixels, and
 * TextWidth measures the same layout. bytes() writes the grid as an uncompressed 24-bit BMP file.
 */
#include "BmpImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zeph {
namespace {

// 3 × 5 glyphs, one row per 3 bits (bit 2 is the left column).
struct Glyph {
    // The code point this glyph draws.
    char32_t c;
    // Five rows, top to bottom, each holding three bits.
    std::array<std::uint8_t, 5> rows;
};

// A character missing from this table and from SameShape draws nothing but still advances the text
// position.
constexpr Glyph Font[] = {
    {'0', {7, 5, 5, 5, 7}},
    {'1', {2, 6, 2, 2, 7}},
    {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}},
    {'5', {7, 4, 7, 1, 7}},
    {'6', {7, 4, 7, 5, 7}},
    {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}},
    {'9', {7, 5, 7, 1, 7}},
    {'A', {2, 5, 7, 5, 5}},
    {'B', {6, 5, 6, 5, 6}},
    {'C', {7, 4, 4, 4, 7}},
    {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}},
    {'G', {7, 4, 5, 5, 7}},
    {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 7}},
    {'K', {5, 5, 6, 5, 5}},
    {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}},
    {'P', {7, 5, 7, 4, 4}},
    {'Q', {7, 5, 5, 7, 1}},
    {'R', {6, 5, 6, 5, 5}},
    {'S', {7, 4, 7, 1, 7}},
    {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}},
    {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}},
    {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}},
    {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}},
    {'/', {1, 1, 2, 4, 4}},
    {'+', {0, 2, 7, 2, 0}},
    {':', {0, 2, 0, 2, 0}},
    {' ', {0, 0, 0, 0, 0}},
    // The Greek capitals that Latin ones do not already draw.
    {U'Γ', {7, 4, 4, 4, 4}},
    {U'Δ', {2, 5, 5, 5, 7}},
    {U'Θ', {2, 5, 7, 5, 2}},
    {U'Λ', {2, 5, 5, 5, 5}},
    {U'Ξ', {7, 0, 7, 0, 7}},
    {U'Π', {7, 5, 5, 5, 5}},
    {U'Σ', {7, 4, 2, 4, 7}},
    {U'Φ', {2, 7, 5, 7, 2}},
    {U'Ψ', {5, 5, 7, 2, 2}},
    {U'Ω', {2, 5, 5, 2, 7}},
};

// Greek capitals drawn as the Latin capital of the same shape.
constexpr std::pair<char32_t, char> SameShape[] = {
    {U'Α', 'A'}, {U'Β', 'B'}, {U'Ε', 'E'}, {U'Ζ', 'Z'}, {U'Η', 'H'}, {U'Ι', 'I'}, {U'Κ', 'K'},
    {U'Μ', 'M'}, {U'Ν', 'N'}, {U'Ο', 'O'}, {U'Ρ', 'P'}, {U'Τ', 'T'}, {U'Υ', 'Y'}, {U'Χ', 'X'},
};

// The code points of a UTF-8 text; an invalid byte counts as one unknown character.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte sets the length: below 0x80 gives 1, 110xxxxx gives 2, 1110xxxx gives 3,
        // and anything else, stray continuation bytes included, gives 4. For example, 0xCE gives
        // 2.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        // The mask keeps the lead byte's payload bits (0x1F, 0x0F or 0x07). For example, CE 93
        // gives (0x0E << 6) | 0x13 = 0x393.
        char32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
        // A sequence cut off at the end keeps the bits it has; i then passes the end and the outer
        // loop stops.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += code;
        i += length;
    }
    return out;
}

// A Greek capital is first swapped for its Latin look-alike, then the font is searched in order;
// nullptr means no glyph.
const Glyph* GlyphOf(char32_t c) {
    for (const auto& [greek, latin] : SameShape) {
        if (greek == c) {
            c = static_cast<char32_t>(latin);
        }
    }
    for (const Glyph& glyph : Font) {
        if (glyph.c == c) {
            return &glyph;
        }
    }
    return nullptr;
}

// Writes the low `bytes` bytes least significant first; for example, 54 over 4 bytes gives 36 00
// 00 00.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

// Sizes below 1 are raised to 1, and every pixel starts as the background.
BmpImage::BmpImage(int width, int height, Colour background)
    : m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<std::size_t>(m_width * m_height), background) {}

// Outside the grid this returns a value-initialised Colour.
BmpImage::Colour BmpImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {};
    }
    return m_pixels[static_cast<std::size_t>(y * m_width + x)];
}

void BmpImage::set(int x, int y, Colour colour) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[static_cast<std::size_t>(y * m_width + x)] = colour;
    }
}

// A zero or negative width or height draws nothing.
void BmpImage::fill(int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            set(column, row, colour);
        }
    }
}

// Four one-pixel edges; each corner is drawn twice. A height of 1 puts the top and bottom edges on
// the same row.
void BmpImage::frame(int x, int y, int width, int height, Colour colour) {
    fill(x, y, width, 1, colour);
    fill(x, y + height - 1, width, 1, colour);
    fill(x, y, 1, height, colour);
    fill(x + width - 1, y, 1, height, colour);
}

void BmpImage::disc(double cx, double cy, double radius, Colour colour) {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Pixel centres sit at +0.5, so a disc of radius 1 centred at (2, 2) covers the four
            // pixels around that point.
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius) {
                set(x, y, colour);
            }
        }
    }
}

void BmpImage::line(double x0, double y0, double x1, double y1, double thickness, Colour colour) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const double px = x + 0.5 - x0;
            const double py = y + 0.5 - y0;
            // t is the projection of the pixel centre onto the segment, clamped to [0, 1], so the
            // ends are rounded. A zero-length segment draws a disc of diameter `thickness` at (x0,
            // y0).
            const double t =
                length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            // The squared distance is compared with (thickness / 2)².
            if (ex * ex + ey * ey <= thickness * thickness / 4.0) {
                set(x, y, colour);
            }
        }
    }
}

void BmpImage::text(int x, int y, std::string_view utf8, int scale, Colour colour) {
    for (char32_t c : CodePoints(utf8)) {
        if (const Glyph* glyph = GlyphOf(c)) {
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Bit 2 is the left column, so column c reads bit 2 - c.
                    if ((glyph->rows[static_cast<std::size_t>(row)] >> (2 - column)) & 1) {
                        fill(x + column * scale, y + row * scale, scale, scale, colour);
                    }
                }
            }
        }
        // Each character takes four scaled columns: three for the glyph and one for the gap.
        x += 4 * scale;
    }
}

int BmpImage::TextWidth(std::string_view utf8, int scale) {
    const std::size_t count = CodePoints(utf8).size();
    // The last gap is dropped: "AB" at scale 2 is 2 × 8 - 2 = 14 pixels. Code points without a
    // glyph still count.
    return count == 0 ? 0 : static_cast<int>(count) * 4 * scale - scale;
}

std::string BmpImage::bytes() const {
    // Each row is padded to a multiple of 4 bytes; for example, width 5 gives 15 bytes of colour,
    // which rounds up to 16.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(m_width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(m_height);
    // Pixel data starts after the 14-byte file header and the 40-byte info header, at byte 54.
    const std::uint32_t offset = 14 + 40;
    std::string out;
    out.reserve(offset + imageSize);
    out += "BM";
    PutLE(out, offset + imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    PutLE(out, 40, 4); // BITMAPINFOHEADER
    PutLE(out, static_cast<std::uint32_t>(m_width), 4);
    PutLE(out, static_cast<std::uint32_t>(m_height), 4); // positive: bottom-up rows
    PutLE(out, 1, 2);                                    // planes
    PutLE(out, 24, 2);                                   // bits per pixel
    PutLE(out, 0, 4);                                    // BI_RGB
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4); // 72 dpi
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    // The rows are written last to first to match the positive height, and each pixel is written
    // in blue, green, red order.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const Colour c = m_pixels[static_cast<std::size_t>(y * m_width + x)];
            out += static_cast<char>(c.blue);
            out += static_cast<char>(c.green);
            out += static_cast<char>(c.red);
        }
        // Zero bytes fill each row up to rowSize.
        out.append(rowSize - static_cast<std::uint32_t>(m_width) * 3, '\0');
    }
    return out;
}

} // namespace zeph
