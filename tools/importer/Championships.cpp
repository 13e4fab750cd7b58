/*
 * Holds the fixed table of 31 championships in the order of the championship list and answers
 * lookups into it. Find scans the table by division code or country name, and IndexOf turns a
 * pointer into the table back into a list position. Both rely on every returned pointer being an
 * element of the one static table.
 */
#include "Championships.h"

#include "TextHelpers.h"

#include <array>

namespace zeph {
namespace {

// Greece comes first: the list is for Greek players. The flag prefixes are those the coupon
// grid knows: ΕΛ, ΑΓ, ΙΣ, ΙΤ, ΓΕ, ΓΑ, ΟΛ, ΠΟ, ΒΕ, ΤΟ, ΣΚ, ΑΡ, ΑΥ, ΒΡ, ΔΑ, ΝΟ, ΣΟ, ΦΙ.
constexpr std::array<ChampionshipInfo, 31> Table = {{
    {"G1", "", "ΕΛ1", "Ελλάδα - Super League", 1},
    {"E0", "", "ΑΓ1", "Αγγλία - Premier League", 1},
    {"E1", "", "ΑΓ2", "Αγγλία - ChampionshipInfo", 3},
    {"E2", "", "ΑΓ3", "Αγγλία - League One", 3},
    {"E3", "", "ΑΓ4", "Αγγλία - League Two", 3},
    {"EC", "", "ΑΓ5", "Αγγλία - National League", 3},
    {"SP1", "", "ΙΣ1", "Ισπανία - La Liga", 1},
    {"SP2", "", "ΙΣ2", "Ισπανία - Segunda Division", 3},
    {"I1", "", "ΙΤ1", "Ιταλία - Serie A", 1},
    {"I2", "", "ΙΤ2", "Ιταλία - Serie B", 3},
    {"D1", "", "ΓΕ1", "Γερμανία - Bundesliga", 1},
    {"D2", "", "ΓΕ2", "Γερμανία - 2. Bundesliga", 3},
    {"F1", "", "ΓΑ1", "Γαλλία - Ligue 1", 1},
    {"F2", "", "ΓΑ2", "Γαλλία - Ligue 2", 3},
    {"N1", "", "ΟΛ1", "Ολλανδία - Eredivisie", 2},
    {"P1", "", "ΠΟ1", "Πορτογαλία - Primeira Liga", 2},
    {"B1", "", "ΒΕ1", "Βέλγιο - Jupiler Pro League", 2},
    {"T1", "", "ΤΟ1", "Τουρκία - Super Lig", 2},
    {"SC0", "", "ΣΚ1", "Σκωτία - Premiership", 2},
    {"SC1", "", "ΣΚ2", "Σκωτία - ChampionshipInfo", 3},
    {"SC2", "", "ΣΚ3", "Σκωτία - League One", 3},
    {"SC3", "", "ΣΚ4", "Σκωτία - League Two", 3},
    {"ARG", "Argentina", "ΑΡ1", "Αργεντινή - Primera Division", 2},
    {"AUT", "Austria", "ΑΥ1", "Αυστρία - Bundesliga", 2},
    {"BRA", "Brazil", "ΒΡ1", "Βραζιλία - Serie A", 2},
    {"DNK", "Denmark", "ΔΑ1", "Δανία - Superliga", 2},
    {"NOR", "Norway", "ΝΟ1", "Νορβηγία - Eliteserien", 2},
    {"SWE", "Sweden", "ΣΟ1", "Σουηδία - Allsvenskan", 2},
    {"FIN", "Finland", "ΦΙ1", "Φινλανδία - Veikkausliiga", 2},
    {"G2", "", "ΕΛ2", "Ελλάδα - Super League 2", 3},
    {"N2", "", "ΟΛ2", "Ολλανδία - Eerste Divisie", 3},
}};

} // namespace

// The span views the static table itself, so it and pointers taken from it stay valid for the
// whole run.
std::span<const ChampionshipInfo> Championships::All() {
    return Table;
}

const ChampionshipInfo* Championships::Find(std::string_view divisionOrCountry) {
    // An empty cell names no championship.
    if (divisionOrCountry.empty()) {
        return nullptr;
    }
    // Linear scan in list order; the first row whose division, or non-empty country, equals the
    // text ignoring ASCII case wins. For example "e0" finds the Premier League row and "argentina"
    // the ARG row.
    for (const ChampionshipInfo& entry : Table) {
        if (AsciiEqualIgnoringCase(entry.division, divisionOrCountry) ||
            (!entry.country.empty() && AsciiEqualIgnoringCase(entry.country, divisionOrCountry))) {
            return &entry;
        }
    }
    return nullptr;
}

// Precondition: `championship` must be an element of Table, such as a pointer from Find or an
// element of All(). The position comes from pointer subtraction, so the Greek Super League row
// gives 0 and the "G2" row gives 29.
int Championships::IndexOf(const ChampionshipInfo& championship) {
    return static_cast<int>(&championship - Table.data());
}

} // namespace zeph
