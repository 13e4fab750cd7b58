/*
 * Builds the evaluation panel texts for one match from the championship name, code, teams, points
 * and venue record.
 */
#include "ForecastLabels.h"

#include "NumberFormat.h"

namespace zeph {
namespace {

// Example: Line("(1)", 5, 3) gives "(1) Γηπ. : 5" and 19 spaces, six more spaces, then "(1) Φιλ.
// 3" and 19 spaces.
std::string Line(const char* sign, int home, int away) {
    return std::string(sign) + " Γηπ. : " + ForecastLabels::LeftAligned20(home) + "      " + sign +
           " Φιλ. " + ForecastLabels::LeftAligned20(away);
}

} // namespace

std::string ForecastLabels::LeftAligned20(int value) {
    std::string text = std::to_string(value);
    // An int's text has at most 11 characters, so padding always applies here.
    if (text.size() < 20) {
        text.append(20 - text.size(), ' ');
    }
    return text;
}

ForecastLabels ForecastLabels::Make(const std::string& championship, const std::string& code,
                                    const std::string& home, const std::string& away, double points,
                                    const VenueRecord& venue) {
    ForecastLabels labels;
    labels.StaticProtathima = championship;
    labels.StaticTextOmades = code + ":" + home + "-" + away;
    labels.StaticTextAxiologisi1 = "Το Αξιολογώ με " + FormatGeneral(points) + " πόντους";
    labels.StaticTextAxiologisi1s = Line("(1)", venue.homeWins, venue.awayWins);
    labels.StaticTextAxiologisixs = Line("(X)", venue.homeDraws, venue.awayDraws);
    labels.StaticTextAxiologisi2s = Line("(2)", venue.homeLosses, venue.awayLosses);
    return labels;
}

} // namespace zeph
