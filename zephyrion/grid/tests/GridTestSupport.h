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

// A coupon, the shared tables and a grid over them.
class GridFixture : public ::testing::Test {
  protected:
    static MatchRecord Match(int code, const std::string& championship = "ΑΓΓ", double odds1 = 1.5,
                             double oddsX = 3.2, double odds2 = 4.0) {
        MatchRecord record = EmptyMatchRecord();
        record.mkod = static_cast<std::uint16_t>(code);
        record.mkratos.set(championship);
        record.mdate = EncodeDate(2024, 3, 5);
        record.mtime = EncodeTime(18, 30);
        record.mhome.set("Γηπεδούχος " + std::to_string(code));
        record.maway.set("Φιλοξενούμενη " + std::to_string(code));
        record.apod[0] = odds1;
        record.apod[1] = oddsX;
        record.apod[2] = odds2;
        record.apod[39] = 250.0; // the company's own "4+-4+"
        return record;
    }

    // Into the slot of its code in both coupon tables.
    MatchRecord& Put(const MatchRecord& record) {
        coupon->CouponOddsTable()[record.mkod] = record;
        return coupon->CouponTable()[record.mkod] = record;
    }

    // The grid row that shows a code; 0 when none does.
    int RowOf(int code) const {
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (grid.CodeOfRow(row) == code) {
                return row;
            }
        }
        return 0;
    }

    // The codes of the grid rows from the top.
    std::vector<int> ShownCodes() const {
        std::vector<int> codes;
        for (int row = 1; row < grid.RowCount(); ++row) {
            codes.push_back(grid.CodeOfRow(row));
        }
        return codes;
    }

    CellClickResult Click(int code, int col, FlagMatrix* contra = nullptr) {
        return grid.CellClick(RowOf(code), col, contra);
    }

    std::vector<int> SelectedCodes() const {
        std::vector<int> codes;
        const SelectedMatches& selected = tables->SelectedMatches();
        for (int p = 1; p <= selected.Count(); ++p) {
            codes.push_back(selected.Code(p));
        }
        return codes;
    }

    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    CouponGrid grid{*coupon, *tables};
};

} // namespace zeph::testing
