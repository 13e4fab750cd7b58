#pragma once

#include "CouponGrid.h"
#include "CouponTables.h"
#include "Date.h"
#include "MatchRecord.h"
#include "SharedTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zeph::testing {

// A coupon, the shared tables and the grid over them, as the main window holds them.
class ExportsFixture : public ::testing::Test {
  protected:
    static MatchRecord Match(int code, const std::string& home, const std::string& away,
                             double o1 = 1.8, double oX = 3.2, double o2 = 4.0) {
        MatchRecord record = EmptyMatchRecord();
        record.mkod = static_cast<std::uint16_t>(code);
        record.mkratos.set("ΑΓ1");
        record.mdate = EncodeDate(2023, 3, 28);
        record.mtime = EncodeTime(20, 30);
        record.mhome.set(home);
        record.maway.set(away);
        record.apod[0] = o1;
        record.apod[1] = oX;
        record.apod[2] = o2;
        record.apod[3] = 1.25; // "1XΔ"
        record.apod[6] = 3.1;  // "1-1"
        record.apod[15] = 9.5; // "0-0"
        return record;
    }

    // Into the slot of its code in both coupon tables.
    void Put(const MatchRecord& record) {
        coupon->CouponOddsTable()[record.mkod] = record;
        coupon->CouponTable()[record.mkod] = record;
    }

    // Three matches on the grid, as the coupon view shows them.
    void ThreeMatches() {
        Put(Match(112, "Fulham & Co", "Everton"));
        Put(Match(121, "ΑΕΚ", "ΠΑΟΚ", 2.1, 3.0, 3.4));
        Put(Match(145, "Roma", "<Lazio>", 2.5, 3.0, 2.9));
        grid.FillGrid(0);
    }

    void Mark(int row, int code) {
        tables->SelectionMatrix().Set(row, code);
        tables->SelectedMatches().Rebuild(coupon->CouponTable(), tables->SelectionMatrix());
    }

    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    CouponGrid grid{*coupon, *tables};
};

// The lines of `lines` from `first` on, `count` of them.
inline std::vector<std::string> Slice(const std::vector<std::string>& lines, std::size_t first,
                                      std::size_t count) {
    if (first >= lines.size()) {
        return {};
    }
    const std::size_t end = std::min(lines.size(), first + count);
    return {lines.begin() + static_cast<std::ptrdiff_t>(first),
            lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

} // namespace zeph::testing
