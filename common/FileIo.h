#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeph {

bool FileExists(const std::string& path);

// Outcome of reading a file into a caller's fixed area.
struct FileRead {
    bool exists = false;        // false: the file is not there (nothing was read)
    bool ok = false;            // the read went through
    std::uint64_t fileSize = 0; // size of the file on disk
    std::size_t bytesRead = 0;  // bytes placed into the area (at most its capacity)
    std::string error;          // Greek message when !ok
};

// Reads the first min(file size, capacity) bytes of the file into `dest` with one block read.
FileRead ReadFileInto(const std::string& path, void* dest, std::size_t capacity);

// Reads a whole file of at most `limit` bytes; a larger file is refused with a message.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit,
                                         std::string* error);

// Writes through a temporary file in the same folder that is renamed over the target, so a
// failed write never destroys the previous file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);
// The same for a file made of several blocks, written one after another straight from where
// they lie (gathered writes), so a large record image is never copied into one buffer first.
bool WriteBlocksAtomically(const std::string& path, std::span<const std::string_view> blocks,
                           std::string* error);

// "Δεν μπορώ να διαβάσω το αρχείο <path>" and its writing counterpart.
std::string CannotReadMessage(const std::string& path);
std::string CannotWriteMessage(const std::string& path);

} // namespace zeph
