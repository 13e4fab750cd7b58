/*
 * Loads the 13160-byte preferences record straight into the object, either from the file or from
 * memory. It first zeroes the object, then refuses a short source and leaves everything zero.
 * After a whole record has arrived, any font size outside 0..72 is replaced by 0, and the player
 * is told. The getters and setters ignore out-of-range indices, and `bytes()` hands the record
 * back as the file holds it.
 */
#include "Preferences.h"

#include "FileIo.h"

#include <cstring>

namespace zeph {
namespace {

std::string ShortFileMessage(const std::string& what, std::size_t size) {
    return "Το αρχείο " + what + " έχει " + std::to_string(size) + " bytes αντί για " +
           std::to_string(Preferences::RecordSize) +
           ". Δεν το διάβασα· τα χρώματα και οι γραμματοσειρές μένουν μηδενικά.";
}

} // namespace

std::string Preferences::DropUnusableFontSizes(const std::string& what) {
    int dropped = 0;
    for (std::int32_t& size : m_fontSizes) {
        // For example, a size of 200 or -3 becomes 0, while 0 itself is kept as it is.
        if (size < 0 || size > MaxFontSize) {
            size = 0;
            ++dropped;
        }
    }
    if (dropped == 0) {
        return {};
    }
    // Returns the player's message for the sizes that were replaced, or an empty string when none
    // were.
    return "Το αρχείο " + what + " έχει " + std::to_string(dropped) +
           " μεγέθη γραμματοσειράς έξω από τα όρια 1 έως " + std::to_string(MaxFontSize) +
           "· στη θέση τους μπαίνει το κανονικό μέγεθος.";
}

LoadReport Preferences::Load(const std::string& path) {
    // Clearing first is what makes a missing file leave every field zero.
    clear();
    LoadReport report;
    // The read is capped at one record, so a longer file gives only its first 13160 bytes.
    const FileRead read = ReadFileInto(path, static_cast<void*>(this), RecordSize);
    report.found = read.exists;
    if (!read.exists) {
        // A missing file still reports `ok`: it is only `found` that is false, and the message
        // names the expected file.
        report.message = std::string("Δεν μπορώ να βρώ το αρχείο") + FileName;
        return report;
    }
    // An unreadable file and a short file are both refused. Only a short read gets the size
    // message; otherwise the reader's own error text is passed on.
    if (!read.ok || read.bytesRead < RecordSize) {
        const std::string message =
            read.ok ? ShortFileMessage(path, read.bytesRead) : std::string(read.error);
        clear(); // a part of the record may have arrived
        report.ok = false;
        report.message = message;
        return report;
    }
    report.records = 1;
    // The sizes are checked only after a whole record has arrived, so a refused record never
    // produces this second message.
    report.message = DropUnusableFontSizes(path);
    return report;
}

LoadReport Preferences::LoadBytes(std::span<const std::uint8_t> bytes) {
    clear();
    LoadReport report;
    report.found = true;
    // A short buffer is refused before anything is copied, so the object stays fully zero.
    if (bytes.size() < RecordSize) {
        report.ok = false;
        report.message = ShortFileMessage(FileName, bytes.size());
        return report;
    }
    std::memcpy(static_cast<void*>(this), bytes.data(), RecordSize);
    report.records = 1;
    report.message = DropUnusableFontSizes(FileName);
    return report;
}

void Preferences::clear() {
    // The memset covers the whole record, including the unused byte ranges.
    std::memset(static_cast<void*>(this), 0, RecordSize);
}

std::int32_t Preferences::Colour(int index) const {
    return IsEntry(index) ? m_colours[index] : 0;
}

std::string Preferences::FontName(int index) const {
    return IsEntry(index) ? m_fontNames[index].text() : std::string();
}

std::int32_t Preferences::FontColour(int index) const {
    return IsEntry(index) ? m_fontColours[index] : 0;
}

std::int32_t Preferences::FontSize(int index) const {
    // The bound is `FontSizes` (100), not `Entries` (101), so `FontSize(100)` reads 0.
    return index >= 0 && index < FontSizes ? m_fontSizes[index] : 0;
}

std::uint8_t Preferences::FontStyle(int index) const {
    return IsEntry(index) ? m_fontStyles[index] : 0;
}

void Preferences::SetColour(int index, std::int32_t colour) {
    if (IsEntry(index)) {
        m_colours[index] = colour;
    }
}

bool Preferences::SetFontName(int index, std::string_view utf8) {
    // An index out of range also returns false, the same answer as a cut or unconvertible name.
    return IsEntry(index) && m_fontNames[index].set(utf8);
}

void Preferences::SetFontColour(int index, std::int32_t colour) {
    if (IsEntry(index)) {
        m_fontColours[index] = colour;
    }
}

void Preferences::SetFontSize(int index, std::int32_t points) {
    if (index >= 0 && index < FontSizes) {
        m_fontSizes[index] = points;
    }
}

void Preferences::SetFontStyle(int index, std::uint8_t style) {
    if (IsEntry(index)) {
        m_fontStyles[index] = style;
    }
}

std::span<const std::uint8_t, Preferences::RecordSize> Preferences::bytes() const {
    // The span views the object itself, whose layout and size `CheckLayout` asserts to match the
    // file.
    return std::span<const std::uint8_t, RecordSize>(reinterpret_cast<const std::uint8_t*>(this),
                                                     RecordSize);
}

} // namespace zeph
