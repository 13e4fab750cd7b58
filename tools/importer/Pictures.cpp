/*
 * Draws every picture of a program folder in code with BmpImage and returns each one as (relative
 * file name, encoded bytes). Flag wraps a drawing function: it makes a FlagWidth×FlagHeight image
 * and draws a one-pixel Frame border, and the function then paints the inner area X0, Y0, W, H.
 * Horizontal, Vertical and NordicCross are layouts shared by those drawing functions, while Kind,
 * Table, Cup and Banner build the other pictures. All runs everything in a fixed order: flags,
 * kind badges, table badges, the cup, then the banners.
 */
#include "Pictures.h"

#include "BmpImage.h"

#include <cmath>
#include <functional>

namespace zeph {
namespace {

using Colour = BmpImage::Colour;

constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};
constexpr Colour Frame{64, 64, 64};
constexpr Colour Red{206, 17, 38};
constexpr Colour Blue{0, 56, 168};
constexpr Colour Navy{0, 36, 125};
constexpr Colour Green{0, 146, 70};
constexpr Colour Yellow{252, 209, 22};
constexpr Colour Gold{255, 206, 0};
constexpr Colour SkyBlue{116, 172, 223};
constexpr Colour GreekBlue{13, 94, 175};

// The flag area inside the frame.
constexpr int X0 = 2;
constexpr int Y0 = 2;
// With 24×16 flags the inner area is 20×12 pixels, which leaves a one-pixel margin and a one-pixel
// border on each side.
constexpr int W = Pictures::FlagWidth - 4;
constexpr int H = Pictures::FlagHeight - 4;

void Horizontal(BmpImage& img, std::initializer_list<Colour> bands) {
    const int n = static_cast<int>(bands.size());
    int i = 0;
    for (Colour c : bands) {
        // Edges come from H * i / n in integer arithmetic, so bands meet without gaps and the last
        // one ends exactly at Y0 + H; four bands over 12 rows get edges 0, 3, 6, 9, 12.
        const int top = Y0 + H * i / n;
        const int bottom = Y0 + H * (i + 1) / n;
        img.fill(X0, top, W, bottom - top, c);
        ++i;
    }
}

void Vertical(BmpImage& img, std::initializer_list<Colour> bands) {
    const int n = static_cast<int>(bands.size());
    int i = 0;
    for (Colour c : bands) {
        // The same rounding across the width: three bands over 20 columns get edges 0, 6, 13, 20,
        // so their widths are 6, 7, 7.
        const int left = X0 + W * i / n;
        const int right = X0 + W * (i + 1) / n;
        img.fill(left, Y0, right - left, H, c);
        ++i;
    }
}

// A cross set towards the hoist, as on the Nordic flags.
void NordicCross(BmpImage& img, Colour field, Colour cross, int thickness) {
    img.fill(X0, Y0, W, H, field);
    // The upright is centred on column X0 + 6 whatever the thickness: thickness 2 covers columns
    // X0+5..X0+6 and thickness 4 covers X0+4..X0+7; the bar is centred on H / 2 in the same way.
    const int x = X0 + 6 - thickness / 2;
    const int y = Y0 + H / 2 - thickness / 2;
    img.fill(x, Y0, thickness, H, cross);
    img.fill(X0, y, W, thickness, cross);
}

BmpImage Flag(const std::function<void(BmpImage&)>& draw) {
    BmpImage img(Pictures::FlagWidth, Pictures::FlagHeight);
    // The border rectangle starts one pixel outside the drawing area, so the draw functions paint
    // only inside it.
    img.frame(X0 - 1, Y0 - 1, W + 2, H + 2, Frame);
    draw(img);
    return img;
}

void Greece(BmpImage& img) {
    for (int y = 0; y < H; ++y) {
        // Nine stripes are mapped onto the H rows by y * 9 / H; with H = 12, rows 0–1 get stripe
        // 0, row 2 gets stripe 1 and row 11 gets stripe 8, and even stripes are blue.
        img.fill(X0, Y0 + y, W, 1, (y * 9 / H) % 2 == 0 ? GreekBlue : White);
    }
    // With H = 12 this is 60 / 9 + 1 = 7 rows, so the canton covers rows 0–6, which are stripes 0
    // to 4.
    const int cantonHeight = H * 5 / 9 + 1;
    img.fill(X0, Y0, 8, cantonHeight, GreekBlue);
    img.fill(X0 + 3, Y0, 2, cantonHeight, White);
    // Y0 + cantonHeight / 2 - 1 puts the 2-row white bar on rows 2–3 of the canton.
    img.fill(X0, Y0 + cantonHeight / 2 - 1, 8, 2, White);
}

void England(BmpImage& img) {
    img.fill(X0, Y0, W, H, White);
    // A 4-pixel cross centred on the area: columns X0+8..X0+11 and rows Y0+4..Y0+7.
    img.fill(X0 + W / 2 - 2, Y0, 4, H, Red);
    img.fill(X0, Y0 + H / 2 - 2, W, 4, Red);
}

void Scotland(BmpImage& img) {
    img.fill(X0, Y0, W, H, Blue);
    img.line(X0, Y0, X0 + W, Y0 + H, 2.5, White);
    img.line(X0, Y0 + H, X0 + W, Y0, 2.5, White);
}

void Turkey(BmpImage& img) {
    img.fill(X0, Y0, W, H, Red);
    // The crescent is a white disc partly covered by a red disc shifted 1.2 pixels toward the fly,
    // so the red disc must come after the white one.
    img.disc(X0 + 7.5, Y0 + H / 2.0, 4.0, White);
    img.disc(X0 + 8.7, Y0 + H / 2.0, 3.2, Red);
    img.disc(X0 + 13.0, Y0 + H / 2.0, 1.5, White);
}

void Brazil(BmpImage& img) {
    img.fill(X0, Y0, W, H, Green);
    for (int y = 0; y < H; ++y) {
        // Each row's half-width shrinks linearly from 8.5 pixels at the vertical centre to 0 at
        // the edges, measured at the row's middle y + 0.5; row 5 gets half = 8.5 * (1 - 0.5/6) ≈
        // 7.79, so lround gives 16 yellow pixels from column X0 + 2, and row 0 gets only 1.
        const double half = (W / 2.0 - 1.5) * (1.0 - std::abs(y + 0.5 - H / 2.0) / (H / 2.0));
        img.fill(static_cast<int>(std::lround(X0 + W / 2.0 - half)), Y0 + y,
                 static_cast<int>(std::lround(2 * half)), 1, Yellow);
    }
    img.disc(X0 + W / 2.0, Y0 + H / 2.0, 3.0, Navy);
}

void Argentina(BmpImage& img) {
    Horizontal(img, {SkyBlue, White, SkyBlue});
    img.disc(X0 + W / 2.0, Y0 + H / 2.0, 1.6, Gold);
}

void Portugal(BmpImage& img) {
    img.fill(X0, Y0, W * 2 / 5, H, Green);
    img.fill(X0 + W * 2 / 5, Y0, W - W * 2 / 5, H, Red);
    img.disc(X0 + W * 2 / 5.0, Y0 + H / 2.0, 3.0, Yellow);
}

void Norway(BmpImage& img) {
    NordicCross(img, Red, White, 4);
    img.fill(X0 + 5, Y0, 2, H, Navy);
    img.fill(X0, Y0 + H / 2 - 1, W, 2, Navy);
}

void Europe(BmpImage& img) {
    img.fill(X0, Y0, W, H, Navy);
    for (int k = 0; k < 12; ++k) {
        // Twelve points 30 degrees apart on a circle of radius 4; the -0.5 puts the centre between
        // pixels 11 and 12, the middle of the even-sized area.
        const double angle = k * 3.14159265358979 / 6.0;
        img.set(static_cast<int>(std::lround(X0 + W / 2.0 - 0.5 + 4.0 * std::cos(angle))),
                static_cast<int>(std::lround(Y0 + H / 2.0 - 0.5 + 4.0 * std::sin(angle))), Gold);
    }
}

void Labelled(BmpImage& img, Colour field, const char* label, Colour ink) {
    img.fill(X0, Y0, W, H, field);
    // Horizontal centring uses the text width at scale 1, and the vertical offset treats the text
    // as 5 pixels tall.
    const int width = BmpImage::TextWidth(label, 1);
    img.text(X0 + (W - width) / 2, Y0 + (H - 5) / 2, label, 1, ink);
}

void Friendly(BmpImage& img) {
    img.fill(X0, Y0, W, H, Green);
    img.fill(X0 + W / 2, Y0, 1, H, White);
    // A white disc with a green disc of radius 2 over it leaves a ring about one pixel wide around
    // the centre line.
    img.disc(X0 + W / 2.0 + 0.5, Y0 + H / 2.0, 3.0, White);
    img.disc(X0 + W / 2.0 + 0.5, Y0 + H / 2.0, 2.0, Green);
}

void ChampionsCup(BmpImage& img) {
    img.fill(X0, Y0, W, H, Navy);
    img.disc(X0 + W / 2.0, Y0 + H / 2.0, 4.5, White);
    img.disc(X0 + W / 2.0, Y0 + H / 2.0, 1.5, Navy);
}

// A round badge with a digit: the kind of a match.
BmpImage Kind(char digit, Colour colour) {
    const int size = Pictures::KindSize;
    BmpImage img(size, size);
    // A Frame-coloured disc of radius 9.5 under a radius 8.5 disc leaves a one-pixel outline.
    img.disc(size / 2.0, size / 2.0, size / 2.0 - 0.5, Frame);
    img.disc(size / 2.0, size / 2.0, size / 2.0 - 1.5, colour);
    const std::string text(1, digit);
    // The vertical offset treats scale-2 text as 10 pixels tall: (20 - 10) / 2 = 5.
    img.text((size - BmpImage::TextWidth(text, 2)) / 2, (size - 10) / 2, text, 2, White);
    return img;
}

// A square badge with a letter: the odds table of a match.
BmpImage Table(const char* letter, Colour colour) {
    const int size = Pictures::KindSize;
    BmpImage img(size, size);
    // The Frame square from 1 to size-2 with the colour from 2 inward gives a one-pixel outline
    // inside an untouched one-pixel margin.
    img.fill(1, 1, size - 2, size - 2, Frame);
    img.fill(2, 2, size - 4, size - 4, colour);
    img.text((size - BmpImage::TextWidth(letter, 2)) / 2, (size - 10) / 2, letter, 2, White);
    return img;
}

BmpImage Cup() {
    BmpImage img(32, 32);
    img.disc(16, 11, 9, Gold);
    // The bowl is a gold disc whose top rows are painted Transparent; a narrower gold block then
    // refills the rim, and the stem, foot and a Frame plinth follow.
    img.fill(6, 2, 21, 6, BmpImage::Transparent);
    img.fill(7, 3, 19, 9, Gold);
    img.fill(14, 18, 5, 6, Gold);
    img.fill(9, 24, 15, 3, Gold);
    img.fill(7, 27, 19, 3, Frame);
    img.text(15, 7, "1", 1, White);
    return img;
}

// A banner of the odds-table windows: a shaded strip with a Greek title.
BmpImage Banner(int width, int height, Colour from, Colour to, const char* title) {
    BmpImage img(width, height, from);
    for (int y = 0; y < height; ++y) {
        // t runs from 0 on the top row to 1 on the bottom row; a one-row banner keeps t at 0 so
        // there is no division by zero.
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        const auto mix = [&](std::uint8_t a, std::uint8_t b) {
            // The uint8 channels promote to int, so b - a may be negative when the shade darkens;
            // from darkGreen to lightGreen over 36 rows, row 17 gets green 90 + 70 * 17/35 ≈ 124.
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        img.fill(0, y, width, 1,
                 Colour{mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)});
    }
    // Banners 36 pixels tall get scale 3 and those 24 tall get scale 2; the title is treated as 5
    // * scale pixels tall, so on a 36-pixel banner it starts (36 - 15) / 2 = 10 rows from the top.
    const int scale = height >= 30 ? 3 : 2;
    img.text((width - BmpImage::TextWidth(title, scale)) / 2, (height - 5 * scale) / 2, title,
             scale, White);
    return img;
}

} // namespace

std::vector<std::pair<std::string, std::string>> Pictures::All() {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](std::string name, const BmpImage& img) {
        // Each picture is encoded to its file bytes as it is added, so out keeps the order of the
        // add calls.
        out.emplace_back(std::move(name), img.bytes());
    };
    const struct {
        const char* name;
        std::function<void(BmpImage&)> draw;
    } flags[] = {
        {"ΑΓ", England},
        {"ΑΡ", Argentina},
        {"ΑΥ",
         [](BmpImage& i) {
             Horizontal(i, {Red, White, Red});
         }},
        {"ΒΕ",
         [](BmpImage& i) {
             Vertical(i, {Black, Yellow, Red});
         }},
        {"ΒΡ", Brazil},
        {"ΓΑ",
         [](BmpImage& i) {
             Vertical(i, {Blue, White, Red});
         }},
        {"ΓΕ",
         [](BmpImage& i) {
             Horizontal(i, {Black, Red, Gold});
         }},
        {"ΔΑ", [](BmpImage& i) { NordicCross(i, Red, White, 2); }},
        {"ΕΛ", Greece},
        {"ΙΣ",
         [](BmpImage& i) {
             Horizontal(i, {Red, Yellow, Yellow, Red});
         }},
        {"ΙΤ",
         [](BmpImage& i) {
             Vertical(i, {Green, White, Red});
         }},
        {"ΝΟ", Norway},
        {"ΟΛ",
         [](BmpImage& i) {
             Horizontal(i, {Red, White, Blue});
         }},
        {"ΠΟ", Portugal},
        {"ΣΚ", Scotland},
        {"ΣΟ", [](BmpImage& i) { NordicCross(i, Blue, Yellow, 2); }},
        {"ΤΟ", Turkey},
        {"ΦΙ", [](BmpImage& i) { NordicCross(i, White, Blue, 2); }},
        {"ΦΙΛ", Friendly},
        {"EUR", Europe},
        {"ΤΣΕ", ChampionsCup},
        {"UEF", [](BmpImage& i) { Labelled(i, Blue, "UEF", White); }},
        {"chl", [](BmpImage& i) { Labelled(i, Navy, "CL", White); }},
    };
    for (const auto& flag : flags) {
        // Each flag file is named by its entry's name plus ".bmp", in the order of the table.
        add(std::string(flag.name) + ".bmp", Flag(flag.draw));
    }

    add("1gr_s.bmp", Kind('1', Green));
    add("2gr_s.bmp", Kind('2', Colour{230, 130, 0}));
    add("3gr_s.bmp", Kind('3', Red));
    add("pina.bmp", Table("A", Colour{0, 102, 153}));
    add("pinb.bmp", Table("B", Colour{128, 0, 128}));
    add("win.bmp", Cup());

    // The odds-table windows: two grids of four 44-pixel columns side by side, and an
    // exact-score grid of eleven columns.
    const Colour darkGreen{0, 90, 40}, lightGreen{60, 160, 90};
    const Colour darkBlue{0, 40, 110}, lightBlue{70, 120, 200};
    add("pinakes/imixrona_a_top.bmp", Banner(360, 36, darkGreen, lightGreen, "ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ Α"));
    add("pinakes/imixrona_b_top.bmp", Banner(360, 36, darkBlue, lightBlue, "ΗΜΙΧΡΟΝΑ ΤΕΛΙΚΑ Β"));
    add("pinakes/skora_Top.bmp", Banner(490, 36, darkGreen, lightGreen, "ΑΚΡΙΒΕΣ ΣΚΟΡ Α - 1/2"));
    // The top banners shade from dark at the top to light at the bottom, and the middle banners
    // run the other way.
    add("pinakes/skora_midle.bmp", Banner(490, 24, lightGreen, darkGreen, "ΙΣΟΠΑΛΙΕΣ - X"));
    add("pinakes/skorb_Top.bmp", Banner(490, 36, darkBlue, lightBlue, "ΑΚΡΙΒΕΣ ΣΚΟΡ Β - 1/2"));
    add("pinakes/skorb_midle.bmp", Banner(490, 24, lightBlue, darkBlue, "ΙΣΟΠΑΛΙΕΣ - X"));
    return out;
}

} // namespace zeph
