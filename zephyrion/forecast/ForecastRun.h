#pragma once

#include <string>

namespace zeph {

class CouponGrid;
class ForecastObserver;
class MatchEvaluator;
class SharedTables;

// `ForecastRun` ("Ζεφύρια Πρόβλεψη"): evaluates every row of the coupon grid, writes the points
// into "ΠΓ"/"ΠΦ" and one fragment per evaluated match into "chief.asp", and, when it was not
// cancelled, sorts the grid by "ΠΓ", largest first.
class ForecastRun {
  public:
    static constexpr const char* FileName = "chief.asp";
    static constexpr int ForecastColumnWidth = 35;

    struct Result {
        bool finished = false; // the loop ran to its end (not cancelled)
        int rowsEvaluated = 0;
        bool written = false; // "chief.asp" was written
        std::string error;    // Greek text when it could not be written
    };

    // `path` is the output file; it is written in code page 1253 through a temporary file, so
    // a failed write leaves the previous one. The cancel flag is cleared at the start and
    // polled before every row.
    static Result Run(MatchEvaluator& evaluator, CouponGrid& grid, SharedTables& tables,
                      ForecastObserver& observer, const std::string& path);
};

} // namespace zeph
