#pragma once

#include "LoadReport.h"
#include "SlipRecord.h"

#include <memory>
#include <span>
#include <string>

namespace zeph {

// `SlipStore`: the slips of the last slip file (".axb") for the slip check. The file is a
// 4-byte field whose value is not used, then 64-byte `SlipRecord`s to its end.
//
// The count is the number of whole records in the file, which may exceed the 50000 that are
// kept (the slip check refuses such a count); a partial last record is not counted.
class SlipStore {
  public:
    static constexpr int Capacity = 50000;
    static constexpr std::size_t LeadSize = 4;

    SlipStore();

    int Count() const { return m_count; }
    // The records kept: min(Count(), Capacity).
    std::span<const SlipRecord> Slips() const;
    // Count 0: a loaded system file forgets the slips loaded before it.
    void clear() { m_count = 0; }

    // Reads into a scratch area first: a file that cannot be read changes nothing.
    LoadReport Load(const std::string& path);

  private:
    int m_count = 0;
    std::unique_ptr<SlipRecord[]> m_slips;
};

} // namespace zeph
