#pragma once

#include "SystemCounters.h"

namespace zeph {

// What the caller of a run does at its progress points (every 65536 columns, every 256 when a
// group holds more than 30 contras): let pending window messages run, during which "Ακύρωση"
// may set the cancel flag of the tables, and, when the run goes on, show the counters.
class GeneratorObserver {
  public:
    virtual ~GeneratorObserver() = default;
    virtual void ProcessEvents() = 0;
    // `Label1` = FullCount and `Label3` = AcceptedCount; not called at the point that finds the
    // cancel flag set, so the labels keep the values of the point before.
    virtual void ShowProgress(const SystemCounters& counters) = 0;
};

} // namespace zeph
