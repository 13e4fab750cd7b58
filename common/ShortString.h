#pragma once

#include "Cp1253.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zeph {

// The string[N] field of a file record: one length byte, then N bytes of code page 1253.
// Bytes after the length are undefined; a length byte above N (a damaged file) is read as N.
template <std::size_t N> struct ShortString {
    static_assert(N > 0 && N < 256);

    std::uint8_t length;
    char bytes[N];

    std::size_t size() const { return std::min<std::size_t>(length, N); }
    bool empty() const { return size() == 0; }
    // The raw code page 1253 bytes.
    std::string_view raw() const { return std::string_view(bytes, size()); }
    // The text as UTF-8.
    std::string text() const { return FromCp1253(raw()); }

    // Stores a UTF-8 text, cut to N characters; returns false when it had to be cut or a
    // character had no code page 1253 byte.
    bool set(std::string_view utf8) {
        bool lossless = true;
        const std::string encoded = ToCp1253(utf8, &lossless);
        setRaw(encoded);
        return lossless && encoded.size() <= N;
    }
    void setRaw(std::string_view cp1253) {
        const std::size_t n = std::min(cp1253.size(), N);
        length = static_cast<std::uint8_t>(n);
        std::memcpy(bytes, cp1253.data(), n);
        std::memset(bytes + n, 0, N - n);
    }
    void clear() { setRaw({}); }
};

} // namespace zeph
