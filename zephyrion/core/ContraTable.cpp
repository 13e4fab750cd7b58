/*
 * Gives bounds-checked access to the seven contra groups and keeps the count of groups that take
 * part. That count is either set directly, clamped to 0..7, or recounted from the groups'
 * contents.
 */
#include "ContraTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zeph {

ContraGroup& ContraTable::Group(int group) {
    if (group < 0 || group >= Groups) {
        throw std::out_of_range("contra group " + std::to_string(group));
    }
    return m_groups[static_cast<std::size_t>(group)];
}

const ContraGroup& ContraTable::Group(int group) const {
    if (group < 0 || group >= Groups) {
        throw std::out_of_range("contra group " + std::to_string(group));
    }
    return m_groups[static_cast<std::size_t>(group)];
}

void ContraTable::SetGroupCount(int count) {
    // Out-of-range counts are pinned rather than refused: 9 becomes 7 and -1 becomes 0.
    m_groupCount = std::clamp(count, 0, Groups);
}

int ContraTable::RecomputeGroupCount() {
    m_groupCount = 0;
    for (const ContraGroup& group : m_groups) {
        if (group.ContraCount() > 0) {
            ++m_groupCount;
        }
        // The test comes after the count, so the first group whose contra 0 is incomplete still
        // counts if it has contras. For example, if group 0 is complete and group 1 is not, the
        // result is 2, and groups 2..6 are never looked at.
        if (!group.IsComplete(0)) {
            break;
        }
    }
    return m_groupCount;
}

void ContraTable::clear() {
    for (ContraGroup& group : m_groups) {
        group.clear();
    }
    m_groupCount = 0;
}

} // namespace zeph
