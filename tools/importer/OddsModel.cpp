/*
 * Prices all 40 outcome rows of a match from its 1X2 odds. Poisson distributions are cut at 30
 * goals per side. A Newton fit finds the home and away expectations that reproduce the fair win
 * probabilities. Probabilities turns those expectations into the outcome probabilities, and
 * OfferedOdds turns each probability into rounded odds. Derive chains Margin, FitGoals,
 * Probabilities and OfferedOdds. Index layout: 0–2 for 1X2, 3–5 for the double chances, 6–14 for
 * half-time/full-time in threes by half-time sign, and 15–39 for score classes at 15 + 5·home +
 * away.
 */
#include "OddsModel.h"

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

// Goals beyond this many per side are left out of the sums; with expectations held below 8
// what they carry is below 1e-6.
constexpr int MaxGoals = 30;
// Bounds for the expectations during the fit, applied in log space at each step.
constexpr double MinExpectation = 0.02;
constexpr double MaxExpectation = 8.0;

using Pmf = std::array<double, MaxGoals + 1>;

// Uses the recurrence p[k] = p[k−1]·λ/k. For λ = 1 this gives about 0.368, 0.368, 0.184, 0.061.
Pmf Poisson(double lambda) {
    Pmf p{};
    p[0] = std::exp(-lambda);
    for (int k = 1; k <= MaxGoals; ++k) {
        p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k - 1)] * lambda / k;
    }
    return p;
}

// Probabilities that the first count is larger, and that the second is larger.
void WinProbabilities(const Pmf& home, const Pmf& away, double& homeWin, double& awayWin) {
    // The running sums are added after use, so each term pairs k with strictly fewer goals on the
    // other side. Ties are left out, and they make up the draw.
    double homeBelow = 0.0; // P(home < k)
    double awayBelow = 0.0; // P(away < k)
    homeWin = awayWin = 0.0;
    for (std::size_t k = 0; k <= MaxGoals; ++k) {
        homeWin += home[k] * awayBelow;
        awayWin += away[k] * homeBelow;
        homeBelow += home[k];
        awayBelow += away[k];
    }
}

// Distribution of home − away goals, index = difference + MaxGoals.
using Difference = std::array<double, 2 * MaxGoals + 1>;

Difference DifferenceOf(const Pmf& home, const Pmf& away) {
    Difference d{};
    for (std::size_t h = 0; h <= MaxGoals; ++h) {
        for (std::size_t a = 0; a <= MaxGoals; ++a) {
            // The index is h − a + 30. For example, h = 2 and a = 5 land at 27, which is a
            // difference of −3.
            d[h + MaxGoals - a] += home[h] * away[a];
        }
    }
    return d;
}

double Round2(double value) {
    // Rounds to cents: 1.456 becomes 1.46.
    return std::round(value * 100.0) / 100.0;
}

} // namespace

double OddsModel::Margin(double o1, double oX, double o2) {
    // Odds whose inverses sum below 1 are treated as margin 1. For example, 2, 4, 5 sum to 0.95,
    // which becomes 1, so their fair probabilities then total 0.95.
    return std::max(1.0, 1.0 / o1 + 1.0 / oX + 1.0 / o2);
}

OddsModel::Goals OddsModel::FitGoals(double homeWin, double awayWin) {
    // Newton's method on the logarithms of the expectations, which keeps them positive.
    double x = std::log(1.4);
    double y = std::log(1.1);
    auto residual = [&](double lx, double ly, double& r1, double& r2) {
        double h = 0.0, a = 0.0;
        WinProbabilities(Poisson(std::exp(lx)), Poisson(std::exp(ly)), h, a);
        r1 = h - homeWin;
        r2 = a - awayWin;
    };
    const double lo = std::log(MinExpectation);
    const double hi = std::log(MaxExpectation);
    Goals goals;
    for (int iteration = 0; iteration < 60; ++iteration) {
        double r1 = 0.0, r2 = 0.0;
        residual(x, y, r1, r2);
        if (std::abs(r1) + std::abs(r2) < 1e-10) {
            goals.converged = true;
            break;
        }
        constexpr double step = 1e-6;
        double r1x = 0.0, r2x = 0.0, r1y = 0.0, r2y = 0.0;
        residual(x + step, y, r1x, r2x);
        residual(x, y + step, r1y, r2y);
        // Forward-difference Jacobian, with a step of 1e-6 in log λ.
        const double j11 = (r1x - r1) / step, j21 = (r2x - r2) / step;
        const double j12 = (r1y - r1) / step, j22 = (r2y - r2) / step;
        const double det = j11 * j22 - j12 * j21;
        if (std::abs(det) < 1e-14) {
            break;
        }
        double dx = -(j22 * r1 - j12 * r2) / det;
        double dy = -(j11 * r2 - j21 * r1) / det;
        const double largest = std::max(std::abs(dx), std::abs(dy));
        // The step is scaled so no component exceeds 1 in log space, which means λ changes by at
        // most a factor of e per iteration.
        if (largest > 1.0) {
            dx /= largest;
            dy /= largest;
        }
        x = std::clamp(x + dx, lo, hi);
        y = std::clamp(y + dy, lo, hi);
    }
    goals.home = std::exp(x);
    goals.away = std::exp(y);
    return goals;
}

OddsModel::Outcomes OddsModel::Probabilities(double home, double away) {
    Outcomes p{};
    const Pmf fullHome = Poisson(home);
    const Pmf fullAway = Poisson(away);
    double homeWin = 0.0, awayWin = 0.0;
    WinProbabilities(fullHome, fullAway, homeWin, awayWin);
    // The draw is whatever the two wins leave, never below zero.
    const double draw = std::max(0.0, 1.0 - homeWin - awayWin);
    p[0] = homeWin;
    p[1] = draw;
    p[2] = awayWin;
    p[3] = homeWin + draw;
    p[4] = homeWin + awayWin;
    p[5] = draw + awayWin;

    // Half-time/full-time: the first-half difference d1 and the second-half difference d2;
    // the match ends 1 when d1 + d2 > 0.
    const Difference first =
        DifferenceOf(Poisson(home * FirstHalfShare), Poisson(away * FirstHalfShare));
    const Difference second = DifferenceOf(Poisson(home * (1.0 - FirstHalfShare)),
                                           Poisson(away * (1.0 - FirstHalfShare)));
    // Cumulative distribution of the second-half difference, on the same offset index as
    // DifferenceOf.
    Difference secondAtMost{}; // P(d2 <= k)
    double running = 0.0;
    for (std::size_t k = 0; k < second.size(); ++k) {
        running += second[k];
        secondAtMost[k] = running;
    }
    // Outside the table the cumulative value is 0 below and 1 above.
    auto atMost = [&](int d) {
        const int index = d + MaxGoals;
        if (index < 0) {
            return 0.0;
        }
        return index >= static_cast<int>(secondAtMost.size())
                   ? 1.0
                   : secondAtMost[static_cast<std::size_t>(index)];
    };
    // For each first-half difference d1, the full-time sign depends on d2 against −d1. For d1 = 1:
    // the away side wins if d2 ≤ −2, it ends level if d2 = −1, and the home side wins if d2 ≥ 0.
    for (int d1 = -MaxGoals; d1 <= MaxGoals; ++d1) {
        const double weight = first[static_cast<std::size_t>(d1 + MaxGoals)];
        const int halfTime = d1 > 0 ? 0 : d1 == 0 ? 1 : 2; // 1, X, 2
        const double awayWins = atMost(-d1 - 1);           // d2 < -d1
        const double level = atMost(-d1) - awayWins;       // d2 = -d1
        const double homeWins = 1.0 - atMost(-d1);         // d2 > -d1
        // Row 6 + 3·halfTime, then full-time 1, X, 2. So 6–8 follow half-time 1, 9–11 follow X,
        // and 12–14 follow 2. For example, index 9 is X-1.
        const std::size_t row = 6 + static_cast<std::size_t>(3 * halfTime);
        p[row] += weight * homeWins;
        p[row + 1] += weight * level;
        p[row + 2] += weight * awayWins;
    }

    // Exact scores in classes 0, 1, 2, 3, 4+ per side.
    std::array<double, 5> homeClass{}, awayClass{};
    // Classes 0 to 3 are exact, and class 4 takes the rest of each distribution. A score class
    // probability is the product of the two sides' class probabilities.
    for (std::size_t k = 0; k < 4; ++k) {
        homeClass[k] = fullHome[k];
        awayClass[k] = fullAway[k];
    }
    homeClass[4] = std::max(0.0, 1.0 - fullHome[0] - fullHome[1] - fullHome[2] - fullHome[3]);
    awayClass[4] = std::max(0.0, 1.0 - fullAway[0] - fullAway[1] - fullAway[2] - fullAway[3]);
    for (std::size_t h = 0; h < 5; ++h) {
        for (std::size_t a = 0; a < 5; ++a) {
            p[15 + 5 * h + a] = homeClass[h] * awayClass[a];
        }
    }
    return p;
}

double OddsModel::OfferedOdds(double probability, double margin) {
    // This test also catches NaN, which gets the maximum odds. Example: p = 0.3 with margin 1.15
    // gives 1/0.345 = 2.898, which rounds to 2.90.
    if (!(probability > 0.0)) {
        return MaxOdds;
    }
    return std::clamp(Round2(1.0 / (probability * margin)), MinOdds, MaxOdds);
}

OddsModel::Outcomes OddsModel::Derive(double o1, double oX, double o2, Goals* goals) {
    const double margin = Margin(o1, oX, o2);
    // Fair probabilities. For 2.00, 3.40, 3.80 the margin is about 1.0573, giving qH ≈ 0.473, qX ≈
    // 0.278, qA ≈ 0.249.
    const double qHome = 1.0 / o1 / margin;
    const double qDraw = 1.0 / oX / margin;
    const double qAway = 1.0 / o2 / margin;
    const Goals fitted = FitGoals(qHome, qAway);
    if (goals != nullptr) {
        *goals = fitted;
    }
    const Outcomes model = Probabilities(fitted.home, fitted.away);

    Outcomes odds{};
    // The given odds are only rounded, not clamped to MinOdds and MaxOdds.
    odds[0] = Round2(o1);
    odds[1] = Round2(oX);
    odds[2] = Round2(o2);
    // The double chances use the fair q, not the model. In the example, 1X is 0.751 × 1.0573 ≈
    // 0.794, offered at 1.26.
    odds[3] = OfferedOdds(qHome + qDraw, margin);
    odds[4] = OfferedOdds(qHome + qAway, margin);
    odds[5] = OfferedOdds(qDraw + qAway, margin);
    for (std::size_t i = 6; i < odds.size(); ++i) {
        // Half-time/full-time and score rows take their model probability with the margin raised
        // by ExtraMargin.
        odds[i] = OfferedOdds(model[i], margin + ExtraMargin);
    }
    return odds;
}

} // namespace zeph
