/*
 * Produces the odds-table files. For each of 13 favourite odds levels it fits a match with a fixed
 * total goal expectation and reads chosen outcome probabilities. Those are offered at Margin plus
 * ExtraMargin and written as quoted comma-separated rows in CP1253. All produces four such files
 * for each of tables a and b under pinakes/.
 */
#include "OddsTables.h"

#include "Cp1253.h"
#include "NumberFormat.h"
#include "OddsModel.h"

#include <array>

namespace zeph {
namespace {

constexpr std::array<double, 13> FavouriteOdds = {1.20, 1.30, 1.40, 1.50, 1.60, 1.70, 1.80,
                                                  1.90, 2.00, 2.10, 2.20, 2.30, 2.40};

// Outcome probabilities of a match whose favourite (the home side here) wins with the
// probability of odds `odds` and whose two sides expect `total` goals together.
OddsModel::Outcomes Fitted(double odds, double total) {
    // Bisection on the favourite's expectation between half the total and the total less 0.01,
    // seeking a home-win probability equal to target = 1/(odds × Margin). A larger home share
    // raises the home-win probability, so a shortfall moves lo up. Sixty halvings shrink the
    // interval far below the precision the tables print.
    const double target = 1.0 / (odds * OddsTables::Margin);
    double lo = total / 2.0;
    double hi = total - 0.01;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        if (OddsModel::Probabilities(mid, total - mid)[0] < target) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return OddsModel::Probabilities(lo, total - lo);
}

std::string Odds(double probability) {
    // Each cell is offered with the extra margin used for long shots and printed with two
    // decimals.
    return FormatFloat(
        "##.00", OddsModel::OfferedOdds(probability, OddsTables::Margin + OddsModel::ExtraMargin));
}

// The first row is the header. Then there is one row per favourite level, whose first cell is the
// level itself. lastIsHundred overwrites the last cell with "100"; ScoreDraws uses it for the
// 4+-4+ column.
OddsTables::Grid Build(std::vector<std::string> header, double total,
                       const std::vector<int>& indices, bool lastIsHundred) {
    OddsTables::Grid grid;
    grid.push_back(std::move(header));
    for (double level : FavouriteOdds) {
        const OddsModel::Outcomes p = Fitted(level, total);
        std::vector<std::string> row{FormatFloat("##.00", level)};
        for (int index : indices) {
            row.push_back(Odds(p[static_cast<std::size_t>(index)]));
        }
        if (lastIsHundred) {
            row.back() = "100";
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

// Index into the 40 outcomes of an exact score class (4 = "4+").
int Score(int home, int away) {
    // The position in the score block: Score(1, 0) is 20 and Score(4, 4) is 39.
    return 15 + 5 * home + away;
}

} // namespace

OddsTables::Grid OddsTables::HalfTimeWins(double totalGoals) {
    // 1-1, X-1, 2-1
    return Build({"Απόδ.", "1-1/2-2", "Χ-1/Χ-2", "2-1/1-2"}, totalGoals, {6, 9, 12}, false);
}

OddsTables::Grid OddsTables::HalfTimeDraws(double totalGoals) {
    // 1-X, X-X, 2-X
    return Build({"Φαβορί", "1-Χ", "Χ-Χ", "2-Χ"}, totalGoals, {7, 10, 13}, false);
}

OddsTables::Grid OddsTables::ScoreWins(double totalGoals) {
    return Build(
        {"Απόδ.", "1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4+-0", "4+-1", "4+-2", "4+-3"},
        totalGoals,
        {Score(1, 0), Score(2, 0), Score(2, 1), Score(3, 0), Score(3, 1), Score(3, 2), Score(4, 0),
         Score(4, 1), Score(4, 2), Score(4, 3)},
        false);
}

OddsTables::Grid OddsTables::ScoreDraws(double totalGoals) {
    return Build({"Φαβορί", "0-0", "1-1", "2-2", "3-3", "4+-4+"}, totalGoals,
                 {Score(0, 0), Score(1, 1), Score(2, 2), Score(3, 3), Score(4, 4)}, true);
}

std::string OddsTables::FileText(const Grid& grid) {
    // Every cell is quoted with inner quotes doubled, so a"b becomes "a""b". Each row ends in
    // CRLF, and the whole text is converted to CP1253 at the end.
    std::string text;
    for (const auto& row : grid) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += '"';
            for (char c : row[i]) {
                text += c;
                if (c == '"') {
                    text += '"';
                }
            }
            text += '"';
        }
        text += "\r\n";
    }
    return ToCp1253(text);
}

std::vector<std::pair<std::string, std::string>> OddsTables::All() {
    std::vector<std::pair<std::string, std::string>> out;
    // Letters a and b pair with TableAGoals and TableBGoals. They name the files and set the total
    // goals each grid is fitted to.
    for (const auto& [letter, goals] : {std::pair{"a", TableAGoals}, std::pair{"b", TableBGoals}}) {
        const std::string table(letter);
        out.emplace_back("pinakes/Hmix_" + table + "_12.txt", FileText(HalfTimeWins(goals)));
        out.emplace_back("pinakes/Hmix_" + table + "_x.txt", FileText(HalfTimeDraws(goals)));
        out.emplace_back("pinakes/skor_" + table + "_12.txt", FileText(ScoreWins(goals)));
        out.emplace_back("pinakes/skor_" + table + "_x.txt", FileText(ScoreDraws(goals)));
    }
    return out;
}

} // namespace zeph
