#pragma once

#include "CouponTables.h"
#include "FlagMatrix.h"
#include "MatchDatabase.h"
#include "SharedTables.h"
#include "SystemLimits.h"

#include <memory>
#include <string>

namespace zeph {

// The state that a system file carries, loaded for `check` and `analytic`.
struct LoadedSystem {
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    std::unique_ptr<MatchDatabase> database = std::make_unique<MatchDatabase>();
    SystemLimits limits;

    // False, with the reader's message, when the file is refused.
    bool Load(const std::string& path, std::string& error);
};

// The winning outcomes of `--win`: "CODE:ROW,..." with CODE a coupon code 111..666 and ROW an
// outcome row 18..57 or one of the labels 1, X (also the Greek Χ) and 2. Adds them to
// `winning`; false, with what is wrong, for a list that does not read.
bool ParseWinning(const std::string& list, FlagMatrix& winning, std::string& error);

// A whole number lo..hi written in digits.
bool ParseWhole(const std::string& text, int lo, int hi, int& value);

} // namespace zeph
