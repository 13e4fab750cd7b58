#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeph {

// A regular file is there (a folder, FIFO, device or socket of that name is not a file).
bool FileExists(const std::string& path);

// Outcome of reading a file into a caller's fixed area.
struct FileRead {
    bool exists = false;        // false: the file is not there (nothing was read)
    bool ok = false;            // the read went through
    std::uint64_t fileSize = 0; // size of the file on disk
    std::size_t bytesRead = 0;  // bytes placed into the area (at most its capacity)
    std::string error;          // Greek message when !ok
};

// A regular file opened for reading. The kind of file is checked on a descriptor opened without
// blocking, so a FIFO or a device in place of a data file is refused at once instead of hanging
// the program; every reader opens its files through here.
struct OpenedFile {
    int fd = -1;            // owned by the caller when >= 0
    bool exists = false;    // something of that name is there
    std::uint64_t size = 0; // size on disk
    std::string error;      // Greek message when fd < 0
};
OpenedFile OpenRegularFile(const std::string& path);

// Reads the first min(file size, capacity) bytes of the file into `dest` with one block read.
FileRead ReadFileInto(const std::string& path, void* dest, std::size_t capacity);

// Reads a whole file of at most `limit` bytes; a larger file is refused with a message.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit,
                                         std::string* error);

// Writes through a temporary file in the same folder that is renamed over the target, so a
// failed write never destroys the previous file. A target that is a symbolic link is written
// through the link; an existing target keeps its permissions; a read-only target, or one that
// is not a regular file, is refused with a message and left alone.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);
// The same for a file made of several blocks, written one after another straight from where
// they lie (gathered writes), so a large record image is never copied into one buffer first.
bool WriteBlocksAtomically(const std::string& path, std::span<const std::string_view> blocks,
                           std::string* error);

// The written copy of a file waiting beside its target under the name "<target>.tmp-XXXXXX".
// It is removed when the object goes away uncommitted, and by SIGINT, SIGTERM or SIGHUP once
// RemoveTemporaryFilesOnSignal() is in place. While it exists it holds a lock, so that a
// starting program sweeping stale copies (SweepTemporaryFiles) never takes one being written.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Checks the target and creates the copy beside it (beside the link's target for a link).
    bool Create(const std::string& path, std::string* error);
    // Writes the blocks and puts them on the disk.
    bool Write(std::span<const std::string_view> blocks, std::string* error);
    // Renames the copy over the target.
    bool Commit(std::string* error);
    // Removes the copy; nothing happens when there is none.
    void Discard();

    const std::string& Target() const { return m_target; } // the path asked for
    const std::string& Name() const { return m_name; }     // the copy's name, empty when none

  private:
    bool Fail(std::string* error, const std::string& message);

    std::string m_target;
    std::string m_resolved; // the file that is replaced: the target, or where its link points
    std::string m_name;
    int m_fd = -1;
    int m_slot = -1;
};

// Has SIGINT, SIGTERM and SIGHUP remove the temporary files being written before the program
// ends as it would have; a signal the program already handles itself is left alone.
void RemoveTemporaryFilesOnSignal();
// Removes the temporary files left in `folder` by a program that was killed while saving; a copy
// that a running program is still writing is kept. Returns how many were removed.
int SweepTemporaryFiles(const std::string& folder);

// "Δεν μπορώ να διαβάσω το αρχείο <path>" and its writing counterpart.
std::string CannotReadMessage(const std::string& path);
std::string CannotWriteMessage(const std::string& path);
// A FIFO, device, folder or socket where a data file was expected.
std::string NotRegularFileMessage(const std::string& path);
std::string ReadOnlyFileMessage(const std::string& path);

} // namespace zeph
