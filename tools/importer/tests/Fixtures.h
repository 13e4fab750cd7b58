#pragma once

#include "Importer.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph::fixtures {

// The header of the newer results files, cut to the columns the importer reads and two
// bookmakers beside Bet365.
constexpr std::string_view Header = "Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,"
                                    "B365H,B365D,B365A,PSH,PSD,PSA,AvgH,AvgD,AvgA";

// A results file: the header and the rows, LF line ends.
inline std::string Csv(std::string_view header, std::initializer_list<std::string_view> rows) {
    std::string text(header);
    text += '\n';
    for (std::string_view row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

// One row of the header above: a played match with Bet365 odds.
inline std::string Row(std::string_view div, std::string_view date, std::string_view time,
                       std::string_view home, std::string_view away, int hg, int ag, int hh, int ha,
                       std::string_view odds = "2.10,3.40,3.60") {
    const char ftr = hg > ag ? 'H' : hg == ag ? 'D' : 'A';
    const char htr = hh > ha ? 'H' : hh == ha ? 'D' : 'A';
    return std::string(div) + "," + std::string(date) + "," + std::string(time) + "," +
           std::string(home) + "," + std::string(away) + "," + std::to_string(hg) + "," +
           std::to_string(ag) + "," + ftr + "," + std::to_string(hh) + "," + std::to_string(ha) +
           "," + htr + "," + std::string(odds) + ",,,,,,";
}

// Reads the given (name, text) files and builds; the output folder is never written.
inline Importer Import(std::vector<std::pair<std::string, std::string>> files,
                       std::optional<double> couponDay = std::nullopt, bool* ok = nullptr) {
    Importer importer(Importer::Options{"/nonexistent-output", couponDay, false});
    bool good = true;
    for (auto& [name, text] : files) {
        good = importer.ReadBytes(name, std::move(text)) && good;
    }
    good = good && importer.Build();
    if (ok != nullptr) {
        *ok = good;
    }
    return importer;
}

// The bytes of a built file, or "" when it was not built.
inline std::string FileOf(const Importer& importer, std::string_view name) {
    for (const auto& [fileName, bytes] : importer.files()) {
        if (fileName == name) {
            return bytes;
        }
    }
    return {};
}

} // namespace zeph::fixtures
