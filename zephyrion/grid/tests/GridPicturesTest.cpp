/*
 * Checks how CellPictureOf turns a cell's column and text into a picture, which PictureFileName
 * turns into a bitmap name. Championship pictures sit 30 pixels into the cell; pictures in the
 * other columns start at 0.
 */
#include "GridPictures.h"

#include "GridColumns.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(GridPicturesTest, CellTextsChooseTheirPictures) {
    const struct {
        int col;
        const char* text;
        const char* file;
    } cases[] = {
        {GridColumns::Championship, "ΦΙΛ", "ΦΙ.bmp"}, // "ΦΙ" comes before "ΔΦ"
        {GridColumns::Championship, "ΔΦ", "ΦΙΛ.bmp"},
        {GridColumns::Championship, " ΑΓΓ ", "ΑΓ.bmp"},
        {GridColumns::Championship, "ΑΛΚ", "ΑΓ.bmp"},
        {GridColumns::Championship, "ΣΛΚ", "ΣΚ.bmp"},
        {GridColumns::Championship, "ΠΠΚ", "UEF.bmp"},
        {GridColumns::Championship, "EUR2", "EUR.bmp"},
        {GridColumns::Championship, "CHL", "chl.bmp"},
        {GridColumns::Championship, "EU", ""},
        {GridColumns::Championship, "Α", ""},
        {GridColumns::Championship, "ΚΥΠ", ""},
        {GridColumns::Kind, "3", "3gr_s.bmp"},
        {GridColumns::Kind, "4", ""},
        {GridColumns::Unused, "2", "pinb.bmp"},
        {GridColumns::OddsTable, "1", "pina.bmp"},
        {GridColumns::Home, "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.col));
        const CellPicture picture = CellPictureOf(c.col, c.text);
        EXPECT_EQ(PictureFileName(picture.picture), c.file);
        // The offset is checked only when a picture was chosen; no picture means an empty file
        // name.
        if (picture.picture != GridPicture::None) {
            EXPECT_EQ(picture.xOffset, c.col == GridColumns::Championship ? 30 : 0);
        }
    }
}

} // namespace
} // namespace zeph
