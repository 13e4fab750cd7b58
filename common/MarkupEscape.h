#pragma once

#include <string>
#include <string_view>

namespace zeph {

// What a markup escape does with control characters, which XML cannot carry and a chat log
// does not show.
enum class ControlCharacters {
    Keep,    // copied as they are
    AsSpace, // every byte below ' ', and DEL, becomes a space
    Drop,    // every byte below ' ' but the tab is left out
};

// Text placed into HTML or XML: "&", "<", ">" and '"' become character references, and "'"
// too when `apostrophe` is set.
std::string EscapeMarkup(std::string_view text, bool apostrophe, ControlCharacters control);

} // namespace zeph
