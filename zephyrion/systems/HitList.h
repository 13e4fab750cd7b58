#pragma once

#include "ContraGroup.h"

#include <string_view>

namespace zeph {

// The hit flags of a typed hit list (the answer to "Δώσε τα ορια Απο εως Χωρισμένα με ΚΟΜΜΑ
// (,) "): every digit sets the flag of that many hits, "A" or "a" the flag of 10, and every
// other character is ignored. So "1,2,A" allows 1, 2 and 10 hits, and "10" allows 1 and 0.
ContraGroup::HitFlags ParseHitList(std::string_view answer);

} // namespace zeph
