#pragma once

// A system file written with the system-file library for the slip tests, and the poppler
// tools that read the PDF back.

#include "CliRunner.h"
#include "SystemFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeph {

struct FixtureEntry {
    int position; // 1..4: the codes 112, 145, 211, 311
    int row;      // outcome row
};

struct FixtureColumn {
    std::vector<FixtureEntry> entries;
    double odds;
};

// Positions 1..4 are the matches 112 ΑΕΚ - ΠΑΟΚ, 145 Άρης - Ολυμπιακός, 211 Λάρισα - Βόλος and
// 311 Ξάνθη - Ιωνικός; the coupon is written in reverse slot order, as a sort leaves it.
inline bool WriteFixtureSystem(const std::string& path, const std::vector<FixtureColumn>& columns,
                               std::string* error) {
    auto tables = std::make_unique<SharedTables>();
    auto coupon = std::make_unique<CouponTables>();
    auto database = std::make_unique<MatchDatabase>();
    SystemLimits limits;
    const int codes[] = {112, 145, 211, 311};
    const char* teams[][2] = {
        {"ΑΕΚ", "ΠΑΟΚ"}, {"Άρης", "Ολυμπιακός"}, {"Λάρισα", "Βόλος"}, {"Ξάνθη", "Ιωνικός"}};
    for (int i = 0; i < 4; ++i) {
        MatchRecord& match = coupon->CouponTable()[static_cast<std::size_t>(4 - i)];
        match.mkod = static_cast<std::uint16_t>(codes[i]);
        match.mhome.set(teams[i][0]);
        match.maway.set(teams[i][1]);
        match.mdate = 46000.0 + i; // 09/12/2025 onwards
        tables->SelectionMatrix().Set(18, codes[i]);
    }
    for (int i = 0; i < 4; ++i) {
        tables->SelectedMatches().SetTableEntry(0, i + 1, static_cast<std::uint16_t>(codes[i]));
    }
    tables->SelectedMatches().SetTableCount(4);
    for (const FixtureColumn& fixture : columns) {
        SystemColumn column;
        for (std::size_t e = 0; e < fixture.entries.size(); ++e) {
            column.SetEntry(static_cast<int>(e), fixture.entries[e].position,
                            fixture.entries[e].row);
        }
        column.SetEntryCount(static_cast<int>(fixture.entries.size()));
        column.SetOddsProduct(fixture.odds);
        tables->ColumnStore().Append(column);
    }
    SystemParts parts{*tables, *coupon, limits, *database};
    return SystemFile::Write(path, parts, error);
}

inline std::string PdfText(const std::string& pdf, int page = 0) {
    const std::string pages =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return RunCommandLine("pdftotext -layout" + pages + " '" + pdf + "' - 2>&1").out;
}

inline int PdfPages(const std::string& pdf) {
    const std::string info = RunCommandLine("pdfinfo '" + pdf + "' 2>&1").out;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

} // namespace zeph
