#pragma once

#include "MatchRecord.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zeph {

// The match database zephyrion.dat in memory (`MatchTable`) with the state derived from it.
// The file keeps its matches oldest first, all matches of a day together, and the matches
// without a result at its end; nothing here sorts it.
class MatchDatabase {
  public:
    static constexpr int Capacity = 70000;
    static constexpr const char* FileName = "zephyrion.dat";

    struct LoadReport {
        bool found = false; // the file exists
        bool ok = true;     // false: it could not be read; the table is left empty
        std::uint64_t recordsInFile = 0;
        std::uint64_t trailingBytes = 0; // a partial record at the end, ignored
        bool truncated = false;          // more than Capacity records: only the first were taken
        std::string message;             // Greek text for the player; empty when all is well
    };

    // Allocates the whole table once; loads reuse it.
    MatchDatabase();

    // Reads the file with one block read into the table and derives the state in one pass.
    // A missing file leaves an empty table and no message.
    LoadReport Load(const std::string& path);
    // The same from bytes already in memory (the importer and the fuzzers).
    LoadReport LoadBytes(std::span<const unsigned char> bytes);
    void Clear();

    const MatchRecord* MatchTable() const { return m_table.get(); }
    std::span<const MatchRecord> records() const {
        return {m_table.get(), static_cast<std::size_t>(m_count)};
    }
    const MatchRecord& operator[](int index) const {
        return m_table[static_cast<std::size_t>(index)];
    }
    int MatchCount() const { return m_count; }
    // Index of the last record that has a result, minus one; 0 when none has one.
    int ResultBound() const { return m_resultBound; }
    // Date of the last record with a result (0 when none).
    double LastResultDate() const { return m_lastResultDate; }
    // First record of the last day that has results (0 when none, or when that day reaches
    // back to the first record).
    int LastResultDayStart() const { return m_lastResultDayStart; }
    // A loaded system file brings the value of the coupon it was built on.
    void SetLastResultDayStart(int start) { m_lastResultDayStart = start; }

  private:
    LoadReport Finish(LoadReport report, std::uint64_t fileSize);
    void Derive();

    std::unique_ptr<MatchRecord[]> m_table;
    std::unique_ptr<double[]> m_earliestUpTo; // scratch of Derive, allocated with the table
    int m_count = 0;
    int m_resultBound = 0;
    double m_lastResultDate = 0.0;
    int m_lastResultDayStart = 0;
};

} // namespace zeph
