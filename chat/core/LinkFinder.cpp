#include "LinkFinder.h"

#include "TextHelpers.h"

#include <algorithm>
#include <array>

namespace zeph {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           AsciiEqualIgnoringCase(text.substr(0, start.size()), start);
}

bool IsBlank(char c) {
    // Every byte up to and including the space counts as blank, so tabs and control codes end an
    // address; bytes of UTF-8 characters are above it and do not.
    return static_cast<unsigned char>(c) <= ' ';
}

constexpr std::array<std::string_view, 3> kStarts = {"http://", "https://", "www."};

} // namespace

std::vector<LinkFinder::Link> LinkFinder::Find(std::string_view text) {
    std::vector<Link> links;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool wordStart = i == 0 || IsBlank(text[i - 1]) || text[i - 1] == '(' ||
                               text[i - 1] == '<' || text[i - 1] == '"';
        const auto start = std::find_if(kStarts.begin(), kStarts.end(), [&](std::string_view s) {
            return StartsWithIgnoringCase(text.substr(i), s);
        });
        if (!wordStart || start == kStarts.end()) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        while (end > i &&
               std::string_view(".,;:!?)]}>'\"").find(text[end - 1]) != std::string_view::npos) {
            --end;
        }
        if (end > i + start->size()) {
            const std::string address(text.substr(i, end - i));
            const bool www = *start == "www.";
            links.push_back({i, end - i, www ? "http://" + address : address});
        }
        i = std::max(end, i + 1);
    }
    return links;
}

std::optional<std::string> LinkFinder::AutoShowAddress(std::string_view text) {
    const std::size_t start = text.find("www.");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(start);
    rest = rest.substr(0, std::min(rest.find(' '), rest.size()));
    return "http://" + std::string(rest);
}

bool LinkFinder::IsWebAddress(std::string_view url) {
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithIgnoringCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' &&
                   std::none_of(rest.begin(), rest.end(), IsBlank);
        }
    }
    return false;
}

} // namespace zeph
