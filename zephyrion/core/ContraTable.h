#pragma once

#include "ContraGroup.h"

#include <array>

namespace zeph {

// The contras ("κόντρες"): 7 groups 0..6 (shown as "Group -" 1..7) and `GroupCount`, the number
// of groups that take part in generation. About 70 MB, so the program keeps exactly one, on the
// heap, for its whole life.
class ContraTable {
  public:
    static constexpr int Groups = 7;

    // Group 0..6; any other index throws std::out_of_range.
    ContraGroup& Group(int group);
    const ContraGroup& Group(int group) const;

    int GroupCount() const { return m_groupCount; }
    void SetGroupCount(int count);
    // Recounts the groups that take part: walking groups 0, 1, ..., each group with contras
    // counts one, and the walk goes on to the next group only while the current group's
    // contra 0 is complete.
    int RecomputeGroupCount();

    // Clears every group and `GroupCount`.
    void clear();

  private:
    std::array<ContraGroup, Groups> m_groups;
    int m_groupCount = 0;
};

} // namespace zeph
