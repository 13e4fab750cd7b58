/*
 * Cuts a UTF-8 message into sendable pieces: FittingPrefix gives the size limit, and the cut then
 * moves back to a blank when that keeps at least half the piece.
 */
#include "MessageSplitter.h"

#include "IrcText.h"

namespace zeph {

std::vector<std::string> MessageSplitter::Split(std::string_view utf8, std::size_t maxBytes,
                                                bool utf8Only) {
    std::vector<std::string> pieces;
    if (maxBytes < 4) {
        maxBytes = 4; // room for one character of any size
    }
    while (!utf8.empty()) {
        std::size_t cut = IrcText::FittingPrefix(utf8, maxBytes, utf8Only);
        if (cut < utf8.size()) {
            // `cut + 1` lets a blank right at the cut count. Example: with cut 10, a blank at 6
            // ends the piece at 6, while a blank at 3 leaves the cut at 10.
            const std::size_t blank = utf8.substr(0, cut + 1).rfind(' ');
            if (blank != std::string_view::npos && blank >= cut / 2 && blank > 0) {
                cut = blank;
            }
        }
        std::string_view piece = utf8.substr(0, cut);
        while (!piece.empty() && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        utf8.remove_prefix(cut);
        while (!utf8.empty() && utf8.front() == ' ') {
            utf8.remove_prefix(1);
        }
    }
    return pieces;
}

} // namespace zeph
