/*
 * Saves and loads the whole system file. Write serializes the counters, limits, coupon, selection
 * tables, the contra table with a variable block for its first G groups, usage, stored columns,
 * criteria and the full count's remainder. Read fills a separate SystemImage in the same order and
 * refuses on bad counts, odds or columns. Take then copies the fixed tables and exchanges the
 * contra table and column store into the live parts. Load runs Take only when Read succeeded, so a
 * refused file leaves the live parts untouched.
 */
#include "SystemFile.h"

#include "BlockList.h"
#include "BlockReader.h"
#include "FileIo.h"
#include "FileMessages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeph {
namespace {

constexpr std::uint64_t CouponSize = CouponTables::Slots * MatchRecordSize;
// These 9 bytes come before the second copy of keepEvery; Write fills them with zeros and Read
// skips them.
constexpr std::uint64_t ReservedBeforeUsage = 8 + 1;

// The asserts tie the layout to the sizes it is built from, for example 39960 matrix bytes + 11
// hit flags + 8 bytes of limits = 39979 per contra.
static_assert(SystemFile::ContraSize == 39979);
static_assert(30 + CouponSize == 336198);
static_assert(336202 + FlagMatrix::Size + sizeof(SelectedMatches::Table) + 4 + 28 ==
              SystemFile::FixedPartSize);
static_assert(CriteriaTable::Size == 932);

// Why a file is refused, or nothing when its counts fit the tables.
std::string CheckCounts(int selected, int groupCount,
                        const std::array<int, ContraTable::Groups>& counts) {
    if (selected > SystemFile::MaxSelected) {
        return "δηλώνει " + std::to_string(selected) + " επιλεγμένους αγώνες, ενώ χωράνε ως " +
               std::to_string(SystemFile::MaxSelected);
    }
    // The group count must lie in 0..Groups, since Read loops over that many groups of the
    // variable block.
    if (groupCount < 0 || groupCount > ContraTable::Groups) {
        return "δηλώνει " + std::to_string(groupCount) + " ομάδες κόντρων, ενώ υπάρχουν " +
               std::to_string(ContraTable::Groups);
    }
    // Every group's count is checked, not only the first G, because Read applies every count to
    // its group.
    for (int g = 0; g < ContraTable::Groups; ++g) {
        const int count = counts[static_cast<std::size_t>(g)];
        if (count < 0 || count > ContraGroup::Slots) {
            return "η ομάδα " + std::to_string(g + 1) + " δηλώνει " + std::to_string(count) +
                   " κόντρες, ενώ χωράει από 0 έως " + std::to_string(ContraGroup::Slots);
        }
    }
    return {};
}

std::string CheckColumns(const ColumnStore& columns) {
    for (int j = 0; j < columns.Count(); ++j) {
        const int entries = columns.Column(j).EntryCount();
        if (entries > SystemColumn::MaxEntries) {
            return "η στήλη " + std::to_string(j + 1) + " δηλώνει " + std::to_string(entries) +
                   " σημεία, ενώ χωράει ως " + std::to_string(SystemColumn::MaxEntries);
        }
        const double odds = columns.Column(j).OddsProduct();
        // NaN fails isfinite, so it is refused along with infinities and negative products.
        if (!std::isfinite(odds) || odds < 0) {
            return "η στήλη " + std::to_string(j + 1) + " έχει άκυρη απόδοση";
        }
    }
    return {};
}

// Odds of the coupon's matches that are not numbers (NaN, infinite) or negative would turn
// every sum of money into nonsense.
std::string CheckCouponOdds(std::span<const MatchRecord> coupon) {
    for (const MatchRecord& record : coupon) {
        if (record.mkod == 0) {
            // A code of 0 marks an empty slot and is skipped.
            continue; // an empty slot: whatever it holds is never used
        }
        const double fixed[] = {record.oddsMhmix, record.oddsMht, record.oddsMsimio};
        const bool bad = std::any_of(std::begin(record.apod), std::end(record.apod),
                                     [](double v) { return !std::isfinite(v) || v < 0; }) ||
                         std::any_of(std::begin(fixed), std::end(fixed),
                                     [](double v) { return !std::isfinite(v) || v < 0; });
        if (bad) {
            return "ο αγώνας με κωδικό " + std::to_string(record.mkod) +
                   " του κουπονιού έχει άκυρη απόδοση";
        }
    }
    return {};
}

LoadReport Refused(const std::string& message) {
    LoadReport report;
    // A refusal always comes after the file opened, so found is true.
    report.found = true;
    report.ok = false;
    report.message = message;
    return report;
}

// Clears the contra slots of the image that this read will not fill, so that nothing of an
// earlier system survives beside the loaded contras.
void ClearUnreadSlots(SystemImage& image, const std::array<int, ContraTable::Groups>& filled) {
    for (int g = 0; g < ContraTable::Groups; ++g) {
        const auto index = static_cast<std::size_t>(g);
        ContraGroup& group = image.contras->Group(g);
        // If 3 slots are filled but 10 were used before, slots 3..9 are cleared. usedSlots then
        // becomes 3, so the next read clears only what this one left.
        for (int slot = filled[index]; slot < image.usedSlots[index]; ++slot) {
            group.ClearContra(slot);
        }
        image.usedSlots[index] = filled[index];
    }
}

} // namespace

int SystemFile::ColumnsOf(int lastIndex) {
    // In 64 bits: a damaged file may hold the largest index there is.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{lastIndex} + 1, 0, MaxColumns));
}

std::uint64_t SystemFile::Size(int groupCount, const std::array<int, ContraTable::Groups>& counts,
                               int lastIndex) {
    std::uint64_t contras = 0;
    // The group count is clamped and negative contra counts add nothing, so the size follows what
    // Write would lay out.
    for (int g = 0; g < std::clamp(groupCount, 0, ContraTable::Groups); ++g) {
        contras += static_cast<std::uint64_t>(std::max(counts[static_cast<std::size_t>(g)], 0));
    }
    return FixedPartSize + contras * ContraSize + ReservedBeforeUsage + 8 + UsageSize + 4 +
           static_cast<std::uint64_t>(ColumnsOf(lastIndex)) * SystemColumn::Size +
           CriteriaTable::Size + 8;
}

bool SystemFile::Save(const std::string& path, SystemParts& parts, std::string* error) {
    // Save changes the parts before writing: the group count is recomputed and the size flags are
    // taken.
    parts.tables.ContraTable().RecomputeGroupCount();
    parts.limits.TakeSizeFlags();
    return Write(path, parts, error);
}

bool SystemFile::Write(const std::string& path, const SystemParts& parts, std::string* error) {
    const SharedTables& tables = parts.tables;
    const SystemCounters& counters = tables.SystemCounters();
    const ContraTable& contras = tables.ContraTable();
    const ColumnStore& columns = tables.ColumnStore();
    // With no keepEvery the file holds 1; the value is written twice, here and after the contras.
    const std::int64_t keepEvery = parts.limits.KeepEvery().value_or(1);

    BlockList file;
    file.AddValue(counters.FullCount().Billions());
    file.AddValue(counters.AcceptedCount().Billions());
    // These four zero bytes are read back as wrap and then not used.
    file.AddValue(std::int32_t{0});
    file.AddValue(keepEvery);
    std::array<std::uint8_t, SystemLimits::Sizes> sizes = {};
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        sizes[static_cast<std::size_t>(size - 1)] = parts.limits.SizeFlag(size) ? 1 : 0;
    }
    file.AddValue(sizes);
    file.Add(parts.coupon.CouponTable().data(), CouponSize);
    file.AddValue(std::int32_t{parts.database.LastResultDayStart()});
    file.Add(tables.SelectionMatrix().bytes());
    file.Add(tables.SelectedMatches().TableBytes());

    const int groupCount = contras.GroupCount();
    file.AddValue(std::int32_t{groupCount});
    for (int g = 0; g < ContraTable::Groups; ++g) {
        file.AddValue(std::int32_t{contras.Group(g).ContraCount()});
    }
    for (int g = 0; g < groupCount; ++g) {
        const ContraGroup& group = contras.Group(g);
        const auto count = static_cast<std::size_t>(group.ContraCount());
        // A group without contras writes nothing in the variable block.
        if (count == 0) {
            continue;
        }
        file.Add(group.Matrices().first(count).data(), count * FlagMatrix::Size);
        file.Add(group.HitTable().first(count).data(), count * ContraGroup::HitCounts);
        file.AddValue(std::int32_t{group.Lower()});
        file.AddValue(std::int32_t{group.Upper()});
        // Each group writes one pair of limits and then (count − 1) × 8 zero bytes. For 3 contras
        // that is 8 + 16 = 24 bytes, or 8 per contra as ContraSize counts.
        file.AddZeros((count - 1) * 8);
    }

    file.AddZeros(ReservedBeforeUsage);
    file.AddValue(keepEvery);
    file.Add(tables.OutcomeUsage().bytes());
    // The last index is written, so an empty store writes −1.
    file.AddValue(std::int32_t{columns.Count() - 1});
    // Only the used columns are written; Read sizes them from the last index.
    file.Add(columns.used().data(), columns.used().size_bytes());
    file.Add(tables.CriteriaTable().bytes());
    file.AddValue(counters.FullCount().Remainder());
    return file.WriteTo(path, error);
}

LoadReport SystemFile::Read(const std::string& path, SystemImage& image) {
    BlockReader in(path);
    if (!in.Good()) {
        LoadReport report;
        report.found = in.Exists();
        report.ok = false;
        report.message = in.OpenError().empty() ? CannotReadMessage(path) : in.OpenError();
        return report;
    }
    auto failed = [&in, &path] {
        return in.Short() ? Refused(ShortFileMessage(path)) : Refused(CannotReadMessage(path));
    };

    std::int32_t wrap = 0;
    std::int64_t firstKeepEvery = 0;
    in.ReadValue(image.fullBillions);
    in.ReadValue(image.acceptedBillions);
    in.ReadValue(wrap);
    in.ReadValue(firstKeepEvery);
    in.ReadValue(image.sizeFlags);
    in.Read(image.coupon.get(), CouponSize);
    in.ReadValue(image.lastResultDayStart);
    in.Read(image.selection->bytes().data(), FlagMatrix::Size);
    in.Read(image.selected->TableBytes().data(), image.selected->TableBytes().size());
    std::int32_t groupCount = 0;
    std::array<std::int32_t, ContraTable::Groups> rawCounts = {};
    in.ReadValue(groupCount);
    in.ReadValue(rawCounts);
    // The fixed part must be complete before its counts and odds are judged.
    if (!in.Good()) {
        return failed();
    }

    // Odds and counts are checked before the image's contra table is touched.
    const std::string oddsProblem = CheckCouponOdds(image.Coupon());
    if (!oddsProblem.empty()) {
        return Refused(BadFileMessage(path, oddsProblem));
    }
    std::array<int, ContraTable::Groups> counts = {};
    std::copy(rawCounts.begin(), rawCounts.end(), counts.begin());
    const std::string countProblem = CheckCounts(image.selected->TableCount(), groupCount, counts);
    if (!countProblem.empty()) {
        return Refused(BadFileMessage(path, countProblem));
    }

    // The variable block: only the first G groups carry contras.
    std::array<int, ContraTable::Groups> filled = {};
    // Only the first G groups carry data. The groups after them still take their declared count
    // below, but their slots stay cleared and their limits stay zero.
    for (int g = 0; g < groupCount; ++g) {
        filled[static_cast<std::size_t>(g)] = counts[static_cast<std::size_t>(g)];
    }
    // The unread slots must be cleared before the new counts replace usedSlots.
    ClearUnreadSlots(image, filled);
    ContraTable& table = *image.contras;
    table.SetGroupCount(groupCount);
    for (int g = 0; g < ContraTable::Groups; ++g) {
        ContraGroup& group = table.Group(g);
        const int count = counts[static_cast<std::size_t>(g)];
        group.SetContraCount(count);
        group.SetLimits(0, 0);
        const auto carried = static_cast<std::size_t>(filled[static_cast<std::size_t>(g)]);
        if (carried == 0) {
            continue;
        }
        std::int32_t lower = 0;
        std::int32_t upper = 0;
        in.Read(group.Matrices().data(), carried * FlagMatrix::Size);
        in.Read(group.HitTable().data(), carried * ContraGroup::HitCounts);
        in.ReadValue(lower);
        in.ReadValue(upper);
        // This skip mirrors the zeros Write adds after each group's limits.
        in.Skip((carried - 1) * 8);
        group.SetLimits(lower, upper);
    }

    in.Skip(ReservedBeforeUsage);
    in.ReadValue(image.keepEvery);
    in.Read(image.usage->bytes().data(), UsageSize);
    in.ReadValue(image.lastIndex);
    if (!in.Good()) {
        return failed();
    }
    // A value of −1 means no columns, and anything lower is refused.
    if (image.lastIndex < -1) {
        return Refused(BadFileMessage(path, "δηλώνει αρνητικό πλήθος στηλών (" +
                                                std::to_string(image.lastIndex) + ")"));
    }
    const int columnCount = ColumnsOf(image.lastIndex);
    // The count stays 0 while the columns are read, so a failed read leaves no half-read columns
    // counted.
    image.columns->SetCount(0);
    in.Read(image.columns->allSlots().data(),
            static_cast<std::size_t>(columnCount) * SystemColumn::Size);
    in.Read(image.criteria.bytes().data(), CriteriaTable::Size);
    in.ReadValue(image.fullRemainder);
    if (!in.Good()) {
        return failed();
    }
    // The count is set only after every field has arrived, then the columns are checked, and a
    // refusal empties the store again.
    image.columns->SetCount(columnCount);
    const std::string columnProblem = CheckColumns(*image.columns);
    if (!columnProblem.empty()) {
        image.columns->SetCount(0);
        return Refused(BadFileMessage(path, columnProblem));
    }

    LoadReport report;
    report.found = true;
    report.records = columnCount;
    return report;
}

void SystemFile::Take(SystemImage& image, SystemParts& parts) {
    SharedTables& tables = parts.tables;
    // The coupon and both selection tables are copied before Rebuild, which reads the coupon and
    // the selection matrix.
    std::copy(image.Coupon().begin(), image.Coupon().end(), parts.coupon.CouponTable().begin());
    parts.database.SetLastResultDayStart(image.lastResultDayStart);

    const auto selection = image.selection->bytes();
    std::copy(selection.begin(), selection.end(), tables.SelectionMatrix().bytes().begin());
    const auto selected = image.selected->TableBytes();
    std::copy(selected.begin(), selected.end(), tables.SelectedMatches().TableBytes().begin());
    tables.SelectedMatches().Rebuild(parts.coupon.CouponTable(), tables.SelectionMatrix());

    // The exchange hands the old live contra table to the image. Every slot of it may be in use,
    // so usedSlots becomes Slots and the next Read clears all of them.
    image.contras = tables.ExchangeContraTable(std::move(image.contras));
    image.usedSlots.fill(ContraGroup::Slots); // the old live contras, edited at will
    // The column store is exchanged the same way; the image keeps the old one for the next read.
    image.columns = tables.ExchangeColumnStore(std::move(image.columns));

    const auto usage = image.usage->bytes();
    std::copy(usage.begin(), usage.end(), tables.OutcomeUsage().bytes().begin());
    const auto criteria = image.criteria.bytes();
    std::copy(criteria.begin(), criteria.end(), tables.CriteriaTable().bytes().begin());

    // The remainder of `AcceptedCount` is not in the file and stays as it was.
    ExactCounter& full = tables.SystemCounters().FullCount();
    // Both parts of the full count come from the file: billions from the start and the remainder
    // from the very end.
    full.SetBillions(image.fullBillions);
    full.SetRemainder(image.fullRemainder);
    tables.SystemCounters().AcceptedCount().SetBillions(image.acceptedBillions);

    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        parts.limits.SetSizeFlag(size, image.sizeFlags[static_cast<std::size_t>(size - 1)] != 0);
    }
    // keepEvery reaches the limits as the text of its box.
    parts.limits.SetKeepEveryText(std::to_string(image.keepEvery));
}

LoadReport SystemFile::Load(const std::string& path, SystemImage& image, SystemParts& parts) {
    // Take runs only on an ok report, so a refusal changes only the image.
    LoadReport report = Read(path, image);
    if (report.ok) {
        Take(image, parts);
    }
    return report;
}

} // namespace zeph
