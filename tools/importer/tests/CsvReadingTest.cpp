// The bad input met in real results files, one case each: what is read, skipped, refused.
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeph {
namespace {

using fixtures::Csv;
using fixtures::Header;

// A later week that becomes the coupon, so the case's matches are the resolved ones.
std::pair<std::string, std::string> CouponFile() {
    // Its only match, on 11/04, is in the last week of the input, so by default it becomes the
    // coupon, and every 01/04 match of a case stays resolved.
    return {"coupon.csv",
            Csv(Header, {"E0,11/04/2023,19:45,Chelsea,Fulham,,,,,,,1.80,3.60,4.50,,,,,,"})};
}

// The defaults describe a clean file with one resolved match and nothing refused, skipped or
// reported; cases override them positionally, in field order after the text.
struct Case {
    const char* name;
    std::string text;
    bool readable = true;     // the file as a whole is usable
    std::size_t resolved = 1; // resolved matches written
    std::size_t refused = 0;
    std::size_t blank = 0;
    std::size_t withoutGoals = 0;
    std::size_t withoutOdds = 0;
    std::size_t withoutHalfTime = 0;
    // An empty text means no message is checked; the test looks at the first character to decide.
    const char* message = ""; // a message that must be reported
};

const std::string PlayedRow = "E0,01/04/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,1.30,5.50,9.00,,,,,,";

std::vector<Case> Cases() {
    const std::string header(Header);
    // The trailing values of a case follow the field order: readable, resolved, refused, blank,
    // withoutGoals, withoutOdds, withoutHalfTime, message; the extra-league case, for example,
    // only sets withoutHalfTime to 1.
    return {
        {"newer layout", Csv(Header, {PlayedRow})},
        {"older layout: no Time, two-digit years, BetBrain averages",
         Csv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,BbMxH,BbAvH,BbAvD,BbAvA",
             {"E0,01/04/23,Arsenal,Leeds,4,1,H,2,0,H,1.40,1.30,5.50,9.00"})},
        {"extra-league layout: Country, Home, Away, HG, AG, closing odds only",
         Csv("Country,League,Season,Date,Time,Home,Away,HG,AG,Res,PSCH,PSCD,PSCA",
             {"Argentina,Liga Profesional,2023,01/04/2023,20:00,Boca,River,1,1,D,2.5,3.1,3.0"}),
         true, 1, 0, 0, 0, 0, 1},
        {"byte-order mark and CR LF", "\xEF\xBB\xBF" + header + "\r\n" + PlayedRow + "\r\n"},
        {"trailing comma in the header and the rows", Csv(header + ",", {PlayedRow + ","})},
        {"lines made only of commas",
         Csv(Header, {PlayedRow, ",,,,,,,,,,,,,,,,,,,", ",,,,,,,,,,,,,,,,,,,"}), true, 1, 0, 2},
        {"stray 0xA0 byte in a field",
         Csv(header + ",BbAH", {"E0,01/04/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,1.30\xA0,5.50,"
                                "9.00,,,,,,,8\xA0"})},
        {"Bet365 missing: the next bookmaker's odds",
         Csv(Header, {"E0,01/04/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,,,,1.31,5.40,9.50,,,"})},
        {"no odds from any bookmaker: skipped",
         Csv(Header, {"T1,01/04/2023,17:00,Hatayspor,Konyaspor,0,3,A,,,,,,,,,,,,"}), true, 0, 0, 0,
         0, 1},
        {"awarded match without a half-time score: kept",
         Csv(Header, {"B1,01/04/2023,15:00,Standard,Anderlecht,5,0,H,,,,2.50,3.30,2.80,,,,,,"}),
         true, 1, 0, 0, 0, 0, 1},
        {"full-time score missing, half-time given: skipped, not guessed",
         Csv(Header, {"G1,01/04/2023,17:00,Panathinaikos,Olympiakos,,,,0,3,A,2.9,3.1,2.6,,,,,,"}),
         true, 0, 0, 0, 1},
        {"a day that does not exist: refused",
         Csv(Header,
             {"E0,31/02/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,1.30,5.50,9.00,,,,,,", PlayedRow}),
         true, 1, 1, 0, 0, 0, 0, "t.csv, γραμμή 2: άκυρη ημερομηνία «31/02/2023»"},
        {"goals that are not numbers: refused",
         Csv(Header, {PlayedRow, "E0,01/04/2023,15:00,Leeds,Arsenal,x,1,H,2,0,H,3,3,3,,,,,,"}),
         true, 1, 1, 0, 0, 0, 0, "t.csv, γραμμή 3: άκυρο τελικό σκορ"},
        {"half-time score above the final one: refused",
         Csv(Header, {"E0,01/04/2023,15:00,Arsenal,Leeds,1,1,D,2,0,H,1.30,5.50,9.00,,,,,,"}), true,
         0, 1, 0, 0, 0, 0, "t.csv, γραμμή 2: το σκορ ημιχρόνου"},
        {"unknown championship: refused",
         Csv(Header, {"XX9,01/04/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,1.30,5.50,9.00,,,,,,"}), true,
         0, 1, 0, 0, 0, 0, "t.csv, γραμμή 2: άγνωστο πρωτάθλημα «XX9»"},
        {"team name longer than the record field: cut and reported",
         Csv(Header, {"E0,01/04/2023,15:00,Wolverhampton Wanderers Football Club,Leeds,4,1,H,2,"
                      "0,H,1.30,5.50,9.00,,,,,,"}),
         true, 1, 0, 0, 0, 0, 0,
         "t.csv, γραμμή 2: το όνομα «Wolverhampton Wanderers Football Club» δεν χωρά"},
        {"no team columns: the file is refused",
         Csv("Div,Date,Team1,Team2,FTHG,FTAG,B365H,B365D,B365A",
             {"E0,01/04/2023,Arsenal,Leeds,4,1,1.30,5.50,9.00"}),
         false, 0, 0, 0, 0, 0, 0, "t.csv: λείπουν οι στήλες HomeTeam, AwayTeam"},
    };
}

TEST(CsvReading, BadInputOfTheRealFiles) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        bool ok = false;
        // `{}` leaves the coupon day unset, so the last week of the input, the coupon file's, is
        // chosen.
        const Importer importer = fixtures::Import({{"t.csv", c.text}, CouponFile()}, {}, &ok);
        const ImportReport& report = importer.report();
        EXPECT_EQ(ok, c.readable);
        if (c.readable) {
            // matchesWritten also counts the coupon file's one match, hence the extra 1.
            EXPECT_EQ(report.matchesWritten, c.resolved + 1); // and the coupon match
            EXPECT_EQ(report.couponMatches, 1u);
        }
        EXPECT_EQ(report.refusedRows, c.refused);
        EXPECT_EQ(report.blankLines, c.blank);
        EXPECT_EQ(report.withoutGoals, c.withoutGoals);
        EXPECT_EQ(report.withoutOdds, c.withoutOdds);
        EXPECT_EQ(report.withoutHalfTime, c.withoutHalfTime);
        // Any report message containing the expected text is enough, so a message may carry more
        // after it.
        if (*c.message != '\0') {
            bool found = false;
            for (const std::string& message : report.messages) {
                found = found || message.find(c.message) != std::string::npos;
            }
            EXPECT_TRUE(found) << "missing message: " << c.message;
        }
    }
}

TEST(CsvReading, EveryLayoutGivesTheSameMatch) {
    // The first six cases hold the same match in different layouts.
    const std::vector<Case> cases = Cases();
    // Indices 0 to 6 without 2 are the six cases that hold the same Arsenal–Leeds match; each must
    // import to the same fields, with the coupon match as the second record.
    for (std::size_t i = 0; i < 7; ++i) {
        if (i == 2) {
            continue; // the extra-league case is another match
        }
        SCOPED_TRACE(cases[i].name);
        const Importer importer = fixtures::Import({{"t.csv", cases[i].text}, CouponFile()});
        ASSERT_EQ(importer.records().size(), 2u);
        const MatchRecord& r = importer.records().front();
        EXPECT_EQ(r.mdate, 45017.0); // 01/04/2023
        EXPECT_EQ(r.mhome.text(), "Arsenal");
        EXPECT_EQ(r.maway.text(), "Leeds");
        EXPECT_EQ(r.mskor.text(), "4-1");
        EXPECT_EQ(r.mht.text(), "1-1");
        // Exact equality of doubles is intended: the parsed decimals must come out as the same
        // values in every layout.
        EXPECT_EQ(r.apod[0], 1.30);
        EXPECT_EQ(r.apod[1], 5.50);
        EXPECT_EQ(r.apod[2], 9.00);
    }
}

TEST(CsvReading, KickOffIsGreekTimeAndFilesWithoutTimeGetFivePm) {
    // old.csv has no Time column and takes 17:00; late.csv's 22:30 kick-off must move to the next
    // day.
    const Importer importer = fixtures::Import(
        {{"late.csv", Csv(Header, {"SP1,01/04/2023,22:30,Betis,Sevilla,1,1,D,0,0,D,2.5,3.2,2.9,"
                                   ",,,,,"})},
         {"old.csv", Csv("Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,B365H,B365D,B365A",
                         {"E0,01/04/2023,Arsenal,Leeds,4,1,1.30,5.50,9.00"})},
         CouponFile()});
    ASSERT_EQ(importer.records().size(), 3u);
    const MatchRecord& old = importer.records()[0];
    const MatchRecord& late = importer.records()[1];
    EXPECT_EQ(old.mdate, 45017.0);
    // mtime is a fraction of a day: 17.0 / 24 for 17:00, and 0.5 / 24, thirty minutes, for 00:30.
    EXPECT_NEAR(old.mtime, 17.0 / 24.0, 1e-9);
    // 22:30 in the UK is 00:30 of the next day in Greece.
    EXPECT_EQ(late.mdate, 45018.0);
    EXPECT_NEAR(late.mtime, 0.5 / 24.0, 1e-9);
}

TEST(CsvReading, TeamNamesInUtf8OrLatin1AreTheSameTeam) {
    // "Città" in UTF-8 ends in the byte 0xA0, which must not be trimmed as a blank.
    const Importer importer = fixtures::Import(
        {{"I2.csv", Csv(Header, {"I2,01/04/2023,15:00,Citt\xC3\xA0,Bari,1,0,H,0,0,D,2,3,4,,,,,,",
                                 "I2,02/04/2023,15:00,Citt\xE0,Pisa,1,0,H,0,0,D,2,3,4,,,,,,"})},
         CouponFile()});
    ASSERT_EQ(importer.records().size(), 3u);
    const MatchRecord& first = importer.records()[0];
    // Equal raw bytes show that both spellings end up as one stored name, so they count as one
    // team.
    EXPECT_EQ(first.mhome.raw(), importer.records()[1].mhome.raw());
    EXPECT_EQ(first.mhome.text(), "Citt?"); // code page 1253 has no "à": reported once
    // Two rows carry the name but exactly one message is reported, so the notice is given once per
    // name, not once per row.
    EXPECT_EQ(importer.report().messages.size(), 1u);
    EXPECT_EQ(std::count_if(
                  importer.report().messages.begin(), importer.report().messages.end(),
                  [](const std::string& m) { return m.find("«Città» έχει χαρακτήρες") != m.npos; }),
              1);
}

TEST(CsvReading, TheSameMatchReadTwiceIsKeptOnce) {
    const std::string text = Csv(Header, {PlayedRow});
    // The same row under two different paths; the second copy is counted as a duplicate, leaving
    // the match and the coupon match.
    const Importer importer =
        fixtures::Import({{"E0/2022-23.csv", text}, {"copy/E0.csv", text}, CouponFile()});
    EXPECT_EQ(importer.report().duplicates, 1u);
    EXPECT_EQ(importer.records().size(), 2u);
}

} // namespace
} // namespace zeph
