#include "FlagMatrix.h"

#include <algorithm>

namespace zeph {

void FlagMatrix::Set(int row, int code, bool on) {
    if (InRange(row, code)) {
        m_flags[Offset(row, code)] = on ? 1 : 0;
    }
}

void FlagMatrix::Toggle(int row, int code) {
    if (InRange(row, code)) {
        Set(row, code, !Get(row, code));
    }
}

bool FlagMatrix::AnyInCode(int code, int firstRow, int lastRow) const {
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, Rows - 1); ++row) {
        if (Get(row, code)) {
            return true;
        }
    }
    return false;
}

bool FlagMatrix::Any() const {
    return std::any_of(std::begin(m_flags), std::end(m_flags),
                       [](std::uint8_t flag) { return flag != 0; });
}

void FlagMatrix::clear() {
    std::fill(std::begin(m_flags), std::end(m_flags), std::uint8_t{0});
}

} // namespace zeph
