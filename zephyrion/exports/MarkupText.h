#pragma once

#include <string>
#include <string_view>

namespace zeph {

// Values placed into the HTML pages and the XML coupon. Team names, championships and system
// names come from outside files, so every value is escaped: "&", "<", ">", '"' and "'" become
// character references, and control characters (which XML cannot carry at all) become spaces.
class MarkupText {
  public:
    static std::string Escape(std::string_view utf8);
};

} // namespace zeph
