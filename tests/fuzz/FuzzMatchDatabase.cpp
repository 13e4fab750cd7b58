// zephyrion.dat: the database and everything derived from it at start-up (the current coupon,
// a date range with its winning marks).
#include "CouponTables.h"
#include "Date.h"
#include "FlagMatrix.h"
#include "FuzzHarness.h"
#include "MatchDatabase.h"

#include <cstring>
#include <memory>

// Six records over three days: mdate is 45000 + i/2, giving 45000, 45000, 45001, 45001, 45002,
// 45002. Codes are 111 to 116, and msimio is 1, 2, 3, 1 for the first four and 0 for the last two.
std::vector<std::string> FuzzSeeds() {
    std::vector<std::string> seeds;
    std::vector<zeph::MatchRecord> records;
    for (int i = 0; i < 6; ++i) {
        zeph::MatchRecord r = zeph::EmptyMatchRecord();
        r.mdate = 45000 + i / 2;
        r.mkod = static_cast<std::uint16_t>(111 + i);
        r.msimio = i < 4 ? 1 + i % 3 : 0;
        r.mhome.set("ΑΕΚ");
        r.maway.set("ΠΑΟΚ");
        r.apod[0] = 1.5;
        records.push_back(r);
    }
    const std::string bytes(reinterpret_cast<const char*>(records.data()),
                            records.size() * sizeof(zeph::MatchRecord));
    seeds.push_back(bytes);
    seeds.push_back(bytes + "xyz");        // a trailing partial record
    seeds.push_back(bytes.substr(0, 504)); // one record
    seeds.push_back(std::string());        // empty
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // All three objects are allocated once, and each input is reloaded into them.
    static auto db = std::make_unique<zeph::MatchDatabase>();
    static auto coupon = std::make_unique<zeph::CouponTables>();
    static auto winning = std::make_unique<zeph::FlagMatrix>();
    db->LoadBytes({data, size});
    // 45000.5 falls within the first day of the seed dates.
    coupon->TakeCurrentCoupon(*db, 45000.5);
    coupon->ClearCoupon(45000.5);
    // Cleared so that marks from an earlier input do not carry into this range.
    winning->clear();
    // The range runs from the last result date to seven days after it.
    coupon->LoadDateRange(*db, db->LastResultDate(), db->LastResultDate() + 7, *winning);
    return 0;
}
