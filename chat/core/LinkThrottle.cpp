/*
 * Allows a page only when none was allowed within Gap, keeping each allowed time.
 */
#include "LinkThrottle.h"

namespace zeph {

bool LinkThrottle::Allow(Clock::time_point now) {
    if (m_last && now - *m_last < Gap) {
        return false;
    }
    m_last = now;
    return true;
}

} // namespace zeph
