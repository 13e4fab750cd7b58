/*
 * Escapes text for HTML or XML in one pass, writing character references for markup characters and
 * handling control bytes as the caller's ControlCharacters mode asks.
 */
#include "MarkupEscape.h"

namespace zeph {

std::string EscapeMarkup(std::string_view text, bool apostrophe, ControlCharacters control) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            out += "&amp;";
            // Continue skips the control-byte check below, since every escaped character is
            // printable.
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        case '\'':
            out += apostrophe ? "&#39;" : "'";
            continue;
        default:
            break;
        }
        // Bytes 0x80 and up pass unchanged in every mode, so UTF-8 survives; under AsSpace a tab
        // becomes a space too.
        if (control == ControlCharacters::AsSpace && (byte < ' ' || byte == 0x7F)) {
            out += ' ';
        } else if (control == ControlCharacters::Drop && byte < ' ' && c != '\t') {
            // Drop keeps DEL, unlike AsSpace: "a\x01\x7Fb" gives "a\x7Fb".
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace zeph
