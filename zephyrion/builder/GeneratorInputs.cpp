/*
 * Gathers the flat inputs of a generation run from the shared tables and the settings. Positions
 * become a list of cells, one per outcome, grouped per position through `firstCell`; the criteria
 * switches are copied, and the contra groups that can reject are collected together with their bit
 * masks: the contras each cell hits, the contras flagged for each hit count, and the bits of real
 * contras. Read calls the readers in order, since the group masks need the cells and codes read
 * first.
 */
#include "GeneratorInputs.h"

#include <algorithm>

namespace zeph {
namespace {

constexpr int CodeRow = 0;
constexpr int HighestIndexRow = 59;
constexpr int MaxOutcomes = 42; // table rows 1..42 hold the outcome rows
constexpr int WordBits = 64;

GeneratorInputs::Check CheckOf(int contras, int lower, int upper) {
    using Check = GeneratorInputs::Check;
    if (lower > upper || lower > contras || upper < 0) {
        return Check::Never;
    }
    // Always is tested before None, so a group without contras and bounds 0..0 is Always.
    if (lower <= 0 && upper >= contras) {
        return Check::Always;
    }
    if (lower <= 0 && upper == 0) {
        return Check::None;
    }
    if (lower == 1 && upper >= contras) {
        return Check::Any;
    }
    if (lower == contras && upper >= contras) {
        return Check::All;
    }
    return Check::Range;
}

void ReadPositions(const SelectedMatches& selected, std::span<const MatchRecord, 667> oddsTable,
                   GeneratorInputs& in) {
    // The table form, as the generator reads it: code in row 0, highest outcome index in row 59,
    // outcome index o in row o + 1.
    in.positions = std::min<int>(selected.TableCount(), SelectedMatches::Capacity);
    // Index 0 stays unused since positions are 1-based; `firstCell` has one more end entry, so the
    // cells of p are firstCell[p] up to firstCell[p + 1].
    in.codes.assign(static_cast<std::size_t>(in.positions) + 1, 0);
    in.firstCell.assign(static_cast<std::size_t>(in.positions) + 2, 0);
    for (int p = 1; p <= in.positions; ++p) {
        const int code = selected.TableEntry(CodeRow, p);
        const int count = std::clamp(selected.TableEntry(HighestIndexRow, p) + 1, 0, MaxOutcomes);
        in.codes[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(code);
        // A running sum: outcome counts 3 and 2 give firstCell 0, 0, 3, 5.
        in.firstCell[static_cast<std::size_t>(p) + 1] =
            in.firstCell[static_cast<std::size_t>(p)] + count;
        for (int o = 0; o < count; ++o) {
            const int row = selected.TableEntry(o + 1, p);
            // Codes outside 1..666 get odds 0.0 instead of reading the table.
            const bool known = code >= 1 && code < static_cast<int>(oddsTable.size());
            in.cellRow.push_back(static_cast<std::uint8_t>(row));
            in.cellPosition.push_back(static_cast<std::uint16_t>(p));
            in.cellOdds.push_back(known ? oddsTable[static_cast<std::size_t>(code)].odds(row)
                                        : 0.0);
        }
    }
}

void ReadCriteria(const CriteriaTable& criteria, GeneratorInputs& in) {
    // Alternations and symmetry need their own switch and the common switch in cell 0; parity
    // needs only its own.
    const bool common = criteria.Cell(CriteriaTable::CommonSwitchColumn, 0);
    in.alternations = criteria.AlternationsSwitch() && common;
    for (std::size_t a = 0; a < in.alternationCounts.size(); ++a) {
        in.alternationCounts[a] =
            criteria.Cell(CriteriaTable::FirstAlternationColumn + static_cast<int>(a), 0);
    }
    in.symmetry = criteria.SymmetrySwitch() && common;
    for (std::size_t s = 0; s < in.symmetricPairs.size(); ++s) {
        in.symmetricPairs[s] =
            criteria.Cell(CriteriaTable::FirstSymmetryColumn + static_cast<int>(s), 0);
    }
    in.parity = criteria.OddPositionsSwitch();
    for (std::size_t c = 0; c < in.oddCounts.size(); ++c) {
        in.oddCounts[c] = criteria.OddCountAllowed(static_cast<int>(c));
    }
}

// Adds group g once and returns its index in `in.groups`.
int AddGroup(const ContraTable& contras, int g, GeneratorInputs& in) {
    // A group in several super-groups is found here and added only once, so its masks exist only
    // once.
    for (std::size_t i = 0; i < in.groups.size(); ++i) {
        if (in.groups[i].index == g) {
            return static_cast<int>(i);
        }
    }
    const ContraGroup& group = contras.Group(g);
    GeneratorInputs::Group entry;
    entry.index = g;
    entry.contras = group.ContraCount();
    entry.lower = group.Lower();
    entry.upper = group.Upper();
    // Rounded up: 65 contras take 2 words.
    entry.words = (entry.contras + WordBits - 1) / WordBits;
    entry.check = CheckOf(entry.contras, entry.lower, entry.upper);
    in.groups.push_back(entry);
    return static_cast<int>(in.groups.size()) - 1;
}

void ReadGroupMasks(const ContraTable& contras, GeneratorInputs& in) {
    // Each group gets a contiguous run of words, and `wordsPerCell` is the total over all groups.
    int words = 0;
    for (GeneratorInputs::Group& group : in.groups) {
        group.firstWord = words;
        words += group.words;
    }
    in.wordsPerCell = words;
    const std::size_t cells = in.cellRow.size();
    const auto stride = static_cast<std::size_t>(words);
    in.cellMasks.assign(cells * stride, 0);
    in.hitMasks.assign(GeneratorInputs::HitCounts * stride, 0);
    in.contraMasks.assign(stride, 0);
    for (const GeneratorInputs::Group& group : in.groups) {
        const ContraGroup& source = contras.Group(group.index);
        for (int t = 0; t < group.contras; ++t) {
            // Contra t lies at bit t % 64 of word firstWord + t / 64.
            const auto word = static_cast<std::size_t>(group.firstWord + t / WordBits);
            const std::uint64_t bit = std::uint64_t{1} << (t % WordBits);
            in.contraMasks[word] |= bit;
            for (int h = 0; h < GeneratorInputs::HitCounts; ++h) {
                if (source.HitFlag(t, h)) {
                    in.hitMasks[static_cast<std::size_t>(h) * stride + word] |= bit;
                }
            }
            const FlagMatrix& matrix = source.Matrix(t);
            for (int p = 1; p <= in.positions; ++p) {
                const int code = in.codes[static_cast<std::size_t>(p)];
                for (int cell = in.firstCell[static_cast<std::size_t>(p)];
                     cell < in.firstCell[static_cast<std::size_t>(p) + 1]; ++cell) {
                    // A cell sets the contra's bit when the contra's matrix marks the cell's
                    // outcome row under the position's match code.
                    if (matrix.Get(in.cellRow[static_cast<std::size_t>(cell)], code)) {
                        in.cellMasks[static_cast<std::size_t>(cell) * stride + word] |= bit;
                    }
                }
            }
        }
    }
}

void ReadGroups(const SharedTables& tables, GeneratorInputs& in) {
    const ContraTable& contras = tables.ContraTable();
    const zeph::SuperGroupTable& superGroups = tables.SuperGroupTable();
    const int groupCount = contras.GroupCount();

    // The class computation stops at the first taking part group with more than 30 contras;
    // from then on the run lets messages through every 256 columns.
    for (int g = 0; g < groupCount; ++g) {
        if (contras.Group(g).ContraCount() > GeneratorInputs::BusyGroupContras) {
            in.progressInterval = GeneratorInputs::BusyInterval;
            break;
        }
    }

    std::array<bool, ContraTable::Groups> inSuperGroup = {};
    for (int s = 0; s < SuperGroupTable::SuperGroups; ++s) {
        std::vector<int> members;
        for (int g = 0; g < SuperGroupTable::Groups; ++g) {
            if (superGroups.IsMember(s, g)) {
                members.push_back(g);
                inSuperGroup[static_cast<std::size_t>(g)] = true;
            }
        }
        const int lower = superGroups.Lower(s);
        const int upper = superGroups.Upper(s);
        // A super-group whose bounds cover 0..members can never reject and is dropped, but its
        // groups stay marked and are kept out of the plain groups as well.
        const bool canReject = lower > 0 || upper < static_cast<int>(members.size());
        if (members.empty() || !canReject) {
            continue;
        }
        GeneratorInputs::SuperGroup entry;
        entry.lower = lower;
        entry.upper = upper;
        for (int g : members) {
            // Members are stored as indices into `in.groups`, not as group numbers.
            entry.members.push_back(AddGroup(contras, g, in));
        }
        in.superGroups.push_back(std::move(entry));
    }

    for (int g = 0; g < groupCount; ++g) {
        if (inSuperGroup[static_cast<std::size_t>(g)]) {
            continue;
        }
        const ContraGroup& group = contras.Group(g);
        // Groups that always pass are left out and cost no mask words.
        if (CheckOf(group.ContraCount(), group.Lower(), group.Upper()) !=
            GeneratorInputs::Check::Always) {
            in.plainGroups.push_back(AddGroup(contras, g, in));
        }
    }
    // Runs last, since the word layout needs the complete group list.
    ReadGroupMasks(contras, in);
}

} // namespace

GeneratorInputs GeneratorInputs::Read(const SharedTables& tables,
                                      std::span<const MatchRecord, 667> oddsTable,
                                      const GeneratorSettings& settings) {
    GeneratorInputs in;
    ReadPositions(tables.SelectedMatches(), oddsTable, in);
    for (int k = 1; k <= MaxSize; ++k) {
        // A size counts only when it is ticked and does not exceed the number of positions.
        in.sizes[static_cast<std::size_t>(k)] = settings.SizeTicked(k) && k <= in.positions;
    }
    in.consecutive = settings.consecutive;
    ReadCriteria(tables.CriteriaTable(), in);
    // An inverted odds range turns the filter off instead of rejecting every column.
    in.oddsRange = settings.oddsRange && settings.upperOdds >= settings.lowerOdds;
    in.lowerOdds = settings.lowerOdds;
    in.upperOdds = settings.upperOdds;
    in.similarityLimit = settings.similarityLimit;
    in.similarityWindow = settings.similarityWindow;
    // A keepEvery of 0 is treated as 1.
    in.keepEvery = settings.keepEvery == 0 ? 1 : settings.keepEvery;
    ReadGroups(tables, in);
    return in;
}

bool GeneratorInputs::CanReject(int size) const {
    // Each of these filters may reject at any size.
    if (similarityLimit > 0 || oddsRange || !superGroups.empty() || !plainGroups.empty()) {
        return true;
    }
    if (alternations) {
        // With alternations on, a size can reject as soon as one of the alternation counts 0..size
        // − 1 is not allowed.
        for (int a = 0; a < size; ++a) {
            if (!alternationCounts[static_cast<std::size_t>(a)]) {
                return true;
            }
        }
    }
    if (symmetry) {
        // Symmetry can reject when any pair count 0..size / 2 is not allowed.
        for (int s = 0; s <= size / 2; ++s) {
            if (!symmetricPairs[static_cast<std::size_t>(s)]) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zeph
