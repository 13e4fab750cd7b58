/*
 * Builds an empty system image by allocating each of its six big tables once, the coupon and the
 * columns at their fixed capacities.
 */
#include "SystemImage.h"

namespace zeph {

SystemImage::SystemImage()
    : coupon(std::make_unique<MatchRecord[]>(CouponTables::Slots)),
      selection(std::make_unique<FlagMatrix>()), selected(std::make_unique<SelectedMatches>()),
      contras(std::make_unique<ContraTable>()), usage(std::make_unique<OutcomeUsage>()),
      columns(std::make_unique<ColumnStore>(ColumnStore::SystemCapacity)) {}

} // namespace zeph
