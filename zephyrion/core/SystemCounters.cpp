/*
 * Resets the full and the accepted generation counters together.
 */
#include "SystemCounters.h"

namespace zeph {

void SystemCounters::clear() {
    m_full.clear();
    m_accepted.clear();
}

} // namespace zeph
