#pragma once

#include <array>

namespace zeph {

// The derived odds of a match. The results files give only the "1", "X", "2" odds; the other
// 37 outcomes of the coupon are priced by this model:
//
// 1. The 1X2 odds o1, oX, o2 carry the bookmaker's margin M = 1/o1 + 1/oX + 1/o2 (at least 1);
//    the fair probabilities are q = (1/o) / M.
// 2. Home and away goals are independent Poisson counts with expectations λh and λa, fitted so
//    that the model's home-win and away-win probabilities equal qH and qA (the draw follows).
// 3. Each side scores 45% of its expected goals in the first half and 55% in the second, both
//    halves Poisson and independent, which gives the nine half-time/full-time outcomes.
// 4. Double chances use the fair probabilities directly: 1X = qH + qX, 12 = qH + qA,
//    X2 = qX + qA.
// 5. Every derived outcome of probability p is offered at 1 / (p × margin), with the 1X2
//    margin M for the double chances and M + 0.10 for half-time/full-time and exact scores
//    (the company takes more on the long shots), rounded to two decimals and held within
//    1.01 .. 100.
class OddsModel {
  public:
    static constexpr double FirstHalfShare = 0.45;
    static constexpr double ExtraMargin = 0.10;
    static constexpr double MinOdds = 1.01;
    static constexpr double MaxOdds = 100.0;

    // Probabilities (or odds) of the 40 outcome rows 18..57, index = row - 18.
    using Outcomes = std::array<double, 40>;

    struct Goals {
        double home = 0.0; // λh
        double away = 0.0; // λa
        bool converged = false;
    };

    // The 1X2 margin, never below 1.
    static double Margin(double o1, double oX, double o2);
    // λh and λa whose home-win and away-win probabilities are the given ones.
    static Goals FitGoals(double homeWin, double awayWin);
    // Model probabilities of every outcome row for the given goal expectations (the double
    // chances from the model's own 1X2).
    static Outcomes Probabilities(double home, double away);
    // The offered odds of a probability under a margin: rounded and held within the limits.
    static double OfferedOdds(double probability, double margin);
    // The 40 odds of a match: rows 18..20 are the given odds rounded to two decimals, the
    // others derived. `goals`, when given, receives the fitted expectations.
    static Outcomes Derive(double o1, double oX, double o2, Goals* goals = nullptr);
};

} // namespace zeph
