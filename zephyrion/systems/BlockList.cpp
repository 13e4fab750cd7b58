/*
 * Implements BlockList's appends. Add records a view of the caller's bytes and grows the total,
 * dropping empty blocks. AddZeros splits zero runs into views of one shared zero buffer.
 */
#include "BlockList.h"

#include "FileIo.h"

#include <algorithm>

namespace zeph {
namespace {

constexpr std::size_t ZeroRun = 64 * 1024;
const char Zeros[ZeroRun] = {};

} // namespace

void BlockList::Add(const void* data, std::size_t size) {
    if (size > 0) {
        m_blocks.emplace_back(static_cast<const char*>(data), size);
        m_size += size;
    }
}

void BlockList::AddZeros(std::uint64_t size) {
    while (size > 0) {
        // 150000 zeros become blocks of 65536, 65536 and 18928 bytes.
        const auto run = static_cast<std::size_t>(std::min<std::uint64_t>(size, ZeroRun));
        Add(Zeros, run);
        size -= run;
    }
}

bool BlockList::WriteTo(const std::string& path, std::string* error) const {
    return WriteBlocksAtomically(path, m_blocks, error);
}

} // namespace zeph
