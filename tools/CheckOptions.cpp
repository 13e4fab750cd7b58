/*
 * Loads a system file into the tables of a LoadedSystem, and reads the numbers and the `--win`
 * list given to the check and analytic commands. ParseWinning splits its list at commas and each
 * item at its first colon. It reads the outcome with ParseWhole or, failing that, as a label, then
 * sets one flag per item in the caller's matrix. ParseWhole is also used on its own for the
 * numeric options.
 */
#include "CheckOptions.h"

#include "OutcomeLabels.h"
#include "SystemFile.h"
#include "TextHelpers.h"

#include <charconv>

namespace zeph {

// `parts` refers to this object's own tables, so a successful load leaves them filled. The image
// is needed only during the load and is freed on return.
bool LoadedSystem::Load(const std::string& path, std::string& error) {
    SystemParts parts{*tables, *coupon, limits, *database};
    auto image = std::make_unique<SystemImage>();
    const LoadReport report = SystemFile::Load(path, *image, parts);
    if (!report.ok) {
        error = report.message;
        return false;
    }
    return true;
}

bool ParseWhole(const std::string& text, int lo, int hi, int& value) {
    if (!IsDigits(text) || text != Trim(text)) {
        return false;
    }
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi;
}

bool ParseWinning(const std::string& list, FlagMatrix& winning, std::string& error) {
    std::string::size_type start = 0;
    // The condition is `<=`, so the loop also runs for the empty item after a trailing comma, or
    // for an empty list, and that item meets the same checks. After the last item, `start` becomes
    // size + 1 and the loop ends.
    while (start <= list.size()) {
        // With no further comma, find returns npos; min turns that into the list's end, so the
        // last item runs to the end.
        const std::string::size_type comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        start = comma + 1;
        const std::string::size_type colon = item.find(':');
        const std::string code = item.substr(0, colon);
        // An item without a colon has an empty outcome.
        const std::string outcome = colon == std::string::npos ? "" : item.substr(colon + 1);
        int row = 0;
        // The Greek Χ is read as the Latin label X; labels are looked up among the first three
        // outcome rows only.
        if (outcome == "Χ") {
            row = OutcomeRowOf("X", FirstOutcomeRow, FirstOutcomeRow + 2);
        } else if (!ParseWhole(outcome, FirstOutcomeRow, LastOutcomeRow, row)) {
            row = OutcomeRowOf(outcome, FirstOutcomeRow, FirstOutcomeRow + 2);
        }
        if (!IsCouponCode(code) || code != Trim(code) || row == 0) {
            error = "Η νικήτρια στήλη δίνεται ως ΚΩΔΙΚΟΣ:ΣΗΜΕΙΟ,... (ΣΗΜΕΙΟ 18 έως 57 ή 1, X, "
                    "2): " +
                    item;
            return false;
        }
        // The code was checked by IsCouponCode first, so stoi reads it. Each item adds to
        // `winning` and clears nothing, so repeated `--win` lists add up.
        winning.Set(row, std::stoi(code));
    }
    return true;
}

} // namespace zeph
