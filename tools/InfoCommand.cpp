/*
 * Describes one data file, choosing a reader by the file's name or extension. Match databases and
 * championship lists are described here as indented JSON on standard output, with any load message
 * as a "warnings" array; the system, group, column-list and slip kinds are handed to their own
 * info functions. Load failures go to standard error with ExitFailed, a wrong argument count or an
 * unrecognised kind with ExitUsage.
 */
#include "ChampionshipList.h"
#include "Command.h"
#include "CouponTables.h"
#include "Date.h"
#include "Json.h"
#include "MatchDatabase.h"
#include "SystemFilesInfo.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace zeph {
namespace {

enum class FileKind { MatchDatabase, ChampionshipList, System, Group, ColumnList, Slips, Unknown };

// The kind of a data file is told by its name, or else by its extension.
FileKind KindOf(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::string extension = path.extension().string();
    // The name tests run before the extension tests, so the database and list file names win;
    // "tempap.txt" is kept out of the .txt rule and, matching nothing below, ends as Unknown.
    if (name == MatchDatabase::FileName || extension == ".dat") {
        return FileKind::MatchDatabase;
    }
    if (name == ChampionshipList::FileName || (extension == ".txt" && name != "tempap.txt")) {
        return FileKind::ChampionshipList;
    }
    if (extension == ".plu") {
        return FileKind::System;
    }
    if (extension == ".obs") {
        return FileKind::Group;
    }
    if (extension == ".asc") {
        return FileKind::ColumnList;
    }
    if (extension == ".axb") {
        return FileKind::Slips;
    }
    return FileKind::Unknown;
}

void Warnings(JsonWriter& json, const std::string& message) {
    json.beginArray("warnings");
    // The key is always written, as an empty array when the loader gave no message, so readers of
    // the output can rely on it being there.
    if (!message.empty()) {
        json.element(message);
    }
    json.endArray();
}

int DatabaseInfo(const std::string& path) {
    auto db = std::make_unique<MatchDatabase>();
    const auto report = db->Load(path);
    // A file that is not found gets a message built here from its path; one that is found but
    // fails to load shows the loader's own message.
    if (!report.found || !report.ok) {
        std::fprintf(stderr, "%s\n",
                     report.found ? report.message.c_str()
                                  : ("Δεν μπορώ να βρώ το αρχείο " + path).c_str());
        return ExitFailed;
    }
    // The current coupon is taken from the loaded database as of now, so the codes listed depend
    // on the day the command runs.
    auto coupon = std::make_unique<CouponTables>();
    coupon->TakeCurrentCoupon(*db, NowAsDate());

    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "match-database")
        .value("record_count", db->MatchCount())
        .value("result_bound", db->ResultBound())
        .value("last_result_day_start", db->LastResultDayStart())
        .value("last_result_date", DateText(db->LastResultDate()))
        .value("trailing_bytes", static_cast<std::int64_t>(report.trailingBytes))
        .value("records_in_file", static_cast<std::int64_t>(report.recordsInFile));
    json.beginArray("coupon_codes");
    // Slots run from 1 to LastCode inclusive and slot 0 is never read; slots whose code is 0 are
    // left out of the list.
    for (int slot = 1; slot <= CouponTables::LastCode; ++slot) {
        const int code = coupon->CouponTable()[slot].mkod;
        if (code != 0) {
            json.element(code);
        }
    }
    json.endArray();
    Warnings(json, report.message);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

int ChampionshipInfo(const std::string& path) {
    ChampionshipList list;
    const auto report = list.Load(path);
    if (!report.ok) { // missing, unreadable or too large
        std::fprintf(stderr, "%s\n", report.message.c_str());
        return ExitFailed;
    }
    JsonWriter json;
    json.beginObject()
        .value("file", path)
        .value("kind", "championship-list")
        .value("championship_count", list.ChampionshipCount());
    json.beginArray("championships");
    for (const Championship& entry : list.entries()) {
        json.beginObject().value("key", entry.key).value("name", entry.name).endObject();
    }
    json.endArray();
    // A list that loaded can still carry a message, which is reported as a warning instead of
    // failing the command.
    Warnings(json, report.message);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    return ExitOk;
}

} // namespace

int InfoCommand(const Arguments& args) {
    if (args.size() != 1) {
        std::fputs("Χρήση: zephyrion-cli info ΑΡΧΕΙΟ\n", stderr);
        return ExitUsage;
    }
    const std::string& path = args[0];
    switch (KindOf(path)) {
    case FileKind::MatchDatabase:
        return DatabaseInfo(path);
    case FileKind::ChampionshipList:
        return ChampionshipInfo(path);
    case FileKind::System:
        return SystemFileInfo(path);
    case FileKind::Group:
        return GroupFileInfo(path);
    case FileKind::ColumnList:
        return ColumnListInfo(path);
    case FileKind::Slips:
        return SlipFileInfo(path);
    case FileKind::Unknown:
        break;
    }
    // The message names the kinds that KindOf accepts.
    std::fprintf(stderr,
                 "Δεν ξέρω τι είδους αρχείο είναι το %s (zephyrion.dat, *.dat, krathnow.txt, "
                 "*.plu, *.obs, *.asc, *.axb).\n",
                 path.c_str());
    return ExitUsage;
}

} // namespace zeph
