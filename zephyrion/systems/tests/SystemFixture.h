/*
 * Gives the file tests a live system whose parts are held separately and handed out together as
 * SystemParts, a scratch folder that is removed when it goes out of scope, and helpers that read,
 * write and patch raw bytes at offsets.
 */
#pragma once

// The live state of a system and a scratch folder, for the file tests; fixtures are built here
// in code so that a test shows what its file holds.
#include "CouponTables.h"
#include "MatchDatabase.h"
#include "SharedTables.h"
#include "SystemLimits.h"
#include "SystemParts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace zeph::testing {

// The tables, coupon and database are held through unique_ptr, and the limits by value.
struct LiveSystem {
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    SystemLimits limits;
    std::unique_ptr<MatchDatabase> database = std::make_unique<MatchDatabase>();

    // The returned parts refer into this object, so they are valid only while the LiveSystem
    // lives.
    SystemParts Parts() { return {*tables, *coupon, limits, *database}; }
};

class TempFolder {
  public:
    TempFolder() {
        // The process id and a rising serial keep folder names distinct within one run and between
        // processes running at the same time.
        static int serial = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("zsystems-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_path);
    }
    // Removes the folder together with every file a test wrote into it.
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    // Copying is deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string, which lets tests compare a file's bytes before and
    // after without checking first.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream flushes and closes at the end of the statement, so the bytes are on
    // disk when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

template <typename T> T ValueAt(const std::string& bytes, std::size_t offset) {
    T value{};
    // A read past the end is recorded as a test failure and returns a value-initialised T without
    // touching memory beyond the string.
    EXPECT_LE(offset + sizeof(T), bytes.size());
    if (offset + sizeof(T) <= bytes.size()) {
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    }
    return value;
}

template <typename T> void PutValue(std::string& bytes, std::size_t offset, T value) {
    // ASSERT in a void function returns early, so an out-of-range write leaves the bytes
    // unchanged.
    ASSERT_LE(offset + sizeof(T), bytes.size());
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

} // namespace zeph::testing
