#pragma once

#include <cstddef>
#include <cstdint>

namespace zeph {

// One compacted betting slip of a slip file, 64 bytes, written by the slip-compacting program.
// A bet kind 1..6 is a mask of the results (1 = "1", 2 = "X", 4 = "2"); 7..44 name an outcome
// row directly; any other value never wins.
struct SlipRecord {
    static constexpr int Slots = 10;

    std::uint16_t codes[Slots];   // match code of slots 1..10
    std::uint8_t kinds[Slots];    // bet kind of slots 1..10
    std::uint8_t bankers[Slots];  // slot numbers 1..10 of the bankers, first; 0 = none
    std::uint8_t reserved40[16];  //
    std::uint8_t slotCount;       // slots in use
    std::uint8_t reserved57;      //
    std::uint8_t bankersMustWin;  // non-zero: the slip counts only when every banker wins
    std::uint8_t combinationSize; // the K of a K-fold system
    std::uint8_t reserved60[4];   //
};

static_assert(sizeof(SlipRecord) == 64);
static_assert(offsetof(SlipRecord, kinds) == 20);
static_assert(offsetof(SlipRecord, bankers) == 30);
static_assert(offsetof(SlipRecord, slotCount) == 56);
static_assert(offsetof(SlipRecord, bankersMustWin) == 58);
static_assert(offsetof(SlipRecord, combinationSize) == 59);

} // namespace zeph
