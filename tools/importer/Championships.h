#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zeph {

// A championship that the importer knows: the division code of the results files, the Greek
// championship code written into `mkratos` (its first two letters are the country prefix that
// the coupon grid draws as a flag, then the level), the name shown in the championship list,
// and the kind `meidos` its matches get.
struct ChampionshipInfo {
    std::string_view division; // "E0", "SP1", ... or a country code "ARG" of the extra leagues
    std::string_view country;  // the Country column of the extra-league files, or empty
    std::string_view key;      // "ΑΓ1"
    std::string_view name;     // "Αγγλία - Premier League"
    std::uint8_t kind;         // meidos: 1 the six leagues most played in Greece, 2 the other
                               // top flights, 3 the lower divisions
};

// The table of championships in the order of the championship list.
class Championships {
  public:
    static std::span<const ChampionshipInfo> All();
    // By division code ("E0") or by country name ("Argentina"), ignoring ASCII case; nullptr
    // when unknown.
    static const ChampionshipInfo* Find(std::string_view divisionOrCountry);
    // Position in All() (the order of the championship list).
    static int IndexOf(const ChampionshipInfo& championship);
};

} // namespace zeph
