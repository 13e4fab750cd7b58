#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace zeph {

// Reads the fields of a binary file one after another, each with one read straight into where
// it belongs. A field that would run past the end of the file is not read at all: the reader
// then reports the file as short, and every later read fails too, so a caller checks once at
// the end (or whenever it needs a count it has just read).
class BlockReader {
  public:
    explicit BlockReader(const std::string& path);
    ~BlockReader();
    BlockReader(const BlockReader&) = delete;
    BlockReader& operator=(const BlockReader&) = delete;

    bool Exists() const { return m_exists; } // false: there is no such file
    bool Opened() const { return m_fd >= 0; }
    bool Good() const { return Opened() && !m_short && !m_failed; }
    bool Short() const { return m_short; }   // a field ran past the end of the file
    bool Failed() const { return m_failed; } // the file could not be read
    // Why the file could not be opened (not there, not a regular file, ...), in Greek.
    const std::string& OpenError() const { return m_openError; }
    std::uint64_t FileSize() const { return m_size; }
    std::uint64_t Offset() const { return m_offset; }
    std::uint64_t Remaining() const { return m_size - m_offset; }

    bool Read(void* dest, std::size_t size);
    template <typename T> bool ReadValue(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Read(&value, sizeof(T));
    }
    // Moves past reserved bytes.
    bool Skip(std::uint64_t size);

  private:
    bool Fits(std::uint64_t size);

    int m_fd = -1;
    bool m_exists = false;
    bool m_short = false;
    bool m_failed = false;
    std::uint64_t m_size = 0;
    std::uint64_t m_offset = 0;
    std::string m_openError;
};

} // namespace zeph
