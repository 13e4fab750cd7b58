#pragma once

#include "ContraGroup.h"
#include "LoadReport.h"

#include <cstdint>
#include <string>

namespace zeph {

// The group file (".obs"): the contras of one group with its limits.
//
//   i32            contra count C
//   C × 39962      the matrices of contras 0..C−1 (C × 39960 bytes), then 2 × C reserved
//   C × 2761       their hit flags (C × 11 bytes), then C × 2750 reserved
//   i32, i32       lower and upper limit
//
// A file is read into a scratch group and taken only when C lies in 0..251 and the file holds
// every field; the group it replaces then holds exactly what the file carries.
class GroupFile {
  public:
    static constexpr std::uint64_t MatrixPart = FlagMatrix::Size + 2;
    static constexpr std::uint64_t HitPart = ContraGroup::HitCounts + 2750;

    static std::uint64_t Size(int contraCount);

    static bool Write(const std::string& path, const ContraGroup& group, std::string* error);
    // Reads into `scratch` (every slot from C on left clear); the live state is not touched.
    static LoadReport Read(const std::string& path, ContraGroup& scratch);
    // Read into a scratch group of its own, then replace `group` with it when sound.
    static LoadReport Load(const std::string& path, ContraGroup& group);
};

} // namespace zeph
