/*
 * Keeps the membership flags and limits of the five super-groups in fixed arrays. Every accessor
 * checks its indices, so a bad index reads 0 or false and writes nothing.
 */
#include "SuperGroupTable.h"

#include <cstring>

namespace zeph {

bool SuperGroupTable::IsMember(int superGroup, int group) const {
    return IsSuperGroup(superGroup) && group >= 0 && group < Groups &&
           m_members[superGroup][group] != 0;
}

void SuperGroupTable::SetMember(int superGroup, int group, bool on) {
    if (IsSuperGroup(superGroup) && group >= 0 && group < Groups) {
        // Stored as 0 or 1, which `IsMember` tests as non-zero.
        m_members[superGroup][group] = on ? 1 : 0;
    }
}

// Counts through `IsMember`, so an out-of-range super-group gives 0 and `InUse` is false for it.
int SuperGroupTable::MemberCount(int superGroup) const {
    int count = 0;
    for (int group = 0; group < Groups; ++group) {
        count += IsMember(superGroup, group) ? 1 : 0;
    }
    return count;
}

std::int32_t SuperGroupTable::Lower(int superGroup) const {
    return IsSuperGroup(superGroup) ? m_lower[superGroup] : 0;
}

std::int32_t SuperGroupTable::Upper(int superGroup) const {
    return IsSuperGroup(superGroup) ? m_upper[superGroup] : 0;
}

void SuperGroupTable::SetLower(int superGroup, std::int32_t lower) {
    if (IsSuperGroup(superGroup)) {
        m_lower[superGroup] = lower;
    }
}

void SuperGroupTable::SetUpper(int superGroup, std::int32_t upper) {
    if (IsSuperGroup(superGroup)) {
        m_upper[superGroup] = upper;
    }
}

void SuperGroupTable::clear() {
    // Limits are zeroed along with the memberships, so a cleared super-group reads lower 0 and
    // upper 0.
    std::memset(m_members, 0, sizeof(m_members));
    std::memset(m_lower, 0, sizeof(m_lower));
    std::memset(m_upper, 0, sizeof(m_upper));
}

} // namespace zeph
