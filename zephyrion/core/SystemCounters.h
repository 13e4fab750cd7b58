#pragma once

#include "ExactCounter.h"

namespace zeph {

// The counters of a generation: `FullCount`, every column generated ("Πλήρες"), and
// `AcceptedCount`, every column kept ("Δεκτές"), also beyond the store's capacity.
class SystemCounters {
  public:
    ExactCounter& FullCount() { return m_full; }
    const ExactCounter& FullCount() const { return m_full; }
    ExactCounter& AcceptedCount() { return m_accepted; }
    const ExactCounter& AcceptedCount() const { return m_accepted; }

    void clear();

  private:
    ExactCounter m_full;
    ExactCounter m_accepted;
};

} // namespace zeph
