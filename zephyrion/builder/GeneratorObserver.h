#pragma once

#include "SystemCounters.h"

namespace zeph {

// What the caller of a run hears at its progress points (every 65536 columns, every 256 when a
// group holds more than 30 contras), on the thread that runs the generator. The run reads the
// cancel flag of the tables at every point ("Ακύρωση" sets it from any thread) and, when it goes
// on, shows the counters.
class GeneratorObserver {
  public:
    virtual ~GeneratorObserver() = default;
    // Before the cancel flag is read: a caller may set it here (the command line does, after
    // Ctrl-C).
    virtual void AtProgressPoint() {}
    // `Label1` = FullCount and `Label3` = AcceptedCount; not called at the point that finds the
    // cancel flag set, so the labels keep the values of the point before.
    virtual void ShowProgress(const SystemCounters& counters) = 0;
};

} // namespace zeph
