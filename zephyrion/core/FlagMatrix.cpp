/*
 * Writes and scans the 60 × 666 outcome flags, using the bounds and offset rules from the header.
 */
#include "FlagMatrix.h"

#include <algorithm>
#include <cstring>

namespace zeph {

void FlagMatrix::Set(int row, int code, bool on) {
    if (InRange(row, code)) {
        m_flags[Offset(row, code)] = on ? 1 : 0;
    }
}

void FlagMatrix::Toggle(int row, int code) {
    if (InRange(row, code)) {
        // The bounds test lets an out-of-range toggle do nothing, instead of setting a flag that
        // `Get` reported as clear.
        Set(row, code, !Get(row, code));
    }
}

bool FlagMatrix::AnyInCode(int code, int firstRow, int lastRow) const {
    // The rows are clipped to 0..59. The default range, 18..59, leaves rows 0..17 out of the test.
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, Rows - 1); ++row) {
        if (Get(row, code)) {
            return true;
        }
    }
    return false;
}

// A block comparison: the new-system reset asks this of all 1757 contra slots.
bool FlagMatrix::Any() const {
    // A zeroed block of the same size lets one `memcmp` answer the question, so the flags are not
    // tested one at a time.
    static const std::uint8_t none[Size] = {};
    return std::memcmp(m_flags, none, Size) != 0;
}

void FlagMatrix::clear() {
    std::fill(std::begin(m_flags), std::end(m_flags), std::uint8_t{0});
}

} // namespace zeph
