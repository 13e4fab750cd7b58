#pragma once

#include <string>
#include <string_view>

namespace zeph {

// Text files and string fields of the suite are in Windows code page 1253; inside the programs
// every text is UTF-8. These two routines are the only place where the two meet.

// Bytes of code page 1253 to UTF-8. The few byte values that 1253 leaves undefined become
// U+FFFD, so a hostile field still decodes to valid UTF-8.
std::string FromCp1253(std::string_view bytes);

// UTF-8 to code page 1253. A character that 1253 cannot hold (and any invalid UTF-8 sequence)
// is written as '?'; `lossless`, when given, tells whether that happened.
std::string ToCp1253(std::string_view utf8, bool* lossless = nullptr);

} // namespace zeph
