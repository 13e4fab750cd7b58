#pragma once

#include "GeneratorObserver.h"
#include "GeneratorSettings.h"
#include "MatchRecord.h"
#include "SharedTables.h"

#include <array>
#include <cstdint>
#include <deque>
#include <span>

namespace zeph {

// The generator written plainly, step by step as the program defines it: every column built
// and run through every filter in order, reading the tables directly. The tests compare the
// real generator with it, and the benchmark measures against it.
class LiteralGenerator {
  public:
    LiteralGenerator(SharedTables& tables, std::span<const MatchRecord, 667> oddsTable);

    // False when the cancel flag stopped the run.
    bool Run(const GeneratorSettings& settings, GeneratorObserver* observer = nullptr);

  private:
    static constexpr int Sizes = 10;

    int Positions() const;
    int OutcomeCount(int position) const;
    int OutcomeRow(int position, int index) const;
    int Code(int position) const;
    bool Column(int k);
    bool Rejected(int k);
    int CountSatisfied(int group, int k) const;
    bool ContraSatisfied(int group, int contra, int k) const;
    bool GroupPasses(int group, int k) const;
    bool SimilarityRejects(int k) const;
    void Store(int k);
    void FinishRecent();

    SharedTables& m_tables;
    std::span<const MatchRecord, 667> m_odds;
    GeneratorObserver* m_observer = nullptr;

    bool m_similarity = false;
    int m_limit = 0;
    int m_window = 0;
    bool m_oddsActive = false;
    double m_lower = 0.0;
    double m_upper = 0.0;
    std::int64_t m_n = 1;
    std::int64_t m_j = 0;
    int m_interval = 65536;
    std::array<int, 7> m_class = {};
    std::array<bool, 7> m_inSuperGroup = {};
    std::deque<SystemColumn> m_recent;

    std::array<int, Sizes + 1> m_c = {}; // c[1..k]
    std::array<int, Sizes + 1> m_o = {}; // o[1..k]
};

} // namespace zeph
