#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// A message too long for one IRC line, cut into pieces that each fit: a piece ends between two
// characters (never inside a character of several bytes), at the last blank of the piece when
// there is one in its second half.
class MessageSplitter {
  public:
    // `maxBytes` is the room for the text in one line, counted in the bytes sent (code page
    // 1253: one a character; UTF-8 on a server that takes nothing else). Blanks at a cut are
    // dropped; an empty text gives no piece.
    static std::vector<std::string> Split(std::string_view utf8, std::size_t maxBytes,
                                          bool utf8Only);
};

} // namespace zeph
