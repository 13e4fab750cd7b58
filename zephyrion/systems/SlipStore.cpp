/*
 * Loads the slip file into a fixed array of 50000 records. Load reads the whole allowed span into
 * a scratch buffer, copies only the whole records that arrived past the 4-byte lead, and sets the
 * count from the file's size. Slips() then limits the view to the records actually kept.
 */
#include "SlipStore.h"

#include "FileIo.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zeph {

SlipStore::SlipStore() : m_slips(std::make_unique<SlipRecord[]>(Capacity)) {}

std::span<const SlipRecord> SlipStore::Slips() const {
    return {m_slips.get(), static_cast<std::size_t>(std::min(m_count, Capacity))};
}

LoadReport SlipStore::Load(const std::string& path) {
    LoadReport report;
    const std::size_t capacity = LeadSize + Capacity * sizeof(SlipRecord);
    // The scratch bytes start uninitialized; only the bytesRead bytes filled by the read are
    // copied out.
    auto scratch = std::make_unique_for_overwrite<unsigned char[]>(capacity);
    const FileRead read = ReadFileInto(path, scratch.get(), capacity);
    report.found = read.exists;
    if (!read.ok) {
        report.ok = false;
        report.message = read.error;
        return report;
    }
    // A file of 4 + 3×64 + 10 = 206 bytes gives 3 whole records, and a file of 4 bytes or fewer
    // gives 0.
    const std::uint64_t inFile =
        read.fileSize > LeadSize ? (read.fileSize - LeadSize) / sizeof(SlipRecord) : 0;
    const std::size_t arrived =
        read.bytesRead > LeadSize ? (read.bytesRead - LeadSize) / sizeof(SlipRecord) : 0;
    std::memcpy(static_cast<void*>(m_slips.get()), scratch.get() + LeadSize,
                arrived * sizeof(SlipRecord));
    std::uint64_t count = inFile;
    // A 60000-record file delivers 50000 records, which equals min(60000, 50000), so the count
    // stays 60000 for the slip check to refuse. If the size said 100 but only 80 arrived, the
    // count becomes 80.
    if (arrived < std::min<std::uint64_t>(inFile, Capacity)) {
        count = arrived; // the file shrank while it was read
    }
    // The count is clamped to int so that a huge file size cannot wrap negative.
    m_count = static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
    report.records = static_cast<int>(arrived);
    return report;
}

} // namespace zeph
