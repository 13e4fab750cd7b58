#pragma once

#include <cstdint>

namespace zeph {

// 5 super-groups 0..4 of contra groups: each has a membership flag per group 0..6 and a lower
// and an upper limit on the number of its member groups whose own limits hold.
class SuperGroupTable {
  public:
    static constexpr int SuperGroups = 5;
    static constexpr int Groups = 7;

    // Out-of-range indices read false / 0 and are never written.
    bool IsMember(int superGroup, int group) const;
    void SetMember(int superGroup, int group, bool on = true);
    // Number of member groups of a super-group.
    int MemberCount(int superGroup) const;
    bool InUse(int superGroup) const { return MemberCount(superGroup) > 0; }

    std::int32_t Lower(int superGroup) const;
    std::int32_t Upper(int superGroup) const;
    void SetLower(int superGroup, std::int32_t lower);
    void SetUpper(int superGroup, std::int32_t upper);

    // Clears every membership and limit.
    void clear();

  private:
    static bool IsSuperGroup(int superGroup) { return superGroup >= 0 && superGroup < SuperGroups; }

    std::uint8_t m_members[SuperGroups][Groups] = {};
    std::int32_t m_lower[SuperGroups] = {};
    std::int32_t m_upper[SuperGroups] = {};
};

} // namespace zeph
