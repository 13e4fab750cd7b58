// The derived odds: the fitted goals reproduce the given odds, the outcome families are
// consistent with each other, and the margins are the stated ones.
#include "OddsModel.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zeph {
namespace {

double Sum(const OddsModel::Outcomes& p, std::size_t first, std::size_t count) {
    return std::accumulate(p.begin() + static_cast<std::ptrdiff_t>(first),
                           p.begin() + static_cast<std::ptrdiff_t>(first + count), 0.0);
}

TEST(OddsModel, FittedGoalsReproduceTheOneXTwoOdds) {
    const double odds[][3] = {{2.10, 3.40, 3.60},
                              {1.12, 9.00, 21.0},
                              {4.33, 4.00, 1.70},
                              {2.90, 2.90, 2.90},
                              {1.01, 26.0, 51.0}};
    for (const auto& o : odds) {
        SCOPED_TRACE(o[0]);
        const double margin = OddsModel::Margin(o[0], o[1], o[2]);
        OddsModel::Goals goals;
        OddsModel::Derive(o[0], o[1], o[2], &goals);
        EXPECT_TRUE(goals.converged);
        const OddsModel::Outcomes p = OddsModel::Probabilities(goals.home, goals.away);
        EXPECT_NEAR(p[0], 1.0 / o[0] / margin, 1e-8);
        EXPECT_NEAR(p[1], 1.0 / o[1] / margin, 1e-8);
        EXPECT_NEAR(p[2], 1.0 / o[2] / margin, 1e-8);
    }
}

TEST(OddsModel, OutcomeFamiliesAgree) {
    const OddsModel::Outcomes p = OddsModel::Probabilities(1.7, 0.9);
    EXPECT_NEAR(Sum(p, 0, 3), 1.0, 1e-9);
    EXPECT_NEAR(Sum(p, 6, 9), 1.0, 1e-9);
    EXPECT_NEAR(Sum(p, 15, 25), 1.0, 1e-9);
    // Half-time/full-time summed over the half-time sign gives the final sign.
    for (std::size_t ft = 0; ft < 3; ++ft) {
        EXPECT_NEAR(p[6 + ft] + p[9 + ft] + p[12 + ft], p[ft], 1e-9) << ft;
    }
    // Exact scores summed by sign. "4+-4+" also holds scores such as 6-4, so the diagonal
    // is a little more than the draw and the classes above it a little less than the wins.
    double homeWins = 0.0, draws = 0.0;
    for (std::size_t h = 0; h < 5; ++h) {
        draws += p[15 + 6 * h];
        for (std::size_t a = 0; a < h; ++a) {
            homeWins += p[15 + 5 * h + a];
        }
    }
    EXPECT_GT(draws, p[1]);
    EXPECT_NEAR(draws, p[1], 0.01);
    EXPECT_NEAR(homeWins, p[0], 0.01);
    EXPECT_LT(homeWins, p[0]);
}

TEST(OddsModel, DerivedOddsCarryTheStatedMargins) {
    const double o1 = 2.10, oX = 3.40, o2 = 3.60;
    const double margin = OddsModel::Margin(o1, oX, o2);
    OddsModel::Goals goals;
    const OddsModel::Outcomes odds = OddsModel::Derive(o1, oX, o2, &goals);
    EXPECT_EQ(odds[0], 2.10);
    // A double chance is the two odds combined: 1 / (1/o1 + 1/oX).
    EXPECT_NEAR(odds[3], 1.0 / (1.0 / o1 + 1.0 / oX), 0.005);
    EXPECT_NEAR(odds[5], 1.0 / (1.0 / oX + 1.0 / o2), 0.005);
    // Half-time/full-time: the book over its nine outcomes is margin + 0.10 (up to rounding).
    double book = 0.0;
    for (std::size_t i = 6; i < 15; ++i) {
        book += 1.0 / odds[i];
    }
    EXPECT_NEAR(book, margin + OddsModel::ExtraMargin, 0.02);
    EXPECT_GT(goals.home, goals.away);
}

TEST(OddsModel, OddsAreHeldWithinTheGridLimits) {
    EXPECT_EQ(OddsModel::OfferedOdds(0.999, 1.05), 1.01);
    EXPECT_EQ(OddsModel::OfferedOdds(0.0001, 1.05), 100.0);
    EXPECT_EQ(OddsModel::OfferedOdds(0.0, 1.05), 100.0);
    EXPECT_EQ(OddsModel::OfferedOdds(0.5, 1.0), 2.0);
}

} // namespace
} // namespace zeph
