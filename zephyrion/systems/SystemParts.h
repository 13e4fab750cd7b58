#pragma once

#include "CouponTables.h"
#include "MatchDatabase.h"
#include "SharedTables.h"
#include "SystemLimits.h"

namespace zeph {

// The live state that a system file carries, wherever it lives: the shared tables, the coupon,
// the size flags and keep-one-every-N of the limits, and `LastResultDayStart`.
struct SystemParts {
    SharedTables& tables;
    CouponTables& coupon;
    SystemLimits& limits;
    MatchDatabase& database;
};

} // namespace zeph
