/*
 * Renders one evaluated match as an HTML fragment by filling named placeholders in a fixed list of
 * markup pieces. `Text` walks each piece, copies the literal spans and replaces every `{name}`
 * through a lookup lambda that reads the struct's fields and its `CombinationHistory`. It ends
 * each piece with CR LF. Data texts are escaped, while counts and percentages come from integer
 * and number formatting.
 */
#include "ForecastFragment.h"

#include "MarkupEscape.h"
#include "NumberFormat.h"

#include <array>
#include <string_view>

namespace zeph {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Percent = "##.##";

// The pieces, with the values in braces.
constexpr std::array<std::string_view, 34> Pieces = {
    "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" "
    "class=\"orvendaEurMainT2\" height=\"145\" ><tr><td bgcolor=\"#FFFFFF\" height=\"55\"><table "
    "width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" "
    "bordercolor=\"#006600\"><tr><td>",
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "background=\"images/global_titlebox_tile.gif\" height=\"19\"><tr>",
    "<td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">Νικες</div></td><td "
    "class=\"logo_slogan\" width=\"33%\"><div align=\"center\">Ισοπαλίες</div></td><td "
    "class=\"logo_slogan\" width=\"33%\"><div "
    "align=\"center\">Ηττες</div></td></tr></table></td><td>",
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "background=\"images/global_titlebox_tile.gif\" height=\"19\"><tr><td class=\"logo_slogan\" "
    "width=\"33%\"><div align=\"center\">Νικες</div></td>",
    "<td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">Ισοπαλίες</div></td><td "
    "class=\"logo_slogan\" width=\"33%\"><div "
    "align=\"center\">Ηττες</div></td></tr></table></td></tr><tr><td>",
    "<div align=\"center\"><span class=\"main_Text\"><b>{home}&nbsp;</b>({homeGames})</span></div>",
    "</td><td><div align=\"center\"><span "
    "class=\"main_Text\"><b>{away}&nbsp;</b>({awayGames})</span></div>",
    "</td></tr><tr><td><table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "height=\"19\">",
    "<tr><td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">{homeWins}</div></td>",
    "<td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">{homeDraws}</div></td>",
    "<td class=\"logo_slogan\" width=\"33%\"><div "
    "align=\"center\">{homeLosses}</div></td></tr></table></td><td>",
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" height=\"19\"><tr>",
    "<td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">{awayWins}</div>",
    "</td><td class=\"logo_slogan\" width=\"33%\"><div align=\"center\">{awayDraws}</div></td>",
    "<td class=\"logo_slogan\" width=\"33%\"><div "
    "align=\"center\">{awayLosses}</div></td></tr></table></td></tr><tr>",
    "<td width=\"50%\" height=\"19\" class=\"main_Text\">",
    "<table width=\"{homeValue}\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "bgcolor=\"#336633\"><tr>",
    "<td class=\"logo_slogan\"><font color=\"#FFFFFF\">{homeValue}</font></td></tr></table></td>",
    "<td height=\"10\" class=\"main_Text\">",
    "<table width=\"{awayValue}\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "bgcolor=\"#336633\"><tr>",
    "<td class=\"logo_slogan\"><font "
    "color=\"#FFFFFF\">{awayValue}</font></td></tr></table></td></tr><tr>",
    "<td colspan=\"2\" height=\"0\" class=\"main_Text\">",
    "Κωδικός <b>{code}</b> ( <a href=\"#\" "
    "onclick=\"openWin('deixe_kodstat.asp?kod={code}',680,320)\"><b>statsεδω</b></a> )",
    "Ο συγκεκριμένος  συνδιασμός <span class=\"main_Text\"><b>{combination}</b>",
    "εχει δωθεί <b>{shown}</b> φορές και τα αποτελέμστα  είναι</span></td></tr><tr><td "
    "colspan=\"2\" height=\"9\" class=\"main_Text\">",
    "<div align=\"center\"> <p><span class=\"main_title\"><br>  &nbsp;</span>{history}</p>",
    "</div></td></tr><tr>",
    "<td colspan=\"2\" height=\"0\" class=\"main_Text\">Σε ποσοστά σημαίνει: <span "
    "class=\"main_Text\">",
    "<b>{h1}&nbsp;{hX}% &nbsp;{h2}%</b></span></td>",
    "</tr></table></td></tr><tr><td class=\"logo_slogan\" height=\"1\"><div align=\"left\">Τα "
    "Πραγματικά ποσοστά που προκύπτουν είναι :<b>",
    "<font color=\"#009900\">{P1} - {PX} - {P2}</font>",
    "Σημείο: {sign}</b>",
    "</div></td></tr><tr>",
    "<td class=\"logo_slogan\" height=\"1\">&nbsp;</td></tr><tr><td class=\"logo_slogan\" "
    "height=\"1\">&nbsp;</td></tr></table>",
};

// Every data text placed in the page passes through here; control characters are kept, not
// removed.
std::string Escaped(std::string_view text) {
    return EscapeMarkup(text, false, ControlCharacters::Keep);
}

// An empty history (whole 0) gives 0 instead of dividing by zero; 3 of 8 gives 37.5.
double Share(int part, int whole) {
    return whole > 0 ? part * 100.0 / whole : 0.0;
}

} // namespace

std::string ForecastFragment::Text() const {
    // Taken once, so "shown" and "history" agree: with 70 signs found, "history" holds the last 50
    // and "shown" prints 50, not 70.
    const std::string_view shownSigns = history.LastSigns();
    // Called once per brace pair, so a name used twice, like homeValue, is looked up twice; an
    // unknown name comes back as it stands, without its braces.
    const auto valueOf = [&](std::string_view name) -> std::string {
        if (name == "home") {
            return Escaped(home);
        }
        if (name == "away") {
            return Escaped(away);
        }
        if (name == "homeGames") {
            return std::to_string(venue.HomeGames());
        }
        if (name == "awayGames") {
            return std::to_string(venue.AwayGames());
        }
        if (name == "homeWins") {
            return std::to_string(venue.homeWins);
        }
        if (name == "homeDraws") {
            return std::to_string(venue.homeDraws);
        }
        if (name == "homeLosses") {
            return std::to_string(venue.homeLosses);
        }
        if (name == "awayWins") {
            return std::to_string(venue.awayWins);
        }
        if (name == "awayDraws") {
            return std::to_string(venue.awayDraws);
        }
        if (name == "awayLosses") {
            return std::to_string(venue.awayLosses);
        }
        // Inserted unescaped; the same text is also the table's width attribute.
        if (name == "homeValue") {
            return homeValue;
        }
        if (name == "awayValue") {
            return awayValue;
        }
        if (name == "code") {
            return Escaped(code);
        }
        if (name == "combination") {
            return Escaped(combination);
        }
        // Counts the displayed signs, at most `ShownSigns`, not `Count()`, which also includes
        // records without a result.
        if (name == "shown") {
            return std::to_string(shownSigns.size());
        }
        if (name == "history") {
            // Signs hold only '1', 'X' and '2', so they need no escaping.
            return std::string(shownSigns);
        }
        // Shares divide by `Count()`, which includes records without a result, so the three can
        // total under 100: 2 ones, 1 draw and 1 unresolved give 50, 25 and 25.
        if (name == "h1") {
            return FormatFloat(Percent, Share(history.Ones(), history.Count()));
        }
        if (name == "hX") {
            return FormatFloat(Percent, Share(history.Draws(), history.Count()));
        }
        if (name == "h2") {
            return FormatFloat(Percent, Share(history.Twos(), history.Count()));
        }
        if (name == "P1") {
            return FormatFloat(Percent, p1);
        }
        if (name == "PX") {
            return FormatFloat(Percent, px);
        }
        if (name == "P2") {
            return FormatFloat(Percent, p2);
        }
        if (name == "sign") {
            return Escaped(finalSign);
        }
        return std::string(name);
    };

    // One pass over each piece: a value is never searched for braces itself.
    std::string out;
    // Example: "<b>{h1}&nbsp;{hX}%" copies "<b>", emits h1, copies "&nbsp;", emits hX, then copies
    // "%" as the tail.
    for (const std::string_view piece : Pieces) {
        std::size_t at = 0;
        while (at < piece.size()) {
            const std::size_t open = piece.find('{', at);
            // A '{' with no later '}' also leaves close at npos, so the rest of the piece, brace
            // included, is copied literally.
            const std::size_t close = open == std::string_view::npos ? open : piece.find('}', open);
            if (close == std::string_view::npos) {
                out += piece.substr(at);
                break;
            }
            out += piece.substr(at, open - at);
            out += valueOf(piece.substr(open + 1, close - open - 1));
            at = close + 1;
        }
        // CR LF follows every piece, the last included, so fragments appended one after another by
        // the evaluator stay on separate lines.
        out += LineEnd;
    }
    return out;
}

} // namespace zeph
