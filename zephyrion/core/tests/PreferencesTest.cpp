/*
 * Tests the fixed 13160-byte preferences record and the whole-file `ApodDod` block. The tests read
 * fields at their offsets, rebuild the same bytes through setters, and refuse short, missing or
 * non-regular files. They also check that unusable font sizes fall back to 0. Files go to a
 * per-test temporary directory that is removed afterwards.
 */
#include "Preferences.h"
#include "ApodDod.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace zeph {
namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("zcore-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (m_dir / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path m_dir;
};

// Copies the value's bytes in host byte order, which is how the record is laid out.
template <typename T> void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

// A record written field by field at the offsets the preferences editor uses.
std::vector<std::uint8_t> RawRecord() {
    // Offsets as this record uses them. Colour i is at i × 4, and font name i at 404 + i × 101, as
    // a length byte and up to 100 characters. Font colour i is at 10608 + i × 4 and font size i at
    // 11012 + i × 4. The history count is at 11412, style byte i at 11416 + i, and the odds
    // tolerance is a double at 11624. Everything else stays zero.
    std::vector<std::uint8_t> bytes(13160, 0);
    Put<std::int32_t>(bytes, 0 * 4, 0x00C0C0C0);
    Put<std::int32_t>(bytes, 73 * 4, 0x00112233);
    Put<std::int32_t>(bytes, 100 * 4, 0x00FF0000);
    // font name[2] = "Arial Ωμ": 0xD9 and 0xEC are Ω and μ in code page 1253
    const std::uint8_t name[] = {8, 'A', 'r', 'i', 'a', 'l', ' ', 0xD9, 0xEC};
    // The leading 8 is the name's length, with each Greek letter counted as one byte.
    std::memcpy(bytes.data() + 404 + 2 * 101, name, sizeof(name));
    // font name[100], the last one, a full 100 characters
    bytes[404 + 100 * 101] = 100;
    std::memset(bytes.data() + 404 + 100 * 101 + 1, 'x', 100);
    Put<std::int32_t>(bytes, 10608 + 59 * 4, 0x000000FF);
    Put<std::int32_t>(bytes, 11012 + 0 * 4, 8);
    Put<std::int32_t>(bytes, 11012 + 99 * 4, 14);
    Put<std::int32_t>(bytes, 11412, 25);
    bytes[11416 + 61] = 1 | 4;  // bold, underline
    bytes[11416 + 100] = 2 | 8; // italic, strike-out
    Put<double>(bytes, 11624, 0.15);
    return bytes;
}

TEST_F(PreferencesTest, FieldsAreReadAtTheirOffsets) {
    Preferences prefs;
    const LoadReport report = prefs.Load(WriteFile("zephyrion.prf", RawRecord()));
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_TRUE(report.message.empty());

    EXPECT_EQ(prefs.Colour(0), 0x00C0C0C0);
    EXPECT_EQ(prefs.Colour(Preferences::GridBackground), 0x00112233);
    EXPECT_EQ(prefs.Colour(100), 0x00FF0000);
    EXPECT_EQ(prefs.FontName(2), "Arial Ωμ");
    EXPECT_EQ(prefs.FontName(100), std::string(100, 'x'));
    EXPECT_EQ(prefs.FontName(0), "");
    // Raw 0x000000FF equals `Rgb(255, 0, 0)`, so red sits in the low byte, and `MarkedOutcome` is
    // font index 59.
    EXPECT_EQ(prefs.FontColour(Preferences::MarkedOutcome), Preferences::Rgb(255, 0, 0));
    EXPECT_EQ(prefs.FontSize(0), 8);
    EXPECT_EQ(prefs.FontSize(99), 14);
    EXPECT_EQ(prefs.HistoryGames(), 25);
    EXPECT_EQ(prefs.FontStyle(Preferences::WinningOutcome), 5);
    EXPECT_TRUE(prefs.IsBold(61));
    EXPECT_FALSE(prefs.IsItalic(61));
    EXPECT_TRUE(prefs.IsUnderline(61));
    EXPECT_TRUE(prefs.IsItalic(100));
    EXPECT_TRUE(prefs.IsStrikeOut(100));
    EXPECT_DOUBLE_EQ(prefs.OddsTolerance(), 0.15);

    // Indices past each table read nothing, not the next field.
    EXPECT_EQ(prefs.Colour(101), 0);
    EXPECT_EQ(prefs.Colour(-1), 0);
    EXPECT_EQ(prefs.FontName(101), "");
    EXPECT_EQ(prefs.FontSize(100), 0); // would be HistoryGames
    EXPECT_EQ(prefs.FontColour(101), 0);
    EXPECT_EQ(prefs.FontStyle(101), 0);
}

TEST_F(PreferencesTest, SettersBuildTheSameRecord) {
    Preferences prefs;
    prefs.SetColour(0, 0x00C0C0C0);
    prefs.SetColour(Preferences::GridBackground, 0x00112233);
    // `Rgb(0, 0, 255)` must give the raw 0x00FF0000 stored for colour 100, with blue in the third
    // byte.
    prefs.SetColour(100, Preferences::Rgb(0, 0, 255));
    EXPECT_TRUE(prefs.SetFontName(2, "Arial Ωμ"));
    EXPECT_TRUE(prefs.SetFontName(100, std::string(100, 'x')));
    // A 101-character name is stored cut to 100 and reported false. The next call empties that
    // name again, so the record still matches.
    EXPECT_FALSE(prefs.SetFontName(3, std::string(101, 'y'))); // cut to 100
    prefs.SetFontName(3, "");
    prefs.SetFontColour(59, 0x000000FF);
    prefs.SetFontSize(0, 8);
    prefs.SetFontSize(99, 14);
    prefs.SetFontSize(100, 99); // outside: ignored
    prefs.SetHistoryGames(25);
    prefs.SetFontStyle(61, Preferences::Bold | Preferences::Underline);
    prefs.SetFontStyle(100, Preferences::Italic | Preferences::StrikeOut);
    prefs.SetOddsTolerance(0.15);

    const auto raw = RawRecord();
    const auto built = prefs.bytes();
    ASSERT_EQ(built.size(), raw.size());
    // Equality over the whole record also shows that the setters leave every gap and unused field
    // zero.
    EXPECT_TRUE(std::equal(built.begin(), built.end(), raw.begin()));

    Preferences reread;
    // Rereading the built bytes brings the Greek name back through its one-byte encoding.
    EXPECT_TRUE(reread.LoadBytes(built).ok);
    EXPECT_EQ(reread.FontName(2), "Arial Ωμ");
}

TEST_F(PreferencesTest, MissingOrShortFileLeavesEverythingZero) {
    Preferences prefs;
    ASSERT_TRUE(prefs.Load(WriteFile("zephyrion.prf", RawRecord())).ok);

    // A failed load leaves nothing of the previous successful one behind.
    const LoadReport missing = prefs.Load((m_dir / "absent.prf").string());
    EXPECT_FALSE(missing.found);
    // The message names zephyrion.prf, not the path that was asked for.
    EXPECT_EQ(missing.message, "Δεν μπορώ να βρώ το αρχείοzephyrion.prf");
    EXPECT_EQ(prefs.Colour(73), 0);
    EXPECT_EQ(prefs.FontName(2), "");

    auto shortRecord = RawRecord();
    // One byte short of the full record is refused, and the message is expected to name the
    // required size.
    shortRecord.resize(13159);
    const LoadReport refused = prefs.Load(WriteFile("short.prf", shortRecord));
    EXPECT_TRUE(refused.found);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("13160"), std::string::npos) << refused.message;
    EXPECT_EQ(prefs.Colour(73), 0);
    EXPECT_EQ(prefs.FontSize(0), 0);
    EXPECT_EQ(prefs.HistoryGames(), 0);
    EXPECT_FALSE(prefs.LoadBytes(shortRecord).ok);
    EXPECT_EQ(prefs.Colour(73), 0);
}

TEST_F(PreferencesTest, ApodDodIsReadWholeOrNotAtAll) {
    ApodDod apod;
    const LoadReport missing = apod.Load((m_dir / "apod.dod").string());
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.message, "Λείπει το αρχείο Apod.dod που πρέπει να Υπάρχει για να Βάζω Τις "
                               "Διπλές Ευκαιρίες.");
    EXPECT_FALSE(apod.Loaded());

    std::vector<std::uint8_t> block(14496);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // A pattern that depends on position, so a shifted or partial copy would not compare
        // equal. Byte 0 is 1, which the refused load must reset to 0.
        block[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    const LoadReport whole = apod.Load(WriteFile("apod.dod", block));
    EXPECT_TRUE(whole.ok);
    EXPECT_TRUE(apod.Loaded());
    EXPECT_TRUE(std::equal(block.begin(), block.end(), apod.bytes().begin()));

    // A block one byte short unloads the earlier one instead of keeping it.
    block.pop_back();
    const LoadReport refused = apod.Load(WriteFile("apod.dod", block));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.message.empty());
    EXPECT_FALSE(apod.Loaded());
    EXPECT_EQ(apod.bytes()[0], 0);
}

// A size no font can have (here 2^31 - 1 points, which left the grid blank) falls back to the
// grid's own size with a message; sizes in range stay.
TEST_F(PreferencesTest, UnusableFontSizesFallBackWithAMessage) {
    auto bytes = RawRecord();
    // Sizes 3 and 4 are unusable and size 5 is not. The message counts the two that fell back, and
    // both the file loader and the byte loader must do so.
    Put<std::int32_t>(bytes, 11012 + 3 * 4, 0x7FFFFFFF);
    Put<std::int32_t>(bytes, 11012 + 4 * 4, -12);
    Put<std::int32_t>(bytes, 11012 + 5 * 4, 72);
    Preferences prefs;
    for (const LoadReport& report :
         {prefs.Load(WriteFile("zephyrion.prf", bytes)), prefs.LoadBytes(bytes)}) {
        EXPECT_TRUE(report.ok);
        EXPECT_NE(report.message.find("2 μεγέθη γραμματοσειράς"), std::string::npos)
            << report.message;
        EXPECT_EQ(prefs.FontSize(3), 0);
        EXPECT_EQ(prefs.FontSize(4), 0);
        EXPECT_EQ(prefs.FontSize(5), 72);
    }
    // A record with only usable sizes gives no message at all.
    EXPECT_EQ(prefs.LoadBytes(RawRecord()).message, "");
}

TEST_F(PreferencesTest, AFifoIsRefusedWithoutWaiting) {
    const std::string path = (m_dir / "zephyrion.prf").string();
    // A named pipe stands in place of the file. `Load` is expected to report it as found but not a
    // regular file, and to return without waiting.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    Preferences prefs;
    const LoadReport report = prefs.Load(path); // would block for ever on a blocking open
    EXPECT_TRUE(report.found);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.message.find("δεν είναι κανονικό αρχείο"), std::string::npos);
}

} // namespace
} // namespace zeph
