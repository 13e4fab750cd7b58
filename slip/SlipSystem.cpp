/*
 * Loads a system file into a SystemImage and serves its stored columns as slips. Load refuses a
 * missing file, one the reader rejects, and one without stored columns, then builds the
 * code-to-slot index and the earliest match day. SlipAt uses that index to name the matches of a
 * column when it is asked for, so Load must succeed first.
 */
#include "SlipSystem.h"

#include "Date.h"
#include "FileIo.h"
#include "OutcomeLabels.h"
#include "SystemFile.h"

#include <filesystem>

namespace zeph {

const char* const SlipSystem::NoColumnsMessage =
    "Το σύστημα δεν έχει αποθηκευμένες στήλες: δεν τυπώνεται κανένα δελτίο. Τρέξτε πρώτα την "
    "«Επεξεργασία».";

bool SlipSystem::Load(const std::string& path, std::string& message) {
    if (!FileExists(path)) {
        message = "Δεν βρέθηκε το αρχείο συστήματος " + path;
        return false;
    }
    const LoadReport report = SystemFile::Read(path, m_image);
    if (!report.ok) {
        message = report.message;
        return false;
    }
    if (m_image.columns->Count() == 0) {
        message = NoColumnsMessage;
        return false;
    }
    m_name = std::filesystem::path(path).filename().string();

    // The grid may have sorted the coupon, so a code is found through `mkod`: the first slot
    // that carries it, as every lookup by code does.
    m_slotOfCode.fill(0);
    const auto coupon = m_image.Coupon();
    // Walking from slot 666 down to 1 lets a lower slot overwrite a higher one, so each code ends
    // at its first slot. The fill above clears codes left by an earlier load, and codes outside
    // 1..666 are skipped.
    for (int slot = 666; slot >= 1; --slot) {
        const int code = coupon[static_cast<std::size_t>(slot)].mkod;
        if (code >= 1 && code <= 666) {
            m_slotOfCode[static_cast<std::size_t>(code)] = slot;
        }
    }
    // A day of 0 counts as undated; the smallest positive day over the selected positions wins,
    // and 0 at the end leaves the date empty.
    double earliest = 0.0;
    const int positions = m_image.selected->TableCount();
    for (int position = 1; position <= positions; ++position) {
        const int code = m_image.selected->TableEntry(0, position);
        const int slot =
            code >= 1 && code <= 666 ? m_slotOfCode[static_cast<std::size_t>(code)] : 0;
        const double day = slot != 0 ? coupon[static_cast<std::size_t>(slot)].mdate : 0.0;
        if (day > 0.0 && (earliest == 0.0 || day < earliest)) {
            earliest = day;
        }
    }
    m_date = earliest > 0.0 ? DateText(earliest) : std::string();
    return true;
}

int SlipSystem::ColumnCount() const {
    return m_image.columns->Count();
}

// Outcome and family come from the row alone. code, home and away stay at their defaults when the
// position is outside 1..TableCount or its code is outside 1..666, and home and away stay empty
// when no slot carries the code.
Slip SlipSystem::SlipAt(int index) const {
    const SystemColumn& column = m_image.columns->Column(index);
    const auto coupon = m_image.Coupon();
    const int positions = m_image.selected->TableCount();
    Slip slip;
    slip.number = index + 1;
    slip.oddsProduct = column.OddsProduct();
    slip.entryCount = column.EntryCount();
    for (int e = 0; e < slip.entryCount; ++e) {
        SlipEntry& entry = slip.entries[static_cast<std::size_t>(e)];
        const int position = column.Position(e);
        const int row = column.Row(e);
        entry.outcome = std::string(OutcomeLabels(row));
        // Score rows are tested first; half-time/full-time rows run from FirstHalfTimeRow up to
        // just below FirstScoreRow, and any other row keeps an empty family.
        if (row >= FirstScoreRow && row <= LastOutcomeRow) {
            entry.family = "Σκορ";
        } else if (row >= FirstHalfTimeRow && row < FirstScoreRow) {
            entry.family = "Ημ/Τελ";
        }
        if (position < 1 || position > positions) {
            continue;
        }
        const int code = m_image.selected->TableEntry(0, position);
        if (code < 1 || code > 666) {
            continue;
        }
        entry.code = code;
        const int slot = m_slotOfCode[static_cast<std::size_t>(code)];
        if (slot != 0) {
            entry.home = coupon[static_cast<std::size_t>(slot)].mhome.text();
            entry.away = coupon[static_cast<std::size_t>(slot)].maway.text();
        }
    }
    return slip;
}

} // namespace zeph
