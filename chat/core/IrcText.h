#pragma once

#include <string>
#include <string_view>

namespace zeph {

// The bytes of the chat room and the program's UTF-8 texts. The suite's players write Greek in
// code page 1253, as every text of the suite is; newer clients write UTF-8. Received lines
// that are valid UTF-8 are read as such, any other line as code page 1253; the program itself
// sends code page 1253.
class IrcText {
  public:
    static std::string Decode(std::string_view bytes);
    static std::string Encode(std::string_view utf8);
    static bool IsValidUtf8(std::string_view bytes);
    // UTF-8 text in the bytes the server is sent: code page 1253, or UTF-8 on a server that
    // takes nothing else.
    static std::string Encode(std::string_view utf8, bool utf8Only);

    // Other clients' formatting codes taken out: bold, italics, underline, strike-through,
    // monospace, reverse, reset, and colours with their numbers ("\x03" fg[,bg], "\x04"
    // RRGGBB[,RRGGBB]).
    static std::string StripFormatting(std::string_view text);

    // The length of the longest start of UTF-8 `text` that takes at most `maxBytes` once
    // encoded for the server, ending between two characters.
    static std::size_t FittingPrefix(std::string_view text, std::size_t maxBytes, bool utf8Only);
    // The encoded size of UTF-8 `text` (code page 1253: one byte a character).
    static std::size_t EncodedSize(std::string_view text, bool utf8Only);
};

} // namespace zeph
