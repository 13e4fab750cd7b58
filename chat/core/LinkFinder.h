#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Web addresses in the texts of the chat log.
class LinkFinder {
  public:
    struct Link {
        std::size_t start = 0;  // byte offset of the address in the text
        std::size_t length = 0; // its length in bytes
        std::string url;        // what opening it opens: "www." gets "http://" in front
    };

    // Addresses beginning with "http://", "https://" or "www.", each up to the next blank,
    // without closing punctuation (".", ",", ")" and the like) at its end.
    static std::vector<Link> Find(std::string_view text);

    // "AutoShow": the text from its first "www." up to the next blank (or its end), with
    // "http://" in front; nothing when the text has no "www.".
    static std::optional<std::string> AutoShowAddress(std::string_view text);

    // Only web pages are handed to the desktop: "http://" and "https://" addresses with a host.
    static bool IsWebAddress(std::string_view url);
};

} // namespace zeph
