/*
 * Converts between the chat server's bytes and the program's UTF-8 text, and measures text as it
 * will be sent. Decode checks each received line with IsValidUtf8. It passes valid UTF-8 through
 * unchanged and hands anything else to the code page 1253 conversion; Encode goes the other way
 * unless the server takes only UTF-8. StripFormatting removes other clients' control codes before
 * display. EncodedSize and FittingPrefix count the sending cost per character, using
 * CharacterLength to find character boundaries: one byte each in code page 1253, the UTF-8 byte
 * length otherwise.
 */
#include "IrcText.h"

#include "Cp1253.h"

namespace zeph {

// Walks the text lead byte by lead byte. ASCII advances one step, and a lead byte from 0xC2 to
// 0xF4 fixes the sequence length and its payload bits. Any other lead fails at once, including
// 0xC0 and 0xC1, which could only start overlong two-byte forms.
bool IrcText::IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is invalid, so Decode reads such a line as
        // code page 1253.
        if (i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Example: E2 82 AC starts from 0x2, becomes 0x82 after the second byte and 0x20AC
            // after the third, which passes the checks below.
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
            (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string IrcText::Decode(std::string_view bytes) {
    // Any bytes that form valid UTF-8 are taken as UTF-8, and pure ASCII is valid, so it passes
    // through unchanged.
    return IsValidUtf8(bytes) ? std::string(bytes) : FromCp1253(bytes);
}

std::string IrcText::Encode(std::string_view utf8) {
    return ToCp1253(utf8);
}

std::string IrcText::Encode(std::string_view utf8, bool utf8Only) {
    return utf8Only ? std::string(utf8) : ToCp1253(utf8);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The count of leading characters of `text` (from `at`) that satisfy `test`, at most `most`.
std::size_t Run(std::string_view text, std::size_t at, std::size_t most, bool (*test)(char)) {
    std::size_t n = 0;
    while (at + n < text.size() && n < most && test(text[at + n])) {
        ++n;
    }
    return n;
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t n = 1;
    // Counts the byte at `at` plus every following continuation byte (10xxxxxx); even a stray
    // continuation byte at `at` counts as one, so callers always advance.
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) {
        ++n;
    }
    return n;
}

} // namespace

std::string IrcText::StripFormatting(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // `i` already points past `c` when a colour's numbers are read below.
        const char c = text[i++];
        if (c == '\x03' || c == '\x04') {
            // A colour: its numbers (two digits, or six hex digits), then perhaps "," and the
            // background's. A comma not followed by a number is text.
            const auto test = c == '\x03' ? IsDigit : IsHex;
            // Example: "\x0312,4red" drops "\x03", "12" and ",4" and keeps "red"; "\x03123" takes
            // two digits and keeps "3".
            const std::size_t most = c == '\x03' ? 2 : 6;
            const std::size_t fg = Run(text, i, most, test);
            i += fg;
            // A comma is consumed only after at least one foreground digit, so "\x03,5" keeps ",5"
            // as text.
            if (fg > 0 && i < text.size() && text[i] == ',') {
                const std::size_t bg = Run(text, i + 1, most, test);
                if (bg > 0) {
                    i += 1 + bg;
                }
            }
        } else if (c == '\x02' || c == '\x0F' || c == '\x11' || c == '\x16' || c == '\x1D' ||
                   c == '\x1E' || c == '\x1F') {
            // bold, reset, monospace, reverse, italics, strike-through, underline
        } else {
            out += c;
        }
    }
    return out;
}

std::size_t IrcText::EncodedSize(std::string_view text, bool utf8Only) {
    if (utf8Only) {
        return text.size();
    }
    std::size_t count = 0;
    // Without utf8Only each character costs one byte, so this counts characters by stepping over
    // their UTF-8 lengths.
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) {
        ++count;
    }
    return count;
}

std::size_t IrcText::FittingPrefix(std::string_view text, std::size_t maxBytes, bool utf8Only) {
    std::size_t bytes = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = CharacterLength(text, i);
        // Example with maxBytes 3 and "αβγδ": code page 1253 costs one byte each and returns 6
        // (three two-byte characters); UTF-8 costs two each and returns 2.
        const std::size_t cost = utf8Only ? length : 1;
        if (bytes + cost > maxBytes) {
            break;
        }
        bytes += cost;
        i += length;
    }
    // The result is a byte offset into `text`, not the encoded size.
    return i;
}

} // namespace zeph
