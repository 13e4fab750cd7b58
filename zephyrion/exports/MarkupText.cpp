/*
 * Forwards to EscapeMarkup, with control characters handled as AsSpace.
 */
#include "MarkupText.h"

#include "MarkupEscape.h"

namespace zeph {

std::string MarkupText::Escape(std::string_view utf8) {
    return EscapeMarkup(utf8, true, ControlCharacters::AsSpace);
}

} // namespace zeph
