#pragma once

#include "MatchDatabase.h"
#include "MatchIndex.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zeph::fenomena {

// The match database that fenomena reads once at start from the program folder, with the
// index that its counts walk.
class FenomenaData {
  public:
    FenomenaData();

    // Reads zephyrion.dat of `folder` (ending with its separator) and indexes it. A missing
    // file is no problem (every count is 0); a file that cannot be read or holds more records
    // than the table gives a Greek message.
    std::vector<std::string> Load(const std::string& folder);

    std::span<const MatchRecord> records() const { return m_database->records(); }
    const MatchIndex& Index() const { return m_index; }
    int ResultBound() const { return m_database->ResultBound(); }

  private:
    std::unique_ptr<MatchDatabase> m_database;
    MatchIndex m_index;
};

} // namespace zeph::fenomena
