#pragma once

// Results files of data/football-csv as the provider published them on a given day: the
// season's file with the rows played up to that day, and a fixtures file of the coming days
// (the same rows without their scores).
#include "Date.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::week {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The 2022-23 season file of a division of data/football-csv.
inline std::string Season(const char* division) {
    return ReadText(std::string(ZEPHYRION_DEMO_CSV_DIR) + "/" + division + "/2022-23.csv");
}

// Every file under a folder with its bytes.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).string()] =
                ReadText(entry.path().string());
        }
    }
    return files;
}

// Splits a line of the file into its fields.
inline std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

inline std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + fields[i];
    }
    return line;
}

// The rows of `csv` whose date lies in [from, to]; with `scores` false the score columns
// are emptied, as in a fixtures file.
inline std::string Rows(const std::string& csv, double from, double to, bool scores) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Fields(line);
    std::string out = line + "\n";
    while (std::getline(in, line)) {
        std::vector<std::string> fields = Fields(line);
        if (fields.size() < 2) {
            continue;
        }
        const auto day = ParseDate(fields[1]);
        if (!day || *day < from || *day > to) {
            continue;
        }
        if (!scores) {
            for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
                const std::string& name = header[i];
                if (name == "FTHG" || name == "FTAG" || name == "FTR" || name == "HTHG" ||
                    name == "HTAG" || name == "HTR") {
                    fields[i].clear();
                }
            }
        }
        out += Join(fields) + "\n";
    }
    return out;
}

// The season's file as published on `day`: every row played up to it.
inline std::string PublishedOn(const std::string& csv, std::string_view day) {
    return Rows(csv, 0.0, *ParseDate(day), true);
}

// The fixtures of [from, to] without scores.
inline std::string FixturesOf(const std::string& csv, std::string_view from, std::string_view to) {
    return Rows(csv, *ParseDate(from), *ParseDate(to), false);
}

} // namespace zeph::week
