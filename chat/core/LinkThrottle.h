#pragma once

#include <chrono>
#include <optional>

namespace zeph {

// "AutoShow" opens at most one page in a while, however many addresses a room sends.
class LinkThrottle {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds Gap{5};

    // True (and the time is kept) when no page was opened in the last Gap.
    bool Allow(Clock::time_point now);

  private:
    std::optional<Clock::time_point> m_last;
};

} // namespace zeph
