#pragma once

#include "ColumnStore.h"
#include "ContraTable.h"
#include "CouponTables.h"
#include "CriteriaTable.h"
#include "FlagMatrix.h"
#include "MatchRecord.h"
#include "OutcomeUsage.h"
#include "SelectedMatches.h"
#include "SystemLimits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace zeph {

// A system file as read, held apart from the live state until every count in it has been
// checked. The big tables are exchanged with the live ones when the image is taken, so the
// image then holds the previous live tables and reuses them for the next read: reading a
// system never allocates once the first image exists.
struct SystemImage {
    SystemImage();

    std::uint32_t fullBillions = 0;
    std::uint32_t acceptedBillions = 0;
    std::int64_t fullRemainder = 0;
    std::int64_t keepEvery = 1; // the later of the file's two copies
    std::array<std::uint8_t, SystemLimits::Sizes> sizeFlags = {};
    std::int32_t lastResultDayStart = 0;
    std::int32_t lastIndex = -1; // as the file says; the columns read are `columns->Count()`

    std::unique_ptr<MatchRecord[]> coupon; // `CouponTable`, 667 slots
    std::unique_ptr<FlagMatrix> selection;
    std::unique_ptr<SelectedMatches> selected; // the table form only
    std::unique_ptr<ContraTable> contras;      // with `GroupCount` and the seven counts
    std::unique_ptr<OutcomeUsage> usage;
    std::unique_ptr<ColumnStore> columns;
    CriteriaTable criteria;

    // Contra slots of each group that may hold flags: the slots a read leaves alone must be
    // cleared before the table goes live, and tables handed back by the live state may hold
    // anything.
    std::array<int, ContraTable::Groups> usedSlots = {};

    std::span<MatchRecord, CouponTables::Slots> Coupon() {
        return std::span<MatchRecord, CouponTables::Slots>(coupon.get(), CouponTables::Slots);
    }
    std::span<const MatchRecord, CouponTables::Slots> Coupon() const {
        return std::span<const MatchRecord, CouponTables::Slots>(coupon.get(), CouponTables::Slots);
    }
};

} // namespace zeph
