#include "FileIo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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

// The temporary files being written, where a signal handler can find them: a fixed table of
// paths, each published by its state (free, being filled, set) so that the handler reads only
// complete names and calls nothing but unlink.
constexpr int TemporarySlots = 64;
struct TemporarySlot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 holds a path
    char path[PATH_MAX] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
TemporarySlot g_temporaries[TemporarySlots];

// A copy that finds no free slot is still removed on every other path, and by the next sweep.
int RegisterTemporary(const std::string& name) {
    if (name.size() >= PATH_MAX) {
        return -1;
    }
    for (int i = 0; i < TemporarySlots; ++i) {
        int expected = 0;
        if (g_temporaries[i].state.compare_exchange_strong(expected, 1)) {
            std::memcpy(g_temporaries[i].path, name.c_str(), name.size() + 1);
            g_temporaries[i].state.store(2);
            return i;
        }
    }
    return -1;
}

void UnregisterTemporary(int slot) {
    if (slot >= 0) {
        g_temporaries[slot].state.store(0);
    }
}

extern "C" void RemoveTemporariesAndStop(int sig) {
    for (TemporarySlot& slot : g_temporaries) {
        if (slot.state.load() == 2) {
            ::unlink(slot.path);
        }
    }
    // The signal now does what it would have done without this handler.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// "<name>.tmp-XXXXXX" as mkstemp fills it in.
bool IsTemporaryName(const std::string& name) {
    constexpr std::string_view Mark = ".tmp-";
    constexpr std::size_t Random = 6;
    if (name.size() <= Mark.size() + Random) {
        return false;
    }
    const std::size_t at = name.size() - Random - Mark.size();
    if (name.compare(at, Mark.size(), Mark) != 0) {
        return false;
    }
    return std::all_of(name.end() - Random, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace

std::string CannotReadMessage(const std::string& path) {
    return "Δεν μπορώ να διαβάσω το αρχείο " + path;
}

std::string CannotWriteMessage(const std::string& path) {
    return "Δεν μπορώ να γράψω το αρχείο " + path;
}

std::string NotRegularFileMessage(const std::string& path) {
    return "Το " + path + " δεν είναι κανονικό αρχείο (είναι φάκελος, συσκευή ή σωλήνας)· " +
           "δεν το χρησιμοποιώ.";
}

std::string ReadOnlyFileMessage(const std::string& path) {
    return "Το αρχείο " + path + " είναι μόνο για ανάγνωση· δεν το αντικατέστησα.";
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

OpenedFile OpenRegularFile(const std::string& path) {
    OpenedFile result;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.exists = errno != ENOENT && errno != ENOTDIR;
        result.error = CannotReadMessage(path);
        return result;
    }
    result.exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = CannotReadMessage(path);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = NotRegularFileMessage(path);
        return result;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        result.error = CannotReadMessage(path);
        return result;
    }
    result.size = static_cast<std::uint64_t>(info.st_size);
    result.fd = fd.release();
    return result;
}

FileRead ReadFileInto(const std::string& path, void* dest, std::size_t capacity) {
    FileRead result;
    OpenedFile opened = OpenRegularFile(path);
    result.exists = opened.exists;
    if (opened.fd < 0) {
        result.error = std::move(opened.error);
        return result;
    }
    Descriptor fd(opened.fd);
    result.fileSize = opened.size;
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
    OpenedFile opened = OpenRegularFile(path);
    auto refuse = [error](std::string message) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    if (opened.fd < 0) {
        return refuse(opened.error);
    }
    Descriptor fd(opened.fd);
    if (opened.size > limit) {
        return refuse("Το αρχείο " + path + " είναι πολύ μεγάλο για να διαβαστεί.");
    }
    std::string bytes(static_cast<std::size_t>(opened.size), '\0');
    std::size_t done = 0;
    if (!ReadFully(fd.get(), bytes.data(), bytes.size(), done)) {
        return refuse(CannotReadMessage(path));
    }
    bytes.resize(done);
    return bytes;
}

TemporaryFile::~TemporaryFile() {
    Discard();
}

bool TemporaryFile::Fail(std::string* error, const std::string& message) {
    if (error != nullptr) {
        *error = message;
    }
    Discard();
    return false;
}

void TemporaryFile::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_name.empty()) {
        ::unlink(m_name.c_str());
        m_name.clear();
    }
    UnregisterTemporary(m_slot);
    m_slot = -1;
}

bool TemporaryFile::Create(const std::string& path, std::string* error) {
    Discard();
    m_target = path;
    m_resolved = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // Save through the link: the player's link stays, its target gets the new data.
        char* real = ::realpath(path.c_str(), nullptr);
        if (real == nullptr) {
            return Fail(error, CannotWriteMessage(path));
        }
        m_resolved = real;
        std::free(real);
    }
    mode_t mode = 0644;
    const bool existing = ::stat(m_resolved.c_str(), &info) == 0;
    if (existing) {
        if (!S_ISREG(info.st_mode)) {
            return Fail(error, NotRegularFileMessage(path));
        }
        // The write bits decide even for root, whom access() always lets through.
        if ((info.st_mode & 0222) == 0 || ::access(m_resolved.c_str(), W_OK) != 0) {
            return Fail(error, ReadOnlyFileMessage(path));
        }
        mode = info.st_mode & 07777;
    }
    m_name = m_resolved + ".tmp-XXXXXX";
    m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_name.clear();
        return Fail(error, CannotWriteMessage(path));
    }
    m_slot = RegisterTemporary(m_name);
    // Held until the copy is renamed or removed; a failure only weakens the sweep's caution.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (existing && ::fchown(m_fd, info.st_uid, info.st_gid) != 0) {
        // Only root may give a file away; anyone else keeps the file as theirs.
    }
    if (::fchmod(m_fd, mode) != 0) {
        return Fail(error, CannotWriteMessage(path));
    }
    return true;
}

bool TemporaryFile::Write(std::span<const std::string_view> blocks, std::string* error) {
    if (m_fd < 0 || !WriteAll(m_fd, blocks) || ::fsync(m_fd) != 0) {
        return Fail(error, CannotWriteMessage(m_target));
    }
    return true;
}

bool TemporaryFile::Commit(std::string* error) {
    // Renamed while still open and locked, so no sweep can take it between the two.
    if (m_fd < 0 || ::rename(m_name.c_str(), m_resolved.c_str()) != 0) {
        return Fail(error, CannotWriteMessage(m_target));
    }
    m_name.clear();
    Discard();
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteBlocksAtomically(path, std::span<const std::string_view>(&bytes, 1), error);
}

bool WriteBlocksAtomically(const std::string& path, std::span<const std::string_view> blocks,
                           std::string* error) {
    TemporaryFile file;
    return file.Create(path, error) && file.Write(blocks, error) && file.Commit(error);
}

void RemoveTemporaryFilesOnSignal() {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(sig, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveTemporariesAndStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &action, nullptr);
    }
}

int SweepTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    // A copy created a moment ago may not hold its lock yet.
    constexpr std::time_t Settle = 5;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name)) {
            continue;
        }
        const std::string path = it->path().string();
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_mtime > now - Settle) {
            continue;
        }
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace zeph
