#pragma once

#include "Deployment.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The sources of an update from the settings: the current season's results file of every
// championship of the list and the fixtures file of the coming matches.
class UpdateSources {
  public:
    // The first year of the season on `today`: a season starts in July.
    static int SeasonStartYear(double today);
    // The pattern with "{season}" as "2223", "{years}" as "2022-23" and "{div}" as `division`.
    static std::string Expand(std::string_view pattern, std::string_view division, int startYear);
    // For the championship keys of krathnow.txt (unknown keys are skipped; the all-seasons
    // files of several championships are listed once), then the fixtures file.
    static std::vector<std::string> List(const Deployment& settings,
                                         const std::vector<std::string>& championshipKeys,
                                         double today);
    // True for an http or https address; anything else is a local path.
    static bool IsWebAddress(std::string_view source);
};

} // namespace zeph
