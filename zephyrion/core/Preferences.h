#pragma once

#include "LoadReport.h"
#include "ShortString.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zeph {

// The display preferences zephyrion.prf: one 13160-byte record, written by the preferences
// editor and only read by the program. The object is that record byte for byte:
//
//      0  colour[0..100], i32 each, Windows RGB 0x00BBGGRR (cell background by grid column)
//    404  font name[0..100], string[100] each (101 bytes)
//  10605  3 unused
//  10608  font colour[0..100], i32 each
//  11012  font size[0..99], i32 each (points)
//  11412  HistoryGames, i32
//  11416  font style[0..100], one byte each: bold 1, italic 2, underline 4, strike-out 8
//  11517  107 unused
//  11624  OddsTolerance, f64
//  11632  1528 unused
//
// Indices 0..57 are the coupon grid columns; the named indices below are the marking styles and
// the grid background. Bytes that the program does not read are kept as the file had them.
class Preferences {
  public:
    static constexpr std::size_t RecordSize = 13160;
    static constexpr const char* FileName = "zephyrion.prf";
    static constexpr int Entries = 101;   // colours, font names, font colours, font styles
    static constexpr int FontSizes = 100; // font sizes 0..99
    // A larger size (or a negative one) read from a file becomes 0, the grid's own size: a
    // font of 2^31 - 1 points would leave the grid blank.
    static constexpr std::int32_t MaxFontSize = 72;

    static constexpr int MarkedOutcome = 59;  // an outcome marked for the system
    static constexpr int CurrentContra = 60;  // an outcome of the current contra
    static constexpr int WinningOutcome = 61; // an outcome of the winning column
    static constexpr int GridBackground = 73; // background of the whole coupon grid

    static constexpr std::uint8_t Bold = 1;
    static constexpr std::uint8_t Italic = 2;
    static constexpr std::uint8_t Underline = 4;
    static constexpr std::uint8_t StrikeOut = 8;

    // A Windows RGB colour value.
    static constexpr std::int32_t Rgb(int red, int green, int blue) {
        return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
    }

    // Reads the file. Every field is zero first and stays so when the file is missing (with
    // the message the player knows), shorter than a record (refused with a message) or
    // unreadable; a longer file gives its first record.
    LoadReport Load(const std::string& path);
    // The same from bytes in memory.
    LoadReport LoadBytes(std::span<const std::uint8_t> bytes);
    // Every field zero.
    void clear();

    // Out-of-range indices give 0 or an empty name.
    std::int32_t Colour(int index) const;
    std::string FontName(int index) const; // UTF-8
    std::int32_t FontColour(int index) const;
    std::int32_t FontSize(int index) const; // 0..99
    std::uint8_t FontStyle(int index) const;
    bool IsBold(int index) const { return (FontStyle(index) & Bold) != 0; }
    bool IsItalic(int index) const { return (FontStyle(index) & Italic) != 0; }
    bool IsUnderline(int index) const { return (FontStyle(index) & Underline) != 0; }
    bool IsStrikeOut(int index) const { return (FontStyle(index) & StrikeOut) != 0; }
    std::int32_t HistoryGames() const { return m_historyGames; }
    double OddsTolerance() const { return m_oddsTolerance; }

    // Setters for building a record; out-of-range indices are ignored. `SetFontName` stores
    // the name in code page 1253, cut to 100 characters, and returns false when it had to cut
    // it or a character had no code page 1253 byte.
    void SetColour(int index, std::int32_t colour);
    bool SetFontName(int index, std::string_view utf8);
    void SetFontColour(int index, std::int32_t colour);
    void SetFontSize(int index, std::int32_t points);
    void SetFontStyle(int index, std::uint8_t style);
    void SetHistoryGames(std::int32_t games) { m_historyGames = games; }
    void SetOddsTolerance(double tolerance) { m_oddsTolerance = tolerance; }

    // The record as the file holds it.
    std::span<const std::uint8_t, RecordSize> bytes() const;

  private:
    // Puts 0 in place of every size outside 0..MaxFontSize; the player's message, or "".
    std::string DropUnusableFontSizes(const std::string& what);
    static constexpr bool IsEntry(int index) { return index >= 0 && index < Entries; }
    static constexpr bool CheckLayout();

    std::int32_t m_colours[Entries] = {};
    ShortString<100> m_fontNames[Entries] = {};
    [[maybe_unused]] std::uint8_t m_unused10605[3] = {};
    std::int32_t m_fontColours[Entries] = {};
    std::int32_t m_fontSizes[FontSizes] = {};
    std::int32_t m_historyGames = 0;
    std::uint8_t m_fontStyles[Entries] = {};
    [[maybe_unused]] std::uint8_t m_unused11517[107] = {};
    double m_oddsTolerance = 0.0;
    [[maybe_unused]] std::uint8_t m_unused11632[1528] = {};
};

constexpr bool Preferences::CheckLayout() {
    static_assert(offsetof(Preferences, m_colours) == 0);
    static_assert(offsetof(Preferences, m_fontNames) == 404);
    static_assert(sizeof(ShortString<100>) == 101);
    static_assert(offsetof(Preferences, m_unused10605) == 10605);
    static_assert(offsetof(Preferences, m_fontColours) == 10608);
    static_assert(offsetof(Preferences, m_fontSizes) == 11012);
    static_assert(offsetof(Preferences, m_historyGames) == 11412);
    static_assert(offsetof(Preferences, m_fontStyles) == 11416);
    static_assert(offsetof(Preferences, m_unused11517) == 11517);
    static_assert(offsetof(Preferences, m_oddsTolerance) == 11624);
    static_assert(offsetof(Preferences, m_unused11632) == 11632);
    static_assert(sizeof(Preferences) == RecordSize);
    return true;
}

} // namespace zeph
