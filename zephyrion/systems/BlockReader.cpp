/*
 * Implements BlockReader over a POSIX descriptor from OpenRegularFile. Read and Skip both pass
 * Fits first, which refuses any request once the reader is not Good, or when the request is larger
 * than the bytes left, marking the file short.
 */
#include "BlockReader.h"

#include "FileIo.h"

#include <cerrno>
#include <unistd.h>

namespace zeph {

BlockReader::BlockReader(const std::string& path) {
    const OpenedFile opened = OpenRegularFile(path);
    m_exists = opened.exists;
    m_fd = opened.fd;
    m_size = opened.size;
    // A file that could not be opened counts as failed.
    m_failed = m_fd < 0;
    m_openError = opened.error;
}

BlockReader::~BlockReader() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool BlockReader::Fits(std::uint64_t size) {
    if (!Good()) {
        return false;
    }
    // The check uses the size taken at open, so a field is never partly read.
    if (size > Remaining()) {
        m_short = true;
        return false;
    }
    return true;
}

bool BlockReader::Read(void* dest, std::size_t size) {
    if (!Fits(size)) {
        return false;
    }
    auto* out = static_cast<char*>(dest);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(m_fd, out + done, size - done);
        // An interrupted read is retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            m_failed = true;
            return false;
        }
        if (n == 0) { // the file got shorter while we read it
            m_short = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The offset moves only after the whole field is in.
    m_offset += size;
    return true;
}

bool BlockReader::Skip(std::uint64_t size) {
    if (!Fits(size)) {
        return false;
    }
    // The seek is absolute from m_offset, which tracks where every earlier Read and Skip left the
    // descriptor.
    if (::lseek(m_fd, static_cast<off_t>(m_offset + size), SEEK_SET) < 0) {
        m_failed = true;
        return false;
    }
    m_offset += size;
    return true;
}

} // namespace zeph
