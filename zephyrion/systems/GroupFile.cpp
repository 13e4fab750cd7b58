/*
 * Writes and reads the group file of one contra group through BlockList and BlockReader. Read
 * fills a cleared scratch group, declares it sound only when the count lies in range and every
 * field arrived, and only then sets the count and limits. Load wraps Read with a heap scratch
 * group and copies it over the live group on success.
 */
#include "GroupFile.h"

#include "BlockList.h"
#include "BlockReader.h"
#include "FileIo.h"
#include "FileMessages.h"

#include <memory>

namespace zeph {

std::uint64_t GroupFile::Size(int contraCount) {
    const auto count = static_cast<std::uint64_t>(contraCount > 0 ? contraCount : 0);
    // Negative counts are taken as 0. With the header's part sizes, Size(2) = 4 + 2 × (39962 +
    // 2761) + 8 = 85458.
    return 4 + count * (MatrixPart + HitPart) + 8;
}

bool GroupFile::Write(const std::string& path, const ContraGroup& group, std::string* error) {
    const auto count = static_cast<std::size_t>(group.ContraCount());
    BlockList file;
    file.AddValue(std::int32_t{group.ContraCount()});
    file.Add(group.Matrices().data(), count * FlagMatrix::Size);
    // The reserved bytes of all contras follow all the matrices together, not each matrix in turn.
    file.AddZeros(2 * count);
    file.Add(group.HitTable().data(), count * ContraGroup::HitCounts);
    file.AddZeros(2750 * count);
    file.AddValue(std::int32_t{group.Lower()});
    file.AddValue(std::int32_t{group.Upper()});
    return file.WriteTo(path, error);
}

LoadReport GroupFile::Read(const std::string& path, ContraGroup& scratch) {
    LoadReport report;
    BlockReader in(path);
    report.found = in.Exists();
    std::int32_t count = 0;
    in.ReadValue(count);
    // The count is judged only when it was actually read; a file too short for it falls through to
    // the Good() check below.
    if (in.Good() && (count < 0 || count > ContraGroup::Slots)) {
        report.ok = false;
        report.message = BadFileMessage(path, "δηλώνει " + std::to_string(count) +
                                                  " κόντρες, ενώ μια ομάδα χωράει από 0 έως " +
                                                  std::to_string(ContraGroup::Slots));
        return report;
    }
    // When the count could not be read, carried is 0, so no matrix or hit bytes are requested with
    // an unread count.
    const auto carried = static_cast<std::size_t>(in.Good() ? count : 0);
    // Clearing first leaves every slot from C on empty, as the header promises.
    scratch.clear();
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    in.Read(scratch.Matrices().data(), carried * FlagMatrix::Size);
    in.Skip(2 * carried);
    in.Read(scratch.HitTable().data(), carried * ContraGroup::HitCounts);
    in.Skip(2750 * carried);
    in.ReadValue(lower);
    in.ReadValue(upper);
    if (!in.Good()) {
        report.ok = false;
        // Order of preference: the short-file message, then a generic read failure, then the open
        // error's own text.
        report.message = in.Short()               ? ShortFileMessage(path)
                         : in.OpenError().empty() ? CannotReadMessage(path)
                                                  : in.OpenError();
        return report;
    }
    // The count and limits are set only after every field has arrived.
    scratch.SetContraCount(count);
    scratch.SetLimits(lower, upper);
    report.records = count;
    return report;
}

LoadReport GroupFile::Load(const std::string& path, ContraGroup& group) {
    // The scratch group lives on the heap because it holds a matrix per slot. On failure `group`
    // is left as it was.
    auto scratch = std::make_unique<ContraGroup>();
    const LoadReport report = Read(path, *scratch);
    if (report.ok) {
        group = *scratch;
    }
    return report;
}

} // namespace zeph
