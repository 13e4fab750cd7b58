#pragma once

#include "SystemLimits.h"

#include <array>
#include <cstdint>
#include <string>

namespace zeph {

// The main-window values that a run reads once at its start, already converted: the size
// boxes, `n45`, the odds range, keep-one-every-N and the similarity filter. Whatever the
// tables carry (selection, contras, super-groups, general terms, parity) is read from them.
struct GeneratorSettings {
    std::array<bool, SystemLimits::Sizes> sizes = {}; // size boxes 1..10, ticked or not
    bool consecutive = false;                         // `n45`
    bool oddsRange = false;                           // `CheckBox27`
    double lowerOdds = 0.0;
    double upperOdds = 0.0;
    std::int64_t keepEvery = 1; // N; 0 is read as 1, a negative N keeps nothing
    int similarityLimit = 0;    // L = 10 − item of `ComboBox2`, 0 = filter off
    int similarityWindow = 0;   // W

    bool SizeTicked(int size) const {
        return size >= 1 && size <= SystemLimits::Sizes &&
               sizes[static_cast<std::size_t>(size - 1)];
    }
};

// The settings read from the window's values in the order a run reads them: the window W (only
// with the similarity filter on), the odds bounds (only with "Απόδοση" ticked; an empty edit
// counts as 0), then N. Text that is not a number stops the run before any column with the
// message in `error`.
struct GeneratorSettingsRead {
    GeneratorSettings settings;
    std::string error; // empty when every value converted
};

GeneratorSettingsRead ReadGeneratorSettings(const SystemLimits& limits);

} // namespace zeph
