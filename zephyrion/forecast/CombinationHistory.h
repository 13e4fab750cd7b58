#pragma once

#include <string>
#include <string_view>

namespace zeph {

class MatchDatabase;

// `CombinationHistory`: the earlier matches of the database that were offered with the same
// odds combination text, and how they ended.
class CombinationHistory {
  public:
    static constexpr std::size_t ShownSigns = 50;

    // Walks the database from its first record up to `ResultBound` and stops at the first
    // record dated later than `matchDate`; every record whose combination text equals
    // `combination` (UTF-8) exactly is counted and adds the label of its result ("1", "X",
    // "2"; nothing without a result). A date that is not a number finds nothing.
    static CombinationHistory Find(const MatchDatabase& database, std::string_view combination,
                                   double matchDate);

    // Every sign found, oldest first.
    const std::string& Signs() const { return m_signs; }
    // The last `ShownSigns` of them.
    std::string_view LastSigns() const;
    // Records found, with or without a result.
    int Count() const { return m_count; }
    int Ones() const { return m_ones; }
    int Draws() const { return m_draws; }
    int Twos() const { return m_twos; }

  private:
    std::string m_signs;
    int m_count = 0;
    int m_ones = 0;
    int m_draws = 0;
    int m_twos = 0;
};

} // namespace zeph
