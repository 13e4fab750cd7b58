#pragma once

#include "ColumnStore.h"

#include <array>
#include <cstdint>
#include <span>

namespace zeph {

// The analytic check ("Αναλυτική διαλογή"): for every set of K winning matches out of the
// positions 1..N, how many stored columns hit 0..10 of their first L entries, with the
// smallest and largest of each count over all sets and the number of sets in which no column
// hits L ("lost" sets).
//
// A column's hits are its entries among its first min(L, k) entries (k its entry count; the
// entries beyond k carry no meaning) whose position lies in the set.
//
// The sets are walked in lexicographic order, but each column is never compared entry by
// entry: the columns are held as one bit set per position, and the walk keeps, for each
// chosen prefix of a set, the columns by their hits so far (one bit set per hit count). A
// set then costs one AND and population count per word and hit count, and a new prefix one
// shift of the hit sets. The results are exactly those of comparing every pair.
//
// With several threads the sets are cut, by their rank in that order, into ranges that
// workers walk in parallel; the calling thread takes the ranges in order, calls the observer at
// the same progress points with the same counts as one thread would, and, when it stops there,
// walks the rest of the stopped range's sets itself, so that a cancelled result is the same as
// well.
class AnalyticCheck {
  public:
    static constexpr int MaxLength = 10;
    static constexpr int HitCounts = 11; // 0..10
    static constexpr int MaxMatches = 666;
    static constexpr std::int64_t NoSmallest = 999999999;
    // The pair counter brings a progress point at every multiple of this; so does the set
    // count, so that a store without columns can be cancelled too.
    static constexpr std::uint64_t ProgressInterval = 65536;

    struct Request {
        int length = 0;  // L: entries of a column that count, 1..10
        int matches = 0; // N: the positions 1..N that can win
        int hits = 0;    // K: the winning matches of a set, L <= K <= N
    };

    struct Progress {
        std::uint64_t pairs = 0; // column examinations so far
        std::uint64_t sets = 0;
        std::uint64_t lost = 0;
    };

    struct Result {
        bool finished = false; // false: cancelled (or a request out of range)
        Progress counts;
        std::array<std::int64_t, HitCounts> smallest;
        std::array<std::int64_t, HitCounts> largest;
        Result() {
            smallest.fill(NoSmallest);
            largest.fill(0);
        }
    };

    // Called at the progress points; returning false stops the run at once.
    class Observer {
      public:
        virtual ~Observer() = default;
        virtual bool Continue(const Progress& progress) = 0;
    };

    // 1 <= L <= 10, L <= K <= N <= 666.
    static bool Valid(const Request& request);

    // Reads the columns once at the start; the run never looks at them again. `threads`: 0 =
    // one per core. The observer is called on the calling thread.
    static Result Run(std::span<const SystemColumn> columns, const Request& request,
                      Observer* observer = nullptr, int threads = 0);
    static Result Run(const ColumnStore& columns, const Request& request,
                      Observer* observer = nullptr, int threads = 0) {
        return Run(columns.used(), request, observer, threads);
    }
};

} // namespace zeph
