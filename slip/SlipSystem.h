#pragma once

#include "SystemImage.h"

#include <array>
#include <string>

namespace zeph {

// What one slip carries: a stored column of a system with its matches named.
struct SlipEntry {
    int code = 0;        // 111..666; 0 when the column names a position the system lacks
    std::string home;    // UTF-8
    std::string away;    // UTF-8
    std::string outcome; // the outcome as the coupon names it ("1", "X", "1-1", "2-0", ...)
    // "Ημ/Τελ" or "Σκορ" for the half-time/full-time pairs and the exact scores, whose names
    // overlap ("1-1" is both); empty for the final result and the double chances.
    std::string family;
};

struct Slip {
    int number = 0; // 1-based, the column's place in the system
    int entryCount = 0;
    std::array<SlipEntry, SystemColumn::MaxEntries> entries;
    double oddsProduct = 0.0;
};

// The stored columns of a system file, read through the system-file reader, as slips. The
// tables are allocated once; a slip is made when it is asked for, so a system of 50000
// columns costs no more memory than an empty one.
class SlipSystem {
  public:
    // "Το σύστημα δεν έχει αποθηκευμένες στήλες ..." for a system with nothing to print.
    static const char* const NoColumnsMessage;

    // Reads `path`; false with a Greek message when the file is missing or refused, or when
    // it holds no stored column.
    bool Load(const std::string& path, std::string& message);

    // The name printed on every slip; the file's name when nobody sets another.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The day of the earliest match of the system as dd/mm/yyyy; empty when none has a date.
    const std::string& Date() const { return m_date; }
    int ColumnCount() const;

    // Column 0..ColumnCount() − 1 as a slip.
    Slip SlipAt(int index) const;

  private:
    SystemImage m_image;
    std::array<int, 667> m_slotOfCode = {}; // coupon slot of each code, 0 for none
    std::string m_name;
    std::string m_date;
};

} // namespace zeph
