/*
 * Builds the texts the window shows around a run: counters with thousands grouping, the end-of-run
 * labels with the price of the accepted columns and the rejected share, the question before a long
 * run, and the progress-bar line. Durations are rounded to the largest whole unit that fits.
 */
#include "GeneratorTexts.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace zeph {

std::string GeneratorTexts::Counter(std::uint64_t value) {
    return FormatCount("###,###,###,###", value);
}

CounterTexts GeneratorTexts::Final(const SystemCounters& counters) {
    const std::uint64_t full = counters.FullCount().value();
    const std::uint64_t accepted = counters.AcceptedCount().value();
    CounterTexts texts;
    texts.Label1 = Counter(full);
    texts.Label3 = Counter(accepted);
    texts.RxLabel6 = FormatFloat("###,###.## E", static_cast<double>(accepted) * ColumnPrice);
    // Example: with full 200 and accepted 50, the label reads 100 − 25 = 75.00 %.
    if (full > 0) {
        texts.Label6 = FormatFloat("0.00 %", 100.0 - static_cast<double>(accepted) * 100.0 /
                                                         static_cast<double>(full));
    }
    return texts;
}

std::string GeneratorTexts::LongRunQuestion(double fullSize) {
    // From about 1.8e19 the value no longer fits in uint64, so it is shown as a multiple of 10^18
    // instead. For example, 2.5e19 gives "25.0 × 10^18".
    const std::string size = fullSize < 1.8e19 ? Counter(static_cast<std::uint64_t>(fullSize))
                                               : FormatFloat("0.0", fullSize / 1e18) + " × 10^18";
    return "Το πλήρες σύστημα έχει " + size + " στήλες.\nΗ επεξεργασία μπορεί να κρατήσει " +
           Duration(EstimatedSeconds(fullSize)) + ".\nΝα συνεχίσω;";
}

std::string GeneratorTexts::Duration(double seconds) {
    struct Unit {
        double seconds;
        const char* one;
        const char* many;
    };
    static constexpr Unit units[] = {
        {365.25 * 86400, "χρόνο", "χρόνια"},
        {86400, "ημέρα", "ημέρες"},
        {3600, "ώρα", "ώρες"},
        {60, "λεπτό", "λεπτά"},
    };
    // Units are tried from largest to smallest, so the first one that seconds reaches wins. For
    // example, 5400 s is below a day but at least an hour, so it becomes round(1.5) = 2 hours.
    for (const Unit& unit : units) {
        if (seconds >= unit.seconds) {
            const double count = std::round(seconds / unit.seconds);
            // A unit is chosen only when seconds ≥ unit, so count is at least 1, and exactly 1
            // selects the singular.
            return FormatFloat("###,###,###,###", count) + " " +
                   (count == 1 ? unit.one : unit.many);
        }
    }
    // Below a minute, whole seconds are shown; a negative value shows as 0.
    return FormatFloat("0", std::max(seconds, 0.0)) + " δευτ.";
}

std::string GeneratorTexts::Progress(double shareDone, double secondsLeft) {
    // shareDone is a fraction, so 0.42 shows as 42.
    return FormatFloat("0", shareDone * 100.0) + " %  -  απομένουν " + Duration(secondsLeft);
}

} // namespace zeph
