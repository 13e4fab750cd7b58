/*
 * Turns the settings' source patterns into concrete file names or addresses for one season. List
 * picks a pattern for each championship, Expand fills in the season and the division, and the
 * expanded fixtures pattern is appended last.
 */
#include "UpdateSources.h"

#include "Championships.h"
#include "Date.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cstdio>

namespace zeph {
namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string TwoDigits(int n) {
    char text[8];
    // Keeps the last two digits: 2023 gives "23".
    std::snprintf(text, sizeof text, "%02d", n % 100);
    return text;
}

} // namespace

int UpdateSources::SeasonStartYear(double today) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (!DecodeDate(today, year, month, day)) {
        return 2000;
    }
    // July to December belong to the season that starts that year and earlier months to the one
    // that started the year before; a day that cannot be decoded gives 2000.
    return month >= 7 ? year : year - 1;
}

std::string UpdateSources::Expand(std::string_view pattern, std::string_view division,
                                  int startYear) {
    std::string text(pattern);
    ReplaceAll(text, "{season}", TwoDigits(startYear) + TwoDigits(startYear + 1));
    ReplaceAll(text, "{years}", std::to_string(startYear) + "-" + TwoDigits(startYear + 1));
    ReplaceAll(text, "{div}", division);
    return text;
}

std::vector<std::string> UpdateSources::List(const Deployment& settings,
                                             const std::vector<std::string>& championshipKeys,
                                             double today) {
    // A positive updateSeason in the settings overrides the season computed from today.
    const int year = settings.updateSeason > 0 ? settings.updateSeason : SeasonStartYear(today);
    std::vector<std::string> sources;
    for (const std::string& key : championshipKeys) {
        const auto all = Championships::All();
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const ChampionshipInfo& c) { return c.key == key; });
        if (it == all.end()) {
            continue;
        }
        // Championships with an empty country use updateResults, and all others use
        // updateExtraResults.
        const std::string& pattern =
            it->country.empty() ? settings.updateResults : settings.updateExtraResults;
        std::string source = Expand(pattern, it->division, year);
        // A pattern without {div} expands to the same text for several championships, and it is
        // listed only once.
        if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
            sources.push_back(std::move(source));
        }
    }
    sources.push_back(Expand(settings.updateFixtures, "", year));
    return sources;
}

bool UpdateSources::IsWebAddress(std::string_view source) {
    return (source.size() > 7 && AsciiEqualIgnoringCase(source.substr(0, 7), "http://")) ||
           (source.size() > 8 && AsciiEqualIgnoringCase(source.substr(0, 8), "https://"));
}

} // namespace zeph
