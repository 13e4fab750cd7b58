// default.dpp and tempap.txt: both are read from a file into the coupon table.
#include "CouponTables.h"
#include "FuzzHarness.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The process id keeps parallel fuzzing processes off each other's file. The string is built once
// on the first call.
std::string TempPath() {
    static const std::string path = "/tmp/zfuzz-coupon-" + std::to_string(::getpid());
    return path;
}

} // namespace

// Seeds are raw MatchRecord bytes: one record, 667 copies, the same less its last byte, a 100-byte
// prefix, and nothing.
std::vector<std::string> FuzzSeeds() {
    zeph::MatchRecord r = zeph::EmptyMatchRecord();
    r.mkod = 145;
    r.mhome.set("Ολυμπιακός");
    const std::string one(reinterpret_cast<const char*>(&r), sizeof(r));
    std::string full;
    for (int i = 0; i < 667; ++i) {
        full += one;
    }
    return {one, full, full.substr(0, full.size() - 1), one.substr(0, 100), std::string()};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Allocated once and reused, so each input loads into whatever the earlier inputs left in the
    // table.
    static auto coupon = std::make_unique<zeph::CouponTables>();
    std::FILE* file = std::fopen(TempPath().c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    // The same file goes to both loaders, so every input exercises both readers.
    coupon->LoadCouponFile(TempPath());
    coupon->LoadTempCoupon(TempPath());
    std::remove(TempPath().c_str());
    return 0;
}
