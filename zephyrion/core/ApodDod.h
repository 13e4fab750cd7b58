#pragma once

#include "LoadReport.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zeph {

// apod.dod: one 14496-byte block read whole at start-up. Nothing in the program interprets it;
// only its absence is reported, since the double chances depend on it.
class ApodDod {
  public:
    static constexpr std::size_t Size = 14496;
    static constexpr const char* FileName = "apod.dod";

    // Reads the file. A missing, shorter or unreadable file leaves the table zero, with a
    // message; a longer file gives its first block.
    LoadReport Load(const std::string& path);
    bool Loaded() const { return m_loaded; }

    std::span<const std::uint8_t, Size> bytes() const { return m_table; }

  private:
    std::uint8_t m_table[Size] = {};
    bool m_loaded = false;
};

} // namespace zeph
