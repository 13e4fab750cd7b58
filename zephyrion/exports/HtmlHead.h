#pragma once

#include <string>

namespace zeph {

// The lines that the system pages share: the character-set line, the style-sheet line, the
// body line, the table line and the row class of alternating rows.
class HtmlHead {
  public:
    // The pages are written in code page 1253, which differs from ISO 8859-7 in "Ά" and a few
    // signs: a browser told iso-8859-7 shows "’" for "Ά".
    static constexpr const char* Meta =
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1253\">";
    static constexpr const char* StyleSheet =
        "<link rel=\"stylesheet\" href=\"kalo.css\" type=\"text/css\">";
    static constexpr const char* Body = "<body bgcolor=\"#FFFFFF\" text=\"#000000\" "
                                        "class=\"orvendamainpage\" background=\"bg_gif.gif\">";
    static constexpr const char* Logo = "<p><img src=\"mylogo.gif\" ></p>";
    static constexpr const char* EmptyTitle = "<p><b></b></p>";
    static constexpr const char* Table =
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\">";

    // `Class="pinakas_monos"` for an even row number k, nothing for an odd one.
    static std::string RowClass(int k);
    // "  <tr " + row class + ">".
    static std::string RowOpen(int k);
};

} // namespace zeph
