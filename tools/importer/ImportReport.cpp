/*
 * Formats import messages and counters as Greek text. At prefixes a message with the file and line
 * it concerns, and Summary writes one "label: value" line per counter in a fixed order.
 */
#include "ImportReport.h"

namespace zeph {
namespace {

void Line(std::string& out, const char* label, std::size_t value, bool always = false) {
    // Zero counters are left out unless `always` is set; Summary sets it for the files, rows read,
    // records written and coupon matches, so those lines appear even at zero.
    if (value != 0 || always) {
        out += label;
        out += ": ";
        out += std::to_string(value);
        out += '\n';
    }
}

} // namespace

std::string ImportReport::At(const std::string& file, std::size_t line, const std::string& text) {
    return file + ", γραμμή " + std::to_string(line) + ": " + text;
}

std::string ImportReport::Summary() const {
    std::string out;
    Line(out, "Αρχεία", files.size(), true);
    Line(out, "Γραμμές αγώνων", rowsRead, true);
    Line(out, "Κενές γραμμές", blankLines);
    Line(out, "Απορρίφθηκαν (λάθη)", refusedRows);
    Line(out, "Παραλείφθηκαν χωρίς σκορ", withoutGoals);
    Line(out, "Παραλείφθηκαν χωρίς αποδόσεις", withoutOdds);
    Line(out, "Διπλοεγγραφές", duplicates);
    Line(out, "Χωρίς σκορ ημιχρόνου", withoutHalfTime);
    Line(out, "Παλαιότεροι αγώνες εκτός χωρητικότητας", tooOld);
    Line(out, "Αγώνες μετά το κουπόνι", afterCoupon);
    Line(out, "Εβδομάδες σε περισσότερες περιόδους", splitWeeks);
    Line(out, "Αγώνες στο zephyrion.dat", matchesWritten, true);
    Line(out, "Αγώνες του κουπονιού", couponMatches, true);
    return out;
}

} // namespace zeph
