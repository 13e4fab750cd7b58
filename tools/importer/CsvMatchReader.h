#pragma once

#include "ImportReport.h"
#include "SourceMatch.h"

#include <map>
#include <string>
#include <vector>

namespace zeph {

// Turns results files into checked matches. A bad row (a date, time or score that cannot be
// read, a missing team, an unknown championship) is refused with a message that names the file
// and the line; a row that is only incomplete (no score, no odds) is kept as it is and left to
// the import to skip and count. Blank lines are counted.
class CsvMatchReader {
  public:
    // Reads the bytes of the file `path` and appends its matches. Returns false, with a
    // message in the report, when the file as a whole cannot be used.
    bool Read(const std::string& path, std::string bytes, std::vector<SourceMatch>& out,
              ImportReport& report);

  private:
    int SeasonOf(int file, std::string_view seasonText);

    std::map<std::pair<int, std::string>, int> m_seasons;
    std::size_t m_sequence = 0;
};

} // namespace zeph
