#pragma once

// A 60000-record match database for the companion programs' benchmarks, built in memory: 11
// championships of 40 teams, the odds of "1", "X", "2" in two decimals drawn around typical
// prices (several hundred distinct values per sign), results, half-time/full-time pairs and
// scores as the database holds them.
#include "Cp1253.h"
#include "MatchRecord.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zeph::bench {

inline const std::vector<MatchRecord>& CompanionDatabase() {
    static const std::vector<MatchRecord> records = [] {
        constexpr int Count = 60000;
        const char* codes[] = {"ΕΛ1", "ΑΓ1", "ΙΣ1", "ΙΤ1", "ΓΕ1", "ΓΑ1",
                               "ΟΛ1", "ΠΟ1", "ΒΕ1", "ΤΟ1", "ΣΚ1"};
        const char* halfTimes[] = {"1-1", "1-X", "1-2", "X-1", "X-X", "X-2", "2-1", "2-X", "2-2"};
        std::mt19937 random(2023);
        std::lognormal_distribution<double> price(0.9, 0.45);
        std::uniform_int_distribution<int> team(0, 39), goals(0, 5), half(0, 8);
        std::vector<MatchRecord> out(Count);
        for (int i = 0; i < Count; ++i) {
            MatchRecord& r = out[static_cast<std::size_t>(i)];
            r = EmptyMatchRecord();
            const int championship = i % 11;
            r.mdate = 40000 + i / 40;
            r.mkratos.set(codes[championship]);
            const std::string prefix = "Ομάδα " + std::to_string(championship) + "-";
            r.mhome.set(prefix + std::to_string(team(random)));
            r.maway.set(prefix + std::to_string(team(random)));
            for (int s = 0; s < 3; ++s) {
                const double odds = std::clamp(price(random) + (s == 1 ? 1.0 : 0.0), 1.01, 40.0);
                r.apod[s] = std::round(odds * 100) / 100;
            }
            const int h = goals(random), a = goals(random);
            const std::string home = h >= 4 ? "4+" : std::to_string(h);
            const std::string away = a >= 4 ? "4+" : std::to_string(a);
            r.mhmix.set(home + "-" + away);
            r.mskor.set(home + "-" + away);
            r.mht.set(halfTimes[half(random)]);
            r.msimio = i + 100 < Count ? (h > a ? 1 : h == a ? 2 : 3) : 0; // the coupon last
        }
        return out;
    }();
    return records;
}

inline int CompanionResultBound() {
    const auto& records = CompanionDatabase();
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
        if (records[static_cast<std::size_t>(i)].msimio > 0) {
            return i - 1;
        }
    }
    return 0;
}

} // namespace zeph::bench
