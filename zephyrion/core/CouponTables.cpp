/*
 * Fills the coupon tables from three sources: the match database, the default.dpp file and the
 * tempap.txt file. Database loads go through `CopyByCode`, so each record is written into its
 * code's slot in both the coupon and the odds table. File loads are read into the staging buffer
 * first and are copied into the coupon table only once the read has succeeded. Each load returns a
 * `LoadReport`, and records with codes above 666 add a Greek message that gives the count.
 */
#include "CouponTables.h"

#include "FileIo.h"

#include <algorithm>
#include <cstring>

namespace zeph {
namespace {

// The byte counts that each file read asks for: 666 records for default.dpp and 667 for
// tempap.txt.
constexpr std::size_t CouponFileBytes = CouponTables::CouponFileRecords * MatchRecordSize;
constexpr std::size_t TempCouponBytes = CouponTables::TempCouponRecords * MatchRecordSize;

// The player's message for codes that have no slot, naming 666 as the limit.
std::string SkippedMessage(int skipped) {
    return "Άφησα έξω " + std::to_string(skipped) + " αγώνες με κωδικό πάνω από " +
           std::to_string(CouponTables::LastCode) + ".";
}

} // namespace

CouponTables::CouponTables()
    : m_coupon(new MatchRecord[Slots]), m_odds(new MatchRecord[Slots]),
      m_staging(new MatchRecord[Slots]) {
    // Only the two visible tables are filled with empty records. The staging buffer is written
    // over by each file read before anything is copied out of it.
    std::fill_n(m_coupon.get(), Slots, EmptyMatchRecord());
    std::fill_n(m_odds.get(), Slots, EmptyMatchRecord());
}

void CouponTables::ClearCoupon(double now) {
    MatchRecord cleared = EmptyMatchRecord();
    cleared.mdate = now;
    cleared.mtime = now;
    // The fill starts at slot 1, so slot 0 keeps whatever was there.
    std::fill(m_coupon.get() + 1, m_coupon.get() + Slots, cleared);
}

bool CouponTables::CopyByCode(const MatchRecord& record) {
    // A code of 0 lands in slot 0, which is never shown.
    if (record.mkod > LastCode) {
        return false;
    }
    m_coupon[record.mkod] = record;
    m_odds[record.mkod] = record;
    return true;
}

LoadReport CouponTables::TakeCurrentCoupon(const MatchDatabase& database, double now) {
    ClearCoupon(now);
    LoadReport report;
    // The coupon has already been cleared at this point. With no results day or no matches, the
    // cleared coupon stays and `found` stays false.
    if (database.LastResultDayStart() == 0 || database.MatchCount() == 0) {
        return report;
    }
    report.found = true;
    // The database keeps its unresolved matches at its end.
    for (int i = database.MatchCount() - 1; i >= 0 && database[i].msimio < 1; --i) {
        if (CopyByCode(database[i])) {
            ++report.records;
        } else {
            ++report.skipped;
        }
    }
    if (report.skipped > 0) {
        report.message = SkippedMessage(report.skipped);
    }
    return report;
}

LoadReport CouponTables::LoadDateRange(const MatchDatabase& database, double from, double to,
                                       FlagMatrix& winning) {
    winning.clear();
    LoadReport report;
    for (const MatchRecord& record : database.records()) {
        // The range is inclusive at both ends, so a load of a single day passes the same value as
        // from and to.
        if (!(from <= record.mdate && record.mdate <= to)) {
            continue;
        }
        report.found = true;
        if (!CopyByCode(record)) {
            ++report.skipped;
            continue;
        }
        ++report.records;
        // Only results 1..3 are marked; the outcome row is 17 + result, so result 2 sets row 19 of
        // the match's code. A record that was skipped marks nothing.
        if (record.msimio >= 1 && record.msimio <= 3) {
            winning.Set(17 + record.msimio, record.mkod);
        }
    }
    if (report.skipped > 0) {
        report.message = SkippedMessage(report.skipped);
    }
    return report;
}

LoadReport CouponTables::LoadCouponFile(const std::string& path) {
    LoadReport report;
    // A read that fails or comes up short never touches `m_coupon`, because the bytes land in
    // staging.
    const FileRead read = ReadFileInto(path, m_staging.get(), CouponFileBytes);
    report.found = read.exists;
    if (!read.exists) {
        return report;
    }
    if (!read.ok) {
        report.ok = false;
        report.message = read.error;
        return report;
    }
    // Integer division drops a trailing partial record, so a file of two and a half records copies
    // two. A file shorter than one record leaves the table unchanged and reports 0 records.
    const std::size_t whole = read.bytesRead / MatchRecordSize;
    std::copy_n(m_staging.get(), whole, m_coupon.get());
    report.records = static_cast<int>(whole);
    return report;
}

LoadReport CouponTables::LoadTempCoupon(const std::string& path) {
    LoadReport report;
    const FileRead read = ReadFileInto(path, m_staging.get(), TempCouponBytes);
    report.found = read.exists;
    if (!read.exists) {
        return report;
    }
    if (!read.ok) {
        report.ok = false;
        report.message = read.error;
        return report;
    }
    // Unlike default.dpp, this file must be complete. Anything shorter than 667 whole records is
    // refused, and staging is simply discarded.
    if (read.bytesRead < TempCouponBytes) {
        report.ok = false;
        report.message = "Το αρχείο " + path + " έχει " +
                         std::to_string(read.bytesRead / MatchRecordSize) + " αγώνες αντί για " +
                         std::to_string(TempCouponRecords) +
                         ". Δεν το φόρτωσα και το κουπόνι έμεινε όπως ήταν.";
        return report;
    }
    std::copy_n(m_staging.get(), Slots, m_coupon.get());
    report.records = Slots;
    return report;
}

} // namespace zeph
