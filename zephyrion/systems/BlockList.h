#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zeph {

// The blocks of a binary file in the order they are written: the tables' own bytes where they
// lie, small values copied here, and runs of zero bytes. Written in one gathered write through
// a temporary file, so no image of the whole file is ever assembled.
class BlockList {
  public:
    // The bytes must stay where they are until the list is written.
    void Add(const void* data, std::size_t size);
    template <typename T, std::size_t N> void Add(std::span<T, N> bytes) {
        Add(bytes.data(), bytes.size_bytes());
    }
    // A copy of a small value (a number or a short array of bytes), little-endian as it lies.
    template <typename T> void AddValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= ValueSize);
        std::array<char, ValueSize>& slot = m_values.emplace_back();
        std::memcpy(slot.data(), &value, sizeof(T));
        Add(slot.data(), sizeof(T));
    }
    void AddZeros(std::uint64_t size);

    std::uint64_t Size() const { return m_size; }
    std::span<const std::string_view> Blocks() const { return m_blocks; }
    // Writes the file through a temporary file renamed over `path`; false with a message in
    // `error` when anything fails, and then the previous file is still there.
    bool WriteTo(const std::string& path, std::string* error) const;

  private:
    static constexpr std::size_t ValueSize = 16;

    std::vector<std::string_view> m_blocks;
    std::deque<std::array<char, ValueSize>> m_values; // a deque never moves what it holds
    std::uint64_t m_size = 0;
};

} // namespace zeph
