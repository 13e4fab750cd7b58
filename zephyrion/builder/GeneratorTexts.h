#pragma once

#include "CounterTexts.h"
#include "SystemCounters.h"

#include <cstdint>
#include <string>

namespace zeph {

// The texts that the window shows around a run.
struct GeneratorTexts {
    static constexpr double ColumnPrice = 0.3; // euro per column
    // A rate that a run with contra groups keeps up on this kind of machine; the estimate that
    // asks the player before a long run leans on it.
    static constexpr double AssumedColumnsPerSecond = 20e6;
    static constexpr double LongRunSeconds = 15 * 60;

    // `Label1` and `Label3`: a counter in the pattern "###,###,###,###".
    static std::string Counter(std::uint64_t value);

    // The labels at the end of a run: `Label1`, `Label3`, `RxLabel6` = AcceptedCount × 0.3 in
    // "###,###.## E" and `Label6` = 100 − AcceptedCount × 100 / FullCount in "0.00 %". With
    // FullCount 0, `Label6` is empty: the label keeps its old text.
    static CounterTexts Final(const SystemCounters& counters);

    // How long a run of `fullSize` columns may take, in seconds, at the assumed rate.
    static double EstimatedSeconds(double fullSize) { return fullSize / AssumedColumnsPerSecond; }
    static bool IsLongRun(double fullSize) { return EstimatedSeconds(fullSize) > LongRunSeconds; }
    // The question before a long run.
    static std::string LongRunQuestion(double fullSize);
    // A duration for the player: "45 δευτ.", "12 λεπτά", "3 ώρες", "2 ημέρες", "40 χρόνια".
    static std::string Duration(double seconds);
    // The text of the progress bar: share done and time left.
    static std::string Progress(double shareDone, double secondsLeft);
};

} // namespace zeph
