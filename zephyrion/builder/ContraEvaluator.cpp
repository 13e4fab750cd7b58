/*
 * Evaluates the contra groups and super-groups of a run against a column as its entries are added.
 * Reset sizes one plane buffer for every level of the largest size, Start seeds level 0 of a size
 * with the hit masks, the header's Descend folds in each entry but the last, and Accepts folds in
 * the last entry on the fly while it applies the group checks. Levels are shared by all columns
 * with the same prefix, so Start must precede Descend, and Descend must reach level size − 2
 * before Accepts.
 */
#include "ContraEvaluator.h"

#include <algorithm>
#include <bit>

namespace zeph {

void ContraEvaluator::Reset(const GeneratorInputs& inputs) {
    m_inputs = &inputs;
    // Without any super-group or plain group there is nothing to check, and callers can skip the
    // evaluator.
    m_active = !inputs.superGroups.empty() || !inputs.plainGroups.empty();
    m_words = inputs.wordsPerCell;
    m_size = 0;
    // Sized for MaxSize levels of PlaneCount planes of m_words words each, so no later Start has
    // to allocate.
    m_planes.assign(static_cast<std::size_t>(GeneratorInputs::MaxSize * PlaneCount * m_words), 0);
}

void ContraEvaluator::Start(int size) {
    m_size = size;
    // `hitMasks` is laid out plane after plane like one level, so a straight copy fills every
    // plane of level 0.
    std::copy(m_inputs->hitMasks.begin(), m_inputs->hitMasks.end(), Planes(0));
}

bool ContraEvaluator::GroupPasses(const GeneratorInputs::Group& group, const std::uint64_t* mask,
                                  const std::uint64_t* low, const std::uint64_t* high) const {
    using Check = GeneratorInputs::Check;
    const int first = group.firstWord;
    const int last = first + group.words;
    // The last entry's step from Descend, for plane 0 only: unhit contras keep plane 0 and hit
    // ones take plane 1, giving the contras satisfied once this cell is added.
    const auto satisfied = [&](int w) { return (low[w] & ~mask[w]) | (high[w] & mask[w]); };
    switch (group.check) {
    case Check::Always:
        return true;
    case Check::Never:
        return false;
    case Check::Any:
        for (int w = first; w < last; ++w) {
            if (satisfied(w) != 0) {
                return true;
            }
        }
        return false;
    case Check::None:
        for (int w = first; w < last; ++w) {
            if (satisfied(w) != 0) {
                return false;
            }
        }
        return true;
    case Check::All:
        for (int w = first; w < last; ++w) {
            // `contraMasks` holds only the bits of real contras, so the unused high bits of a
            // group's last word do not make All fail.
            if (satisfied(w) != m_inputs->contraMasks[static_cast<std::size_t>(w)]) {
                return false;
            }
        }
        return true;
    case Check::Range:
        break;
    }
    // Range counts the satisfied contras; with lower 2 and upper 3, a count of 4 fails.
    int count = 0;
    for (int w = first; w < last; ++w) {
        count += std::popcount(satisfied(w));
    }
    return group.lower <= count && count <= group.upper;
}

bool ContraEvaluator::Accepts(int cell) const {
    const std::uint64_t* mask = m_inputs->cellMasks.data() +
                                static_cast<std::size_t>(cell) * static_cast<std::size_t>(m_words);
    // Level size − 1 already holds every entry but the last; plane 1 starts right after plane 0.
    const std::uint64_t* low = Planes(m_size - 1);
    const std::uint64_t* high = low + m_words;
    const auto& groups = m_inputs->groups;
    for (const GeneratorInputs::SuperGroup& super : m_inputs->superGroups) {
        int satisfied = 0;
        for (int member : super.members) {
            if (GroupPasses(groups[static_cast<std::size_t>(member)], mask, low, high)) {
                ++satisfied;
            }
        }
        // A super-group passes when the number of its passing member groups lies within its
        // bounds.
        if (satisfied < super.lower || satisfied > super.upper) {
            return false;
        }
    }
    for (int plain : m_inputs->plainGroups) {
        if (!GroupPasses(groups[static_cast<std::size_t>(plain)], mask, low, high)) {
            return false;
        }
    }
    return true;
}

} // namespace zeph
