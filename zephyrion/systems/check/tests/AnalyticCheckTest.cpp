// The analytic check: hand-counted cases, its texts, cancelling, and a property test against
// the pair-by-pair loop on random systems.
#include "AnalyticCheck.h"
#include "AnalyticTexts.h"
#include "LiteralAnalyticCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace zeph {
namespace {

std::unique_ptr<ColumnStore> Store(const std::vector<std::vector<int>>& columns) {
    auto store = std::make_unique<ColumnStore>(ColumnStore::SystemCapacity);
    for (const std::vector<int>& positions : columns) {
        SystemColumn column;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            column.SetEntry(static_cast<int>(i), positions[i], 18);
        }
        column.SetEntryCount(static_cast<int>(positions.size()));
        store->Append(column);
    }
    return store;
}

void ExpectSame(const AnalyticCheck::Result& fast, const AnalyticCheck::Result& literal) {
    EXPECT_EQ(fast.finished, literal.finished);
    EXPECT_EQ(fast.counts.pairs, literal.counts.pairs);
    EXPECT_EQ(fast.counts.sets, literal.counts.sets);
    EXPECT_EQ(fast.counts.lost, literal.counts.lost);
    EXPECT_EQ(fast.smallest, literal.smallest);
    EXPECT_EQ(fast.largest, literal.largest);
}

TEST(AnalyticCheckTest, KEqualToLEqualToNHasExactlyOneSet) {
    // Three 3-fold columns on 3 matches: the one set 1,2,3 is won by every whole column.
    const auto store = Store({{1, 2, 3}, {3, 1, 2}, {1, 2, 4}});
    const AnalyticCheck::Result result = AnalyticCheck::Run(*store, {3, 3, 3});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.counts.sets, 1u);
    EXPECT_EQ(result.counts.pairs, 3u);
    EXPECT_EQ(result.counts.lost, 0u);
    EXPECT_EQ(AnalyticTexts::Range(result, 3), "2 - 2");
    EXPECT_EQ(AnalyticTexts::Range(result, 2), "1 - 1");
    EXPECT_EQ(AnalyticTexts::Range(result, 10), "0 - 0");
}

TEST(AnalyticCheckTest, CountsHitsPerSetByHand) {
    // N 4, K 2, L 2: the pairs {1,2} and {3,4} as columns. Of the six sets, {1,2} and {3,4}
    // are won by one column each and the other four are lost; a column hits once in four
    // sets and never in one.
    const auto store = Store({{1, 2}, {3, 4}});
    const AnalyticCheck::Result result = AnalyticCheck::Run(*store, {2, 4, 2});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.counts.sets, 6u);
    EXPECT_EQ(result.counts.lost, 4u);
    EXPECT_EQ(AnalyticTexts::Range(result, 0), "0 - 1");
    EXPECT_EQ(AnalyticTexts::Range(result, 1), "0 - 2");
    EXPECT_EQ(AnalyticTexts::Range(result, 2), "0 - 1");
    EXPECT_EQ(AnalyticTexts::Percent(result.counts.lost, 6), "66,67%");
    EXPECT_EQ(AnalyticTexts::PairsToCount(4, 2, 2), "12");
}

TEST(AnalyticCheckTest, CountsOnlyTheFirstLEntriesThatAColumnHas) {
    // L 3: the 4-fold column counts 1, 2, 3; the single counts its one entry (the slot's
    // later entries carry no meaning); position 9 lies beyond N and never hits.
    auto store = Store({{1, 2, 3, 4}, {2}, {9, 1, 2}});
    store->Column(1).SetEntry(1, 3, 18); // stale entry beyond the count
    const AnalyticCheck::Result result = AnalyticCheck::Run(*store, {3, 5, 3});
    const AnalyticCheck::Result literal = testing::LiteralAnalyticCheck(*store, {3, 5, 3});
    ExpectSame(result, literal);
    // Only the set {1,2,3} is won (by the 4-fold column).
    EXPECT_EQ(result.counts.lost, result.counts.sets - 1);
}

TEST(AnalyticCheckTest, RefusesRequestsThatDoNotFit) {
    const auto store = Store({{1, 2}});
    for (const AnalyticCheck::Request request :
         {AnalyticCheck::Request{3, 9, 2}, {2, 4, 5}, {0, 5, 3}, {11, 20, 12}, {2, 700, 3}}) {
        EXPECT_FALSE(AnalyticCheck::Valid(request));
        EXPECT_FALSE(AnalyticCheck::Run(*store, request).finished);
    }
    EXPECT_TRUE(AnalyticCheck::Valid({10, 216, 10}));
}

// Stops at the second progress point and records the points seen.
class StopAtSecondPoint final : public AnalyticCheck::Observer {
  public:
    bool Continue(const AnalyticCheck::Progress& progress) override {
        points.push_back(progress);
        return points.size() < 2;
    }
    std::vector<AnalyticCheck::Progress> points;
};

TEST(AnalyticCheckTest, ProgressPointsComeEvery65536PairsAndCancelStopsAtOnce) {
    std::vector<std::vector<int>> columns(1000, std::vector<int>{1, 2});
    const auto store = Store(columns);
    StopAtSecondPoint observer;
    const AnalyticCheck::Result result = AnalyticCheck::Run(*store, {2, 20, 10}, &observer);
    EXPECT_FALSE(result.finished);
    ASSERT_EQ(observer.points.size(), 2u);
    EXPECT_EQ(observer.points[0].pairs, 66000u); // the set that passes 65536
    EXPECT_EQ(observer.points[1].pairs, 132000u);
    EXPECT_EQ(result.counts.sets, 132u);

    // Without columns the sets bring the points.
    const auto empty = Store({});
    StopAtSecondPoint none;
    const AnalyticCheck::Result idle = AnalyticCheck::Run(*empty, {2, 30, 10}, &none);
    EXPECT_FALSE(idle.finished);
    EXPECT_EQ(idle.counts.sets, 2 * AnalyticCheck::ProgressInterval);
}

TEST(AnalyticCheckTest, WithoutColumnsEverySetIsLost) {
    const auto store = Store({});
    const AnalyticCheck::Result result = AnalyticCheck::Run(*store, {2, 6, 3});
    EXPECT_EQ(result.counts.sets, 20u);
    EXPECT_EQ(result.counts.lost, 20u);
    EXPECT_EQ(AnalyticTexts::Range(result, 0), "0 - 0");
    EXPECT_EQ(AnalyticTexts::Percent(result.counts.lost, 20), "100%");
}

TEST(AnalyticTextsTest, FormatsTheCountsAsTheWindowShowsThem) {
    EXPECT_EQ(AnalyticTexts::StoredColumns(17), "Σύνολο Στηλών που είναι στην μνήμη :17");
    EXPECT_EQ(AnalyticTexts::PairsToCount(30, 12, 20000), "1729864500000");
    EXPECT_EQ(AnalyticTexts::PairsToCount(9, 7, 0), "");
    EXPECT_EQ(AnalyticTexts::Sets(30, 12), 86493225.0);
    EXPECT_GT(AnalyticTexts::Sets(216, 108), 1e60); // far beyond 64 bits, still a number
    EXPECT_EQ(AnalyticTexts::Percent(1, 300), "00,33%");
    EXPECT_EQ(AnalyticTexts::Percent(0, 7), "00%");
    EXPECT_EQ(AnalyticTexts::Percent(0, 0), "");
}

// Random systems with the oddities that files may bring: columns longer and shorter than L,
// repeated positions and positions beyond N.
TEST(AnalyticCheckProperty, MatchesThePairByPairLoopOnRandomSystems) {
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 60; ++trial) {
        const int n = std::uniform_int_distribution<int>(1, 13)(random);
        const int length = std::uniform_int_distribution<int>(1, std::min(n, 10))(random);
        const int k = std::uniform_int_distribution<int>(length, n)(random);
        const int count = std::uniform_int_distribution<int>(0, 150)(random);
        std::vector<std::vector<int>> columns;
        for (int c = 0; c < count; ++c) {
            const int entries = std::uniform_int_distribution<int>(1, 10)(random);
            std::vector<int> positions;
            for (int i = 0; i < entries; ++i) {
                const int roll = std::uniform_int_distribution<int>(0, 19)(random);
                positions.push_back(roll == 0 ? n + 1 + roll
                                    : roll == 1 && !positions.empty()
                                        ? positions.front()
                                        : std::uniform_int_distribution<int>(1, n)(random));
            }
            columns.push_back(positions);
        }
        const auto store = Store(columns);
        const AnalyticCheck::Request request{length, n, k};
        SCOPED_TRACE("N " + std::to_string(n) + " K " + std::to_string(k) + " L " +
                     std::to_string(length) + " columns " + std::to_string(count));
        ExpectSame(AnalyticCheck::Run(*store, request),
                   testing::LiteralAnalyticCheck(*store, request));
    }
}

// Records the progress points and stops at the given one (0: never).
class RecordPoints final : public AnalyticCheck::Observer {
  public:
    explicit RecordPoints(std::size_t stopAt) : m_stopAt(stopAt) {}
    bool Continue(const AnalyticCheck::Progress& progress) override {
        points.push_back({progress.pairs, progress.sets, progress.lost});
        return points.size() != m_stopAt;
    }
    std::vector<std::array<std::uint64_t, 3>> points;

  private:
    std::size_t m_stopAt;
};

// Several threads against one, on systems large enough for many ranges and points: the same
// results, the same progress points, and the same counts and ranges when stopped at a point.
TEST(AnalyticCheckProperty, EveryThreadCountGivesTheResultsAndPointsOfOne) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 16; ++trial) {
        const int n = std::uniform_int_distribution<int>(6, 16)(random);
        const int length = std::uniform_int_distribution<int>(1, std::min(n, 6))(random);
        const int k = std::uniform_int_distribution<int>(length, n)(random);
        std::vector<std::vector<int>> columns(
            std::uniform_int_distribution<std::size_t>(0, 4000)(random));
        for (std::vector<int>& column : columns) {
            for (int i = 0; i < length; ++i) {
                column.push_back(std::uniform_int_distribution<int>(1, n)(random));
            }
        }
        const auto store = Store(columns);
        const AnalyticCheck::Request request{length, n, k};
        const std::size_t stopAt =
            trial % 2 == 0 ? 0 : std::uniform_int_distribution<std::size_t>(1, 40)(random);
        SCOPED_TRACE("N " + std::to_string(n) + " K " + std::to_string(k) + " L " +
                     std::to_string(length) + " columns " + std::to_string(columns.size()) +
                     " stop at " + std::to_string(stopAt));
        RecordPoints one(stopAt);
        const AnalyticCheck::Result expected = AnalyticCheck::Run(*store, request, &one, 1);
        for (const int threads : {2, 3, 7}) {
            RecordPoints several(stopAt);
            ExpectSame(AnalyticCheck::Run(*store, request, &several, threads), expected);
            EXPECT_EQ(several.points, one.points) << threads << " threads";
        }
    }
}

} // namespace
} // namespace zeph
