/*
 * Output helpers for the commands. Grids of text cells go either to standard output as
 * tab-separated lines or into a JsonWriter as nested arrays, and warnings become a "warnings"
 * array. DatabaseFolder checks a --folder value for the match database before a command reads from
 * it.
 */
#include "GridOutput.h"

#include "FileIo.h"
#include "MatchDatabase.h"

#include <cstdio>

namespace zeph {

void PrintTabSeparated(const std::vector<GridRow>& rows) {
    // The whole grid is built in one string and written with a single fputs; for example the row
    // {"a", "", "c"} becomes "a\t\tc\n".
    std::string out;
    for (const GridRow& row : rows) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            if (col > 0) {
                out += '\t';
            }
            out += row[col];
        }
        out += '\n';
    }
    std::fputs(out.c_str(), stdout);
}

void WriteRows(JsonWriter& json, std::string_view key, const std::vector<GridRow>& rows) {
    json.beginArray(key);
    for (const GridRow& row : rows) {
        json.beginArray();
        for (const std::string& cell : row) {
            json.element(cell);
        }
        json.endArray();
    }
    json.endArray();
}

void WriteWarnings(JsonWriter& json, const std::vector<std::string>& messages) {
    json.beginArray("warnings");
    for (const std::string& message : messages) {
        json.element(message);
    }
    json.endArray();
}

std::string DatabaseFolder(const std::string& folder) {
    std::string withSeparator = folder;
    // The separator is added only when missing, so "data" and "data/" both give "data/", and the
    // database path and the returned prefix share it.
    if (withSeparator.empty() || withSeparator.back() != '/') {
        withSeparator += '/';
    }
    const std::string database = withSeparator + MatchDatabase::FileName;
    if (!FileExists(database)) {
        std::fprintf(stderr, "Δεν μπορώ να βρώ το αρχείο %s\n", database.c_str());
        return {};
    }
    return withSeparator;
}

} // namespace zeph
