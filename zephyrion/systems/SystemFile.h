#pragma once

#include "ContraTable.h"
#include "LoadReport.h"
#include "SystemImage.h"
#include "SystemParts.h"

#include <array>
#include <cstdint>
#include <string>

namespace zeph {

// The system file (".plu", also "temps.plu"): the whole state of a system as a flat image of
// little-endian fields without header, in this order:
//
//        0  u32   `FullCount` billions
//        4  u32   `AcceptedCount` billions
//        8  i32   wrap counter of the last-column index (written 0, ignored on reading)
//       12  i64   keep-one-every-N
//       20  10    size flags 1..10
//       30  336168 `CouponTable`, 667 `MatchRecord`s
//   336198  i32   `LastResultDayStart`
//   336202  39960 `SelectionMatrix`
//   376162  u16   number of selected matches, then 79920 bytes of `SelectedMatches` (table form)
//   456084  i32   `GroupCount` G
//   456088  7×i32 contra count C of every group
//   456116  for each group 0..G−1: C × 39960 matrices, C × 11 hit flags, then C × 8 bytes of
//           which the first 8 are the limits (i32 lower, i32 upper) and the rest reserved
//   then    8 + 1 reserved, i64 keep-one-every-N again (this copy wins on reading),
//           159840 `OutcomeUsage`, i32 last-column index L, R = min(L + 1, 50000) columns of
//           160 bytes, 932 bytes of `CriteriaTable` with its switches, i64 `FullCount`
//           remainder.
//
// Every block is read and written where its table holds it. A read goes into a `SystemImage`
// first; only a file whose every count fits its table (at most 666 selected matches, G in
// 0..7, each contra count in 0..251, L at least −1, each column at most 10 entries) and that
// holds every field it declares replaces the live state.
class SystemFile {
  public:
    static constexpr std::uint64_t FixedPartSize = 456116;
    static constexpr std::uint64_t ContraSize = FlagMatrix::Size + ContraGroup::HitCounts + 8;
    static constexpr std::uint64_t UsageSize = sizeof(OutcomeUsage);
    static constexpr int MaxSelected = SelectedMatches::Capacity;
    static constexpr int MaxColumns = ColumnStore::SystemCapacity;

    // Size of a file with these counts; groups from `groupCount` on add nothing, and a
    // last-column index of 50000 or more stands for 50000 columns.
    static std::uint64_t Size(int groupCount, const std::array<int, ContraTable::Groups>& counts,
                              int lastIndex);
    // The columns that a last-column index stands for: min(L + 1, 50000), none below 0.
    static int ColumnsOf(int lastIndex);

    // "Σύστημα σε αρχείο" and "Δελτία": recomputes `GroupCount`, copies the size boxes into
    // the size flags, then writes.
    static bool Save(const std::string& path, SystemParts& parts, std::string* error);
    // Writes the state as it stands; keep-one-every-N is the number in `Edit3` as the
    // generator reads it (1 when the edit holds no whole number).
    static bool Write(const std::string& path, const SystemParts& parts, std::string* error);

    // Reads a file into `image`; the live state is not touched. `ok` false: the message says
    // why, in Greek.
    static LoadReport Read(const std::string& path, SystemImage& image);
    // Puts a read image in place of the live state: everything the file carries is replaced,
    // contra slots that it does not carry are left clear, and the list form of
    // `SelectedMatches` is rebuilt from the loaded coupon and selection.
    static void Take(SystemImage& image, SystemParts& parts);
    // Read, then Take when the file was sound.
    static LoadReport Load(const std::string& path, SystemImage& image, SystemParts& parts);
};

} // namespace zeph
