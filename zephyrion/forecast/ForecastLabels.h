#pragma once

#include "VenueRecord.h"

#include <string>

namespace zeph {

// The texts of the evaluation panel during a forecast run.
struct ForecastLabels {
    std::string StaticProtathima;       // the championship's name
    std::string StaticTextOmades;       // code:home-away
    std::string StaticTextAxiologisi1;  // the points
    std::string StaticTextAxiologisi1s; // wins of the two teams
    std::string StaticTextAxiologisixs; // draws
    std::string StaticTextAxiologisi2s; // losses

    static ForecastLabels Make(const std::string& championship, const std::string& code,
                               const std::string& home, const std::string& away, double points,
                               const VenueRecord& venue);
    // An integer left-aligned in 20 places.
    static std::string LeftAligned20(int value);
};

} // namespace zeph
