/*
 * Converts the main-window limits into settings in a fixed order and stops at the first text that
 * fails to convert, putting its message in error. Every field after that point keeps its default.
 */
#include "GeneratorSettings.h"

namespace zeph {
namespace {

std::string NotANumber(const std::string& text) {
    return "Το '" + text + "' δεν είναι έγκυρος αριθμός";
}

std::string NotAWholeNumber(const std::string& text) {
    return "Το '" + text + "' δεν είναι έγκυρος ακέραιος αριθμός";
}

} // namespace

GeneratorSettingsRead ReadGeneratorSettings(const SystemLimits& limits) {
    GeneratorSettingsRead read;
    GeneratorSettings& settings = read.settings;
    // Size box k is stored in sizes[k − 1], so sizes[0] holds size 1.
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        settings.sizes[static_cast<std::size_t>(size - 1)] = limits.SizeBox(size);
    }
    settings.consecutive = limits.ConsecutiveCodes();

    settings.similarityLimit = limits.SimilarityLimit();
    // W is converted only when the limit is above 0. With the filter off, a bad window text never
    // stops the run, and W stays 0.
    if (settings.similarityLimit > 0) {
        const std::optional<int> window = limits.SimilarityWindow();
        if (!window) {
            read.error = NotAWholeNumber(limits.SimilarityWindowText());
            return read;
        }
        settings.similarityWindow = *window;
    }

    settings.oddsRange = limits.OddsRange();
    if (settings.oddsRange) {
        const std::optional<double> lower = limits.LowerOdds();
        if (!lower) {
            read.error = NotANumber(limits.LowerOddsText());
            return read;
        }
        // Lower is converted before upper, so when both texts are bad only the lower text is
        // named.
        const std::optional<double> upper = limits.UpperOdds();
        if (!upper) {
            read.error = NotANumber(limits.UpperOddsText());
            return read;
        }
        settings.lowerOdds = *lower;
        settings.upperOdds = *upper;
    }

    // Read last and whatever the other options are. A return before this point leaves N at its
    // default of 1.
    const std::optional<std::int64_t> keepEvery = limits.KeepEvery();
    if (!keepEvery) {
        read.error = NotAWholeNumber(limits.KeepEveryText());
        return read;
    }
    settings.keepEvery = *keepEvery;
    return read;
}

} // namespace zeph
