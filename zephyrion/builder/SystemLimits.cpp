/*
 * Reads the limits texts only when asked and guards every index the window passes in. The two size
 * arrays are indexed by size − 1 behind `IsSize`, so sizes outside 1..10 read false and writes to
 * them are dropped. Each number is parsed again on each call, and text that does not parse yields
 * an empty optional.
 */
#include "SystemLimits.h"

#include "NumberFormat.h"
#include "TextHelpers.h"

#include <charconv>

namespace zeph {
namespace {

// A whole number with an optional '-', blanks around it allowed; nothing for other text.
template <typename Int> std::optional<Int> WholeNumber(std::string_view text) {
    // Blanks are trimmed first; `from_chars` must then consume every remaining character, so "12x"
    // or "1 2" give nothing, a leading '+' is rejected, and a value too large for `Int` gives an
    // error and therefore nothing.
    const std::string_view trimmed = Trim(text);
    Int value = 0;
    const char* const end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> OddsBound(std::string_view text) {
    // Only an edit that is empty after trimming becomes 0; any other text is passed, untrimmed, to
    // `ParseDecimal`, whose result is returned as it is.
    if (Trim(text).empty()) {
        return 0.0;
    }
    return ParseDecimal(text);
}

} // namespace

const std::array<std::string_view, SystemLimits::SimilarityChoices>&
SystemLimits::SimilarityItems() {
    static constexpr std::array<std::string_view, SimilarityChoices> items = {
        "Μεταβλητο", "9-άρι", "8-άρι", "7-άρι", "6-άρι", "5-άρι", "4-άρι", "3-άρι", "2-άρι"};
    return items;
}

bool SystemLimits::SizeBox(int size) const {
    return IsSize(size) && m_sizeBoxes[static_cast<std::size_t>(size - 1)];
}

void SystemLimits::SetSizeBox(int size, bool ticked) {
    if (IsSize(size)) {
        m_sizeBoxes[static_cast<std::size_t>(size - 1)] = ticked;
    }
}

void SystemLimits::UntickSizeBoxes() {
    m_sizeBoxes.fill(false);
}

bool SystemLimits::SizeFlag(int size) const {
    return IsSize(size) && m_sizeFlags[static_cast<std::size_t>(size - 1)];
}

void SystemLimits::SetSizeFlag(int size, bool on) {
    if (IsSize(size)) {
        m_sizeFlags[static_cast<std::size_t>(size - 1)] = on;
    }
}

std::optional<double> SystemLimits::LowerOdds() const {
    return OddsBound(m_lowerOdds);
}

std::optional<double> SystemLimits::UpperOdds() const {
    return OddsBound(m_upperOdds);
}

void SystemLimits::SetSimilarityChoice(int item) {
    // An out-of-range item, such as 9 or −1, leaves the previous choice in place.
    if (item >= 0 && item < SimilarityChoices) {
        m_similarity = item;
    }
}

std::optional<std::int64_t> SystemLimits::KeepEvery() const {
    // The order matters: empty text becomes 1 before parsing, and a parsed 0 (" 0 " included,
    // since `WholeNumber` trims) also becomes 1, while "-3" stays −3.
    if (Trim(m_keepEvery).empty()) {
        return 1;
    }
    const std::optional<std::int64_t> n = WholeNumber<std::int64_t>(m_keepEvery);
    if (n && *n == 0) {
        return 1;
    }
    return n;
}

std::optional<int> SystemLimits::SimilarityWindow() const {
    // Unlike `KeepEvery`, there is no default here, so an empty window edit yields nothing.
    return WholeNumber<int>(m_window);
}

} // namespace zeph
