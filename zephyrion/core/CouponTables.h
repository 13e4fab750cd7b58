#pragma once

#include "FlagMatrix.h"
#include "LoadReport.h"
#include "MatchDatabase.h"
#include "MatchRecord.h"

#include <memory>
#include <span>
#include <string>

namespace zeph {

// The coupon the player works on: `CouponTable` and `CouponOddsTable`, 667 `MatchRecord` slots
// each, slot = `mkod` (slot 0 is never shown). The loads from the database write both tables;
// `CouponTable` alone is sorted by the coupon grid and receives default.dpp and tempap.txt,
// while `CouponOddsTable` keeps the slot = code arrangement as the generator's odds source.
//
// A record whose code is above 666 has no slot: the loads by code leave it out and count it.
//
// The row-highlight flags of the coupon grid are not kept here: whoever calls `ClearCoupon`
// clears the highlight of grid rows 1..666 as well.
class CouponTables {
  public:
    static constexpr int Slots = 667;
    static constexpr int LastCode = 666;
    static constexpr int CouponFileRecords = 666; // default.dpp fills slots 0..665
    static constexpr int TempCouponRecords = 667; // tempap.txt fills slots 0..666
    static constexpr const char* CouponFileName = "default.dpp";
    static constexpr const char* TempCouponFileName = "tempap.txt";

    // Allocates both tables once, every byte zero.
    CouponTables();
    CouponTables(const CouponTables&) = delete;
    CouponTables& operator=(const CouponTables&) = delete;

    std::span<MatchRecord, Slots> CouponTable() { return Span(m_coupon); }
    std::span<const MatchRecord, Slots> CouponTable() const { return Span(m_coupon); }
    std::span<MatchRecord, Slots> CouponOddsTable() { return Span(m_odds); }
    std::span<const MatchRecord, Slots> CouponOddsTable() const { return Span(m_odds); }

    // Slots 1..666 of `CouponTable`: both dates = now, every string empty, every number 0.
    // Slot 0 and `CouponOddsTable` are left alone.
    void ClearCoupon(double now);

    // `ClearCoupon`, then, when the database has a last day of results, the matches without a
    // result at its end, walked from the last record backwards up to the first one with a
    // result, each into the slot of its code in both tables. Of two such matches with the same
    // code the one nearer to the start of the file is copied last and stays. `found` tells the
    // caller to refill the grid.
    LoadReport TakeCurrentCoupon(const MatchDatabase& database, double now);

    // Every match dated from..to (both included), in file order, into the slot of its code in
    // both tables, so a code met twice keeps the later record. `winning` is cleared first, and
    // a match with the result 1, 2 or 3 marks outcome row 18, 19 or 20 of its code. The coupon
    // is not cleared here: the callers reset the system and call `ClearCoupon` before.
    LoadReport LoadDateRange(const MatchDatabase& database, double from, double to,
                             FlagMatrix& winning);

    // default.dpp: up to 666 records into `CouponTable` slots 0..665, record k into slot k.
    // Only whole records are taken: a partial last record leaves its slot as it was, and so
    // does every slot beyond the file. A missing file changes nothing and says nothing.
    LoadReport LoadCouponFile(const std::string& path);

    // tempap.txt: 667 records into `CouponTable` slots 0..666. A file with fewer records is
    // refused with a message and the table stays as it was. A missing file changes nothing.
    LoadReport LoadTempCoupon(const std::string& path);

  private:
    static std::span<MatchRecord, Slots> Span(const std::unique_ptr<MatchRecord[]>& table) {
        return std::span<MatchRecord, Slots>(table.get(), Slots);
    }
    // Copies a record into the slot of its code in both tables; false when it has no slot.
    bool CopyByCode(const MatchRecord& record);

    std::unique_ptr<MatchRecord[]> m_coupon;
    std::unique_ptr<MatchRecord[]> m_odds;
    std::unique_ptr<MatchRecord[]> m_staging; // file reads land here before they are taken
};

} // namespace zeph
