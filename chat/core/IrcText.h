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
};

} // namespace zeph
