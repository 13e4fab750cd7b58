#pragma once

#include "GeneratorSettings.h"
#include "MatchRecord.h"
#include "SharedTables.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zeph {

// Everything a run reads, taken once at its start into flat arrays, so that the column loop
// never touches the 40 KB matrices of the tables again.
//
// A cell is one marked outcome of one position: the cells of position p are
// firstCell[p] .. FirstCell[p + 1] − 1, one per outcome index, in ascending row order. A contra
// group becomes one bit per contra: for every cell, the contras whose matrix flags the cell's
// outcome row and match code, and for every number of hits h, the contras that accept h.
struct GeneratorInputs {
    static constexpr int MaxSize = 10;
    static constexpr int HitCounts = 11;
    static constexpr int NormalInterval = 65536;
    static constexpr int BusyInterval = 256; // when a group holds more than 30 contras
    static constexpr int BusyGroupContras = 30;

    // How a group's count is checked against its limits; the same answer as lo ≤ count ≤ hi,
    // taken the short way where the limits allow it.
    enum class Check : std::uint8_t {
        Always, // lo ≤ 0 and hi ≥ t
        Never,  // no count 0..t lies within the limits
        Any,    // lo = 1, hi ≥ t: at least one contra satisfied
        None,   // lo ≤ 0, hi = 0: no contra satisfied
        All,    // lo = t, hi ≥ t: every contra satisfied
        Range,  // count the satisfied contras
    };

    struct Group {
        int index = 0; // 0..6 in `ContraTable`
        int contras = 0;
        int lower = 0;
        int upper = 0;
        int firstWord = 0; // of this group's words within a cell's masks
        int words = 0;
        Check check = Check::Range;
    };

    struct SuperGroup {
        std::vector<int> members; // indices into `groups`, in group order
        int lower = 0;
        int upper = 0;
    };

    // Reads the tables and the settings. `oddsTable` is indexed by code (slot = code).
    static GeneratorInputs Read(const SharedTables& tables,
                                std::span<const MatchRecord, 667> oddsTable,
                                const GeneratorSettings& settings);

    // Whether any filter could reject a column of this size. Parity and the consecutive option
    // act on whole combinations and are not counted here.
    bool CanReject(int size) const;

    // --- Positions and cells (position 1..positions; index 0 unused) ---
    int positions = 0;
    std::vector<std::uint16_t> codes;
    std::vector<std::int32_t> firstCell; // positions + 2 entries
    std::vector<std::uint8_t> cellRow;
    std::vector<std::uint16_t> cellPosition;
    std::vector<double> cellOdds;

    // --- Combination filters ---
    std::array<bool, MaxSize + 1> sizes = {}; // size k ticked and k ≤ positions
    bool consecutive = false;
    bool parity = false;
    std::array<bool, HitCounts> oddCounts = {};

    // --- Column filters ---
    bool alternations = false;
    std::array<bool, 10> alternationCounts = {};
    bool symmetry = false;
    std::array<bool, 6> symmetricPairs = {};
    bool oddsRange = false;
    double lowerOdds = 0.0;
    double upperOdds = 0.0;
    int similarityLimit = 0; // 0 = off
    int similarityWindow = 0;
    std::int64_t keepEvery = 1;
    int progressInterval = NormalInterval;

    // --- Groups that a column must be checked against ---
    std::vector<Group> groups;
    std::vector<SuperGroup> superGroups; // in use and able to reject, in index order
    std::vector<int>
        plainGroups; // groups 0..GroupCount − 1 outside every super-group, able to reject
    int wordsPerCell = 0;
    std::vector<std::uint64_t> cellMasks;   // [cell × wordsPerCell + word]
    std::vector<std::uint64_t> hitMasks;    // [h × wordsPerCell + word], h = 0..10
    std::vector<std::uint64_t> contraMasks; // [word]: the contras 0..t − 1 of the word's group
};

} // namespace zeph
