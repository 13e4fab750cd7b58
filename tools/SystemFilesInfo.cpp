/*
 * Each of the four entry points loads one kind of file through its reader and either prints the
 * reader's message to standard error with ExitFailed, or builds one JSON object with JsonWriter,
 * writes it to standard output and returns ExitOk. Refused and Print hold those two exits for all
 * four. Groups and Columns write the contra groups and the used columns of a loaded system image.
 * JsonWriter calls are chained in strict nesting order, so every beginObject or beginArray must be
 * closed by its end call before the enclosing one is closed.
 */
#include "SystemFilesInfo.h"

#include "ColumnListFile.h"
#include "Command.h"
#include "GroupFile.h"
#include "Json.h"
#include "SlipStore.h"
#include "SystemFile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

namespace zeph {
namespace {

// Nothing reaches standard output on this path, so a refused file yields only the reader's own
// message on standard error.
int Refused(const LoadReport& report) {
    std::fprintf(stderr, "%s\n", report.message.c_str());
    return ExitFailed;
}

// The text is written as it stands; no newline is added here.
int Print(JsonWriter& json) {
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

// The loop runs over every index up to the ContraTable::Groups constant, not up to GroupCount(),
// so this array always has that many entries whatever "group_count" says.
void Groups(JsonWriter& json, const ContraTable& contras) {
    json.beginArray("groups");
    for (int g = 0; g < ContraTable::Groups; ++g) {
        const ContraGroup& group = contras.Group(g);
        json.beginObject()
            .value("contras", group.ContraCount())
            .value("lower", group.Lower())
            .value("upper", group.Upper())
            .endObject();
    }
    json.endArray();
}

// "column_count" comes from Count() while the array walks used(), so the two are written from
// separate calls.
void Columns(JsonWriter& json, const ColumnStore& columns) {
    json.value("column_count", columns.Count());
    json.beginArray("columns");
    for (const SystemColumn& column : columns.used()) {
        json.beginObject().beginArray("entries");
        for (int i = 0; i < column.EntryCount(); ++i) {
            // Each entry is a two-element array of position then row; for example, position 3 and
            // row 7 give [3, 7].
            json.beginArray()
                .element(std::int64_t{column.Position(i)})
                .element(std::int64_t{column.Row(i)})
                .endArray();
        }
        // The entries array is closed before "odds" is added, so "odds" belongs to the column
        // object and not to the array.
        json.endArray().value("odds", column.OddsProduct()).endObject();
    }
    json.endArray();
}

} // namespace

int SystemFileInfo(const std::string& path) {
    auto image = std::make_unique<SystemImage>();
    const LoadReport report = SystemFile::Read(path, *image);
    if (!report.ok) {
        return Refused(report);
    }
    // The full count is rebuilt from the billions part and the remainder part stored in the image,
    // then written as one 64-bit number.
    ExactCounter full;
    full.SetBillions(image->fullBillions);
    full.SetRemainder(image->fullRemainder);

    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "system")
        .value("full_count", static_cast<std::int64_t>(full.value()))
        .value("accepted_count_billions", static_cast<std::int64_t>(image->acceptedBillions))
        .value("every_n", image->keepEvery)
        .value("last_result_day_start", image->lastResultDayStart);
    json.beginArray("sizes");
    // Sizes are 1-based while the flags are 0-based. For example, flags {0, 1, 1, 0, ...} give
    // "sizes": [2, 3].
    for (int size = 1; size <= SystemLimits::Sizes; ++size) {
        if (image->sizeFlags[static_cast<std::size_t>(size - 1)] != 0) {
            json.element(std::int64_t{size});
        }
    }
    json.endArray();
    const SelectedMatches& selected = *image->selected;
    json.value("selected_count", selected.TableCount());
    json.beginArray("selected_codes");
    // Positions run from 1 to TableCount() inclusive and read row 0 of the table.
    for (int position = 1; position <= selected.TableCount(); ++position) {
        json.element(std::int64_t{selected.TableEntry(0, position)});
    }
    json.endArray();
    json.value("group_count", image->contras->GroupCount());
    Groups(json, *image->contras);
    Columns(json, *image->columns);
    const CriteriaTable& criteria = image->criteria;
    json.beginObject("criteria_switches")
        .value("symmetry", criteria.SymmetrySwitch())
        .value("alternations", criteria.AlternationsSwitch())
        .endObject();
    // The parity object holds the switch and, in "allowed", each odd count from 0 below OddCounts
    // whose flag is set.
    json.beginObject("parity").value("on", criteria.OddPositionsSwitch()).beginArray("allowed");
    for (int count = 0; count < CriteriaTable::OddCounts; ++count) {
        if (criteria.OddCountAllowed(count)) {
            json.element(std::int64_t{count});
        }
    }
    json.endArray().endObject();
    json.endObject();
    return Print(json);
}

// The "hits" array has one inner array per slot, listing the hit counts whose flag is set; for
// example, flags set for 0 and 2 give [0, 2].
int GroupFileInfo(const std::string& path) {
    auto group = std::make_unique<ContraGroup>();
    const LoadReport report = GroupFile::Read(path, *group);
    if (!report.ok) {
        return Refused(report);
    }
    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "group")
        .value("contras", group->ContraCount())
        .value("lower", group->Lower())
        .value("upper", group->Upper());
    json.beginArray("hits");
    for (int slot = 0; slot < group->ContraCount(); ++slot) {
        json.beginArray();
        for (int hits = 0; hits < ContraGroup::HitCounts; ++hits) {
            if (group->HitFlag(slot, hits)) {
                json.element(std::int64_t{hits});
            }
        }
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return Print(json);
}

int ColumnListInfo(const std::string& path) {
    ColumnList list;
    const LoadReport report = ColumnListFile::Read(path, list);
    if (!report.ok) {
        return Refused(report);
    }
    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "column-list")
        .value("column_count", static_cast<std::int64_t>(list.records.size()))
        .value("entry_count", list.EntryCount());
    // Every column as it is loaded: the positions of its first entries.
    json.beginArray("columns");
    for (const ColumnList::Record& record : list.records) {
        json.beginArray();
        for (int i = 0; i < list.EntryCount(); ++i) {
            // Every record is read up to the list-wide EntryCount(), so each record must hold at
            // least that many entries.
            json.element(std::int64_t{record[static_cast<std::size_t>(i)]});
        }
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return Print(json);
}

int SlipFileInfo(const std::string& path) {
    auto store = std::make_unique<SlipStore>();
    const LoadReport report = store->Load(path);
    if (!report.ok) {
        return Refused(report);
    }
    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "slips")
        .value("slip_count", store->Count());
    json.beginArray("slips");
    for (const SlipRecord& slip : store->Slips()) {
        // A stored slot count above SlipRecord::Slots is cut to Slots, so the two loops below
        // never index past the codes and kinds arrays.
        const int slots = std::min<int>(slip.slotCount, SlipRecord::Slots);
        json.beginObject().beginArray("codes");
        for (int s = 0; s < slots; ++s) {
            json.element(std::int64_t{slip.codes[s]});
        }
        json.endArray().beginArray("kinds");
        for (int s = 0; s < slots; ++s) {
            json.element(std::int64_t{slip.kinds[s]});
        }
        // The bankers are the first F entries of the list, F its non-zero entries.
        const auto bankers = std::count_if(std::begin(slip.bankers), std::end(slip.bankers),
                                           [](std::uint8_t slot) { return slot != 0; });
        // Only the first `bankers` entries are printed; for example, bankers {4, 9, 0, 0} count 2
        // and print [4, 9].
        json.endArray().beginArray("bankers");
        for (std::ptrdiff_t b = 0; b < bankers; ++b) {
            json.element(std::int64_t{slip.bankers[b]});
        }
        // The flag byte becomes a JSON boolean: any non-zero value is true.
        json.endArray()
            .value("bankers_must_win", slip.bankersMustWin != 0)
            .value("size", std::int64_t{slip.combinationSize})
            .endObject();
    }
    json.endArray();
    json.endObject();
    return Print(json);
}

} // namespace zeph
