#include "FileIo.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace zeph {
namespace {

// Closes a descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

  private:
    int m_fd;
};

bool ReadFully(int fd, char* dest, std::size_t size, std::size_t& done) {
    done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, dest + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break; // the file got shorter while we read it
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes every block in order with as few system calls as the kernel allows; a short write
// goes on where it stopped.
bool WriteAll(int fd, std::span<const std::string_view> blocks) {
    std::vector<iovec> pending;
    pending.reserve(blocks.size());
    for (const std::string_view block : blocks) {
        if (!block.empty()) {
            pending.push_back({const_cast<char*>(block.data()), block.size()});
        }
    }
    std::size_t first = 0;
    while (first < pending.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
        ssize_t n = ::writev(fd, &pending[first], count);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // Skip the blocks written whole, then trim the one written in part.
        auto done = static_cast<std::size_t>(n);
        while (first < pending.size() && done >= pending[first].iov_len) {
            done -= pending[first].iov_len;
            ++first;
        }
        if (done > 0) {
            pending[first].iov_base = static_cast<char*>(pending[first].iov_base) + done;
            pending[first].iov_len -= done;
        }
    }
    return true;
}
} // namespace

std::string CannotReadMessage(const std::string& path) {
    return "Δεν μπορώ να διαβάσω το αρχείο " + path;
}

std::string CannotWriteMessage(const std::string& path) {
    return "Δεν μπορώ να γράψω το αρχείο " + path;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileRead ReadFileInto(const std::string& path, void* dest, std::size_t capacity) {
    FileRead result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.exists = errno != ENOENT && errno != ENOTDIR;
        result.error = CannotReadMessage(path);
        return result;
    }
    result.exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = CannotReadMessage(path);
        return result;
    }
    result.fileSize = static_cast<std::uint64_t>(info.st_size);
    const std::size_t wanted =
        result.fileSize < capacity ? static_cast<std::size_t>(result.fileSize) : capacity;
    if (!ReadFully(fd.get(), static_cast<char*>(dest), wanted, result.bytesRead)) {
        result.error = CannotReadMessage(path);
        return result;
    }
    result.ok = true;
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit,
                                         std::string* error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error != nullptr) {
            *error = CannotReadMessage(path);
        }
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        if (error != nullptr) {
            *error = "Το αρχείο " + path + " είναι πολύ μεγάλο για να διαβαστεί.";
        }
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    const FileRead read = ReadFileInto(path, bytes.data(), bytes.size());
    if (!read.ok) {
        if (error != nullptr) {
            *error = read.error;
        }
        return std::nullopt;
    }
    bytes.resize(read.bytesRead);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteBlocksAtomically(path, std::span<const std::string_view>(&bytes, 1), error);
}

bool WriteBlocksAtomically(const std::string& path, std::span<const std::string_view> blocks,
                           std::string* error) {
    const std::string temporary = path + ".tmp-XXXXXX";
    std::string name = temporary;
    Descriptor fd(::mkstemp(name.data()));
    auto fail = [&] {
        if (error != nullptr) {
            *error = CannotWriteMessage(path);
        }
        if (fd.get() >= 0) {
            ::close(fd.release());
        }
        ::unlink(name.c_str());
        return false;
    };
    if (fd.get() < 0 || !WriteAll(fd.get(), blocks)) {
        return fail();
    }
    if (::fchmod(fd.get(), 0644) != 0 || ::fsync(fd.get()) != 0 || ::close(fd.release()) != 0) {
        return fail();
    }
    if (::rename(name.c_str(), path.c_str()) != 0) {
        return fail();
    }
    return true;
}

} // namespace zeph
