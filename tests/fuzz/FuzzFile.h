/*
 * Lets harnesses feed a reader that only takes a path. Each input is written with WriteFuzzFile to
 * the path from FuzzFilePath, then read by the code under test, and the caller removes the file
 * afterwards. ReadFuzzFile turns a file written by real writer code back into bytes, so seeds can
 * be built with that code.
 */
#pragma once

// The readers of system files take a path: each input is written to a file of this process.

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// The path is fixed on the first call in a process. Later calls with another extension still
// return the first path.
inline const std::string& FuzzFilePath(const char* extension) {
    static const std::string path =
        "/tmp/zfuzz-" + std::to_string(::getpid()) + std::string(extension);
    return path;
}

inline bool WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(data, 1, size, file) == size;
    // Both checks are needed: buffered bytes can still fail to reach the file when it is closed.
    return std::fclose(file) == 0 && ok;
}

// Returns an empty string when the file cannot be opened, the same as for an empty file.
inline std::string ReadFuzzFile(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
            bytes.append(buffer, n);
        }
        std::fclose(file);
    }
    return bytes;
}
