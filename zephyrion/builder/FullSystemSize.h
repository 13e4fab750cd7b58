#pragma once

#include "GeneratorSettings.h"
#include "SharedTables.h"

namespace zeph {

// The number of columns a run will generate, in closed form: for every enabled size k the sum,
// over the combinations of k positions that the consecutive option and the parity filter let
// through, of the product of their outcome counts (without either, the elementary symmetric
// sum of degree k of the outcome counts). A double: exact up to 2^53, and the size of a run of
// years beyond. Reads the table form of `SelectedMatches` as the run does.
double FullSystemSize(const SharedTables& tables, const GeneratorSettings& settings);

} // namespace zeph
