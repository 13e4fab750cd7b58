/*
 * Writes the coupon as XML lines: each grid row from 1 becomes a <game> block. The block holds
 * mday and mdate, computed once for all games from `today`, then the 19 children of the Columns
 * table, then progn. With the opening and closing tags that makes 2 + 19 + 1 + 2 = 24 lines, the
 * LinesPerGame value, so adding a child to Columns changes that count.
 */
#include "CouponXml.h"

#include "CouponGrid.h"
#include "Date.h"
#include "GridColumns.h"
#include "MarkupText.h"
#include "TextHelpers.h"

#include <array>
#include <cmath>

namespace zeph {
namespace {

struct Child {
    const char* name;
    int col;
};

// mday, mdate and progn are filled apart.
constexpr std::array<Child, 19> Columns = {{{"mtime", GridColumns::Time},
                                            {"mkratos", GridColumns::Championship},
                                            {"mkod", GridColumns::Code},
                                            {"meidos", GridColumns::Kind},
                                            {"mhome", GridColumns::Home},
                                            {"maway", GridColumns::Away},
                                            {"simiohmix", GridColumns::HalfTime},
                                            {"apodhmix", GridColumns::HalfTimeOdds},
                                            {"simioskor", GridColumns::Score},
                                            {"apodskor", GridColumns::ScoreOdds},
                                            {"simio", GridColumns::Sign},
                                            {"apodsimio", GridColumns::SignOdds},
                                            {"skor", GridColumns::ScoreText},
                                            {"apod1", 18},
                                            {"apodx", 19},
                                            {"apod2", 20},
                                            {"apod1x", 21},
                                            {"apod12", 22},
                                            {"apodx2", 23}}};

std::string Element(const char* name, const std::string& value) {
    // Only the value is escaped; element names come from fixed literals.
    return std::string("<") + name + ">" + MarkupText::Escape(value) + "</" + name + ">";
}

} // namespace

int CouponXml::DayOfWeek(double date) {
    // A NaN or infinite date yields 1, Sunday.
    if (!std::isfinite(date)) {
        return 1;
    }
    // Day 0, 30/12/1899, was a Saturday.
    const double day = std::floor(date);
    // Shifting by 6 puts Sunday at 0, and the outer fmod lifts negative remainders. Day 0 → 6 → 7
    // (Saturday), day 1 → 0 → 1 (Sunday), and day −8 → fmod(−2, 7) = −2 → 5 → 6 (Friday).
    const auto rest = static_cast<int>(std::fmod(std::fmod(day + 6.0, 7.0) + 7.0, 7.0));
    return rest + 1;
}

PageText CouponXml::Page(const CouponGrid& grid, double today) {
    const std::string day = std::to_string(DayOfWeek(today));
    const std::string date = DateText(today);
    PageText page;
    page.Add("<?xml version=\"1.0\" encoding=\"windows-1253\"?>");
    page.Add("<rik>");
    for (int row = 1; row < grid.RowCount(); ++row) {
        page.Add("<game>");
        page.Add(Element("mday", day));
        page.Add(Element("mdate", date));
        for (const Child& child : Columns) {
            page.Add(Element(child.name, TrimOrDash(grid.Cell(row, child.col))));
        }
        const std::string& home = grid.Cell(row, GridColumns::ForecastHome);
        const std::string& away = grid.Cell(row, GridColumns::ForecastAway);
        // progn takes the home forecast unless its trimmed text is empty, and otherwise the away
        // forecast, even if that is empty too.
        page.Add(Element("progn", TrimOrDash(Trim(home).empty() ? away : home)));
        page.Add("</game>");
    }
    page.Add("</rik>");
    return page;
}

} // namespace zeph
