#pragma once

#include "GeneratorInputs.h"

#include <cstdint>
#include <vector>

namespace zeph {

// The groups and super-groups of a run, evaluated along the outcome odometer.
//
// For each contra the hits still to come decide whether it ends satisfied, so the evaluator
// keeps, per contra, its hit flags shifted right by the hits so far: bit j set means "satisfied
// if exactly j more entries hit". Bit-sliced over the contras, that is one 64-bit plane per j
// and per word of 64 contras. An entry that hits the contras of mask M shifts those contras
// by one: plane j becomes (plane j & ~M) | (plane j+1 & M). After the last entry plane 0 holds
// the satisfied contras. At prefix level L only planes 0..k − L can still matter.
class ContraEvaluator {
  public:
    // Takes the groups of a run; `inputs` must outlive the evaluator's use.
    void Reset(const GeneratorInputs& inputs);
    bool Active() const { return m_active; }

    // Level 0 of a size: the hit masks themselves.
    void Start(int size);
    // Level + 1 from level after adding the entry `cell` (level = 0..size − 2).
    void Descend(int level, int cell) {
        const int words = m_words;
        const std::uint64_t* mask =
            m_inputs->cellMasks.data() +
            static_cast<std::size_t>(cell) * static_cast<std::size_t>(words);
        const std::uint64_t* from = Planes(level);
        std::uint64_t* to = Planes(level + 1);
        const int planes = m_size - level; // planes 0..size − level − 1 at level + 1
        for (int j = 0; j < planes; ++j) {
            const std::uint64_t* lowPlane = from + j * words;
            const std::uint64_t* highPlane = lowPlane + words;
            std::uint64_t* out = to + j * words;
            for (int w = 0; w < words; ++w) {
                out[w] = (lowPlane[w] & ~mask[w]) | (highPlane[w] & mask[w]);
            }
        }
    }
    // Whether the column whose last entry is `cell` passes the super-groups and the groups,
    // with the entries before it added (level size − 1).
    bool Accepts(int cell) const;

  private:
    static constexpr int PlaneCount = GeneratorInputs::HitCounts;

    std::uint64_t* Planes(int level) {
        return m_planes.data() + static_cast<std::size_t>(level * PlaneCount * m_words);
    }
    const std::uint64_t* Planes(int level) const {
        return m_planes.data() + static_cast<std::size_t>(level * PlaneCount * m_words);
    }
    bool GroupPasses(const GeneratorInputs::Group& group, const std::uint64_t* mask,
                     const std::uint64_t* low, const std::uint64_t* high) const;

    const GeneratorInputs* m_inputs = nullptr;
    bool m_active = false;
    int m_words = 0;
    int m_size = 0;
    std::vector<std::uint64_t> m_planes; // [level][plane][word]
};

} // namespace zeph
