#include "GridColumns.h"

#include <array>

namespace zeph {
namespace {

// The odds headers write the draw with the Greek capital chi, as the company's coupon does.
constexpr std::array<std::string_view, GridColumns::Count> Headers = {
    "Ημέρα", "Δ",   "ΩΕ",   "Α",   "Ε/Ε", "ΠΓ",  "Γηπεδούχος", "Φιλοξενούμενη", "ΠΦ",
    "Η/Τ",   "Α/Σ", "Σημ.", "Απ.", "Σημ", "Απ.", "Σημ",        "Απ.",           "ΣΚΟΡ",
    "1",     "Χ",   "2",    "1Χ",  "12",  "Χ2",  "1-1",        "1-Χ",           "1-2",
    "Χ-1",   "Χ-Χ", "Χ-2",  "2-1", "2-Χ", "2-2", "0-0",        "0-1",           "0-2",
    "0-3",   "0-4", "1-0",  "1-1", "1-2", "1-3", "1-4",        "2-0",           "2-1",
    "2-2",   "2-3", "2-4",  "3-0", "3-1", "3-2", "3-3",        "3-4",           "4-0",
    "4-1",   "4-2", "4-3",  "4-4"};

} // namespace

std::string_view GridColumns::DefaultHeader(int col) {
    return col >= 0 && col < Count ? Headers[static_cast<std::size_t>(col)] : std::string_view();
}

} // namespace zeph
