#pragma once

#include "ChampionshipList.h"
#include "MatchDatabase.h"
#include "OddsOrder.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zeph::marovia {

// The text of the first item of the championship selector (two blanks after "όλα").
constexpr const char* AllChampionshipsText = "Στατιστική σε όλα  τα Πρωταθλήματα";

// Everything Marovia reads at start, once: the match database and the championship list of the
// program folder. The preferences file is only looked for; no value of it is used.
class MaroviaData {
  public:
    static constexpr const char* PreferencesFile = "zephyrion.prf";

    MaroviaData();

    // Reads the files of `folder` (ending with its separator) and returns the Greek messages
    // for the player in the order in which they arise; a missing match database gives none.
    std::vector<std::string> Load(const std::string& folder);

    // The records of the database, and the position of the last one with a result minus one
    // (0 when none has a result).
    std::span<const MatchRecord> records() const { return m_database->records(); }
    int ResultBound() const { return m_database->ResultBound(); }
    const MatchDatabase& Database() const { return *m_database; }
    const ChampionshipList& Championships() const { return m_championships; }
    // The odds order of the records, built once after reading them.
    const OddsOrder& Order() const { return m_order; }

    // The items of the championship selector: the all-championships text, then every name of
    // the list.
    std::vector<std::string> SelectorItems() const;

  private:
    std::unique_ptr<MatchDatabase> m_database;
    ChampionshipList m_championships;
    OddsOrder m_order;
};

} // namespace zeph::marovia
