/*
 * Turns one log line into an HTML span in its colour, with formatting codes stripped, markup
 * escaped and each address found by LinkFinder made a link.
 */
#include "LogLine.h"

#include "IrcText.h"
#include "LinkFinder.h"
#include "MarkupEscape.h"

#include <cstdio>

namespace zeph {

std::string LogLine::Escape(std::string_view text) {
    // Control characters (colour codes of other clients and the like) are not shown.
    return EscapeMarkup(text, false, ControlCharacters::Drop);
}

std::string LogLine::Html(std::string_view shown, std::uint32_t rgb) {
    const std::string plain = IrcText::StripFormatting(shown);
    const std::string_view text = plain;
    char colour[8];
    // The top byte of rgb is masked off; "#008000" plus its terminator exactly fills the buffer.
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    std::string html = std::string("<span style=\"color:") + colour + "; white-space:pre-wrap\">";
    std::size_t done = 0;
    // Link offsets refer to the stripped text, so Find must run on `plain`.
    for (const LinkFinder::Link& link : LinkFinder::Find(text)) {
        html += Escape(text.substr(done, link.start - done));
        html += "<a href=\"" + Escape(link.url) + "\">" +
                Escape(text.substr(link.start, link.length)) + "</a>";
        done = link.start + link.length;
    }
    html += Escape(text.substr(done));
    html += "</span>";
    return html;
}

} // namespace zeph
