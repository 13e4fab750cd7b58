// System files (.plu): read into scratch state, checked, then taken into the live tables.
#include "FuzzFile.h"
#include "FuzzHarness.h"
#include "SystemFile.h"

#include <memory>

namespace {

// `parts` holds references to the four members above it. Members are built in the order they are
// declared, so it must stay after them.
struct State {
    zeph::SharedTables tables;
    zeph::CouponTables coupon;
    zeph::SystemLimits limits;
    zeph::MatchDatabase database;
    zeph::SystemImage image;
    zeph::SystemParts parts{tables, coupon, limits, database};
};

// The state is built once and kept. The seeds' changes and each loaded file stay in it for the
// next input.
State& Live() {
    static auto state = std::make_unique<State>();
    return *state;
}

} // namespace

std::vector<std::string> FuzzSeeds() {
    State& state = Live();
    std::vector<std::string> seeds;
    const std::string path = FuzzFilePath(".plu");
    // An empty system, then one with a selection, a contra group and a stored column.
    if (zeph::SystemFile::Write(path, state.parts, nullptr)) {
        seeds.push_back(ReadFuzzFile(path));
    }
    state.tables.SelectionMatrix().Set(18, 112);
    state.tables.ContraTable().Group(0).SetContraCount(1);
    state.tables.ContraTable().Group(0).Matrix(0).Set(18, 112);
    state.tables.ContraTable().Group(0).SetHitFlag(0, 1, true);
    // The group count is recomputed after the contra count and the matrix are set.
    state.tables.ContraTable().RecomputeGroupCount();
    state.tables.ColumnStore().SetCount(1);
    if (zeph::SystemFile::Write(path, state.parts, nullptr)) {
        seeds.push_back(ReadFuzzFile(path));
    }
    std::remove(path.c_str());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    State& state = Live();
    const std::string& path = FuzzFilePath(".plu");
    if (WriteFuzzFile(path, data, size)) {
        // The load report is ignored; a refused file still leaves the shared state for the next
        // input.
        zeph::SystemFile::Load(path, state.image, state.parts);
    }
    std::remove(path.c_str());
    return 0;
}
