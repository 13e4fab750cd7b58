#include "Cp1253.h"

#include <cerrno>
#include <iconv.h>

namespace zeph {
namespace {

bool IsAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; on a sequence it cannot convert it calls `skip`, which
    // appends a replacement and tells how many input bytes to step over.
    template <typename Skip> std::string run(std::string_view in, Skip skip) {
        std::string out;
        out.reserve(in.size() * 2 + 4);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[512];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof(buffer);
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ or EINVAL (a sequence cut at the end): replace and step over it.
                const std::size_t step = skip(std::string_view(src, srcLeft), out);
                src += step;
                srcLeft -= step;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

  private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence that starts with `lead`, 1 for a stray byte.
std::size_t Utf8SequenceLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    std::size_t i = 1;
    while (i < length && i < rest.size() && (static_cast<unsigned char>(rest[i]) & 0xC0) == 0x80) {
        ++i;
    }
    return i;
}

} // namespace

std::string FromCp1253(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return std::string(bytes);
    }
    thread_local Converter converter("UTF-8", "CP1253");
    if (!converter.valid()) {
        return std::string(bytes);
    }
    return converter.run(bytes, [](std::string_view, std::string& out) -> std::size_t {
        out += "\xEF\xBF\xBD"; // U+FFFD
        return 1;
    });
}

std::string ToCp1253(std::string_view utf8, bool* lossless) {
    if (lossless != nullptr) {
        *lossless = true;
    }
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    thread_local Converter converter("CP1253", "UTF-8");
    bool clean = converter.valid();
    std::string out;
    if (clean) {
        out = converter.run(utf8, [&clean](std::string_view rest, std::string& o) {
            clean = false;
            o += '?';
            return Utf8SequenceLength(rest);
        });
    } else {
        for (unsigned char c : utf8) {
            out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    if (lossless != nullptr) {
        *lossless = clean;
    }
    return out;
}

} // namespace zeph
