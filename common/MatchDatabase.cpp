#include "MatchDatabase.h"

#include "FileIo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zeph {

MatchDatabase::MatchDatabase()
    : m_table(new MatchRecord[Capacity]), m_earliestUpTo(new double[Capacity]) {}

void MatchDatabase::Clear() {
    m_count = 0;
    m_resultBound = 0;
    m_lastResultDate = 0.0;
    m_lastResultDayStart = 0;
}

MatchDatabase::LoadReport MatchDatabase::Load(const std::string& path) {
    Clear();
    LoadReport report;
    const FileRead read =
        ReadFileInto(path, m_table.get(), static_cast<std::size_t>(Capacity) * MatchRecordSize);
    report.found = read.exists;
    if (!read.exists) {
        return report;
    }
    if (!read.ok) {
        report.ok = false;
        report.message = read.error;
        return report;
    }
    // The file may have shrunk between the size check and the read: count what arrived.
    const std::uint64_t wanted =
        std::min<std::uint64_t>(read.fileSize, std::uint64_t{Capacity} * MatchRecordSize);
    return Finish(report, read.bytesRead < wanted ? read.bytesRead : read.fileSize);
}

MatchDatabase::LoadReport MatchDatabase::LoadBytes(std::span<const unsigned char> bytes) {
    Clear();
    LoadReport report;
    report.found = true;
    const std::size_t taken =
        std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(Capacity) * MatchRecordSize);
    if (taken > 0) {
        std::memcpy(m_table.get(), bytes.data(), taken);
    }
    return Finish(report, bytes.size());
}

MatchDatabase::LoadReport MatchDatabase::Finish(LoadReport report, std::uint64_t fileSize) {
    report.recordsInFile = fileSize / MatchRecordSize;
    report.trailingBytes = fileSize % MatchRecordSize;
    report.truncated = report.recordsInFile > static_cast<std::uint64_t>(Capacity);
    m_count = static_cast<int>(std::min<std::uint64_t>(report.recordsInFile, Capacity));
    if (report.truncated) {
        report.message = "Το αρχείο αγώνων έχει " + std::to_string(report.recordsInFile) +
                         " αγώνες αλλά χωράνε μόνο " + std::to_string(Capacity) +
                         ". Διάβασα τους πρώτους " + std::to_string(Capacity) + ".";
    }
    Derive();
    return report;
}

void MatchDatabase::Derive() {
    // The last record with a result, searched from the end.
    int last = -1;
    for (int i = m_count - 1; i >= 0; --i) {
        if (m_table[static_cast<std::size_t>(i)].msimio > 0) {
            last = i;
            break;
        }
    }
    if (last < 0) {
        return; // no result at all: every derived value stays 0
    }
    m_resultBound = last - 1;

    // The first match of the last day with results: going back from each resulted record,
    // the first earlier date closes the day. When the records before a resulted record hold
    // no earlier date the search moves on to the previous resulted record. The earliest date
    // up to each index answers "is there an earlier date before i?" without rescanning, so a
    // hostile file with one date throughout costs one pass, not a quadratic search.
    double earliest = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= last; ++i) {
        const double date = m_table[static_cast<std::size_t>(i)].mdate;
        if (date < earliest) { // a NaN date never compares, as in the search itself
            earliest = date;
        }
        m_earliestUpTo[static_cast<std::size_t>(i)] = earliest;
    }
    for (int i = last; i >= 0; --i) {
        const MatchRecord& record = m_table[static_cast<std::size_t>(i)];
        if (record.msimio <= 0) {
            continue;
        }
        m_lastResultDate = record.mdate;
        if (!(m_earliestUpTo[static_cast<std::size_t>(i)] < m_lastResultDate)) {
            continue;
        }
        for (int j = i; j >= 0; --j) {
            if (m_table[static_cast<std::size_t>(j)].mdate < m_lastResultDate) {
                m_lastResultDayStart = j + 1;
                return;
            }
        }
    }
}

} // namespace zeph
