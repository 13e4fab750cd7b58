#include "Cp1253.h"
#include "ShortString.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(Cp1253, GreekRoundTripsThroughItsBytes) {
    const std::string text = "Ολυμπιακός - ΠΑΟΚ ά ΐ ΰ";
    bool lossless = false;
    const std::string bytes = ToCp1253(text, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(bytes.size(), 23u);                          // one byte a character
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xCF); // Ο
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xEB); // λ
    EXPECT_EQ(FromCp1253(bytes), text);
}

TEST(Cp1253, EveryDefinedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = FromCp1253(byte);
        if (utf8 == "\xEF\xBF\xBD") {
            continue; // left undefined by the code page
        }
        EXPECT_EQ(ToCp1253(utf8), byte) << "byte " << b;
    }
}

TEST(Cp1253, UndefinedBytesAndForeignCharactersHaveARule) {
    // 0xAA and 0xFF have no character in 1253.
    EXPECT_EQ(FromCp1253("a\xAA"
                         "b\xFF"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    bool lossless = true;
    EXPECT_EQ(ToCp1253("Ж中é", &lossless), "???");
    EXPECT_FALSE(lossless);
    // Broken UTF-8 (a lone continuation byte and a cut sequence) becomes '?' too.
    EXPECT_EQ(ToCp1253("a\x80z\xCE"), "a?z?");
}

TEST(ShortString, CutsToItsCapacityAndClampsADamagedLength) {
    ShortString<5> field{};
    EXPECT_FALSE(field.set("Λαμία ΦΚ"));
    EXPECT_EQ(field.length, 5);
    EXPECT_EQ(field.text(), "Λαμία");
    EXPECT_TRUE(field.set("2-1"));
    EXPECT_EQ(field.text(), "2-1");

    field.length = 200; // a hostile length byte never reads past the field
    EXPECT_EQ(field.raw().size(), 5u);
}

} // namespace
} // namespace zeph
