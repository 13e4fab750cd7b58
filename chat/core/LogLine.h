#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph {

// One line of the chat log as rich text: the text in its colour, HTML characters escaped, and
// every web address a link that the log reports when clicked. Other clients' formatting codes
// are taken out.
class LogLine {
  public:
    static constexpr std::uint32_t Black = 0x000000;
    static constexpr std::uint32_t Grey = 0x808080;
    static constexpr std::uint32_t Green = 0x008000;
    static constexpr std::uint32_t Red = 0xFF0000;
    // The log keeps this many lines; older ones leave from the top.
    static constexpr int MaxLines = 2000;

    static std::string Html(std::string_view text, std::uint32_t rgb);
    static std::string Escape(std::string_view text);
};

} // namespace zeph
