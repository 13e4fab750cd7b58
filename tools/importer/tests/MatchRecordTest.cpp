// The database record as the Windows programs read it: fields at their offsets, Greek texts in
// code page 1253, the result labels.
#include "Fixtures.h"
#include "MatchRecordBuilder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zeph {
namespace {

using fixtures::Csv;
using fixtures::Header;

// Reads a T from the raw bytes at the offset with memcpy, so the offset need not be aligned; the
// value is taken in host byte order.
template <typename T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// A text field is a length byte followed by that many bytes, so a field at offset 40 holding
// "PAOK" has length byte 4 and its text in bytes 41 to 44.
std::string Field(const std::string& bytes, std::size_t offset) {
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

TEST(MatchRecord, FieldsAtTheirOffsets) {
    // A Greek match of Saturday 01/04/2023 at 17:30 UK time, the week before the coupon.
    const Importer importer = fixtures::Import(
        {{"G1.csv",
          Csv(Header, {"G1,01/04/2023,17:30,PAOK,AEK,1,2,A,1,0,H,2.50,3.20,2.90,,,,,,",
                       "G1,11/04/2023,17:30,Aris,OFI Crete,,,,,,,1.70,3.60,5.20,,,,,,"})}});
    const std::string dat = fixtures::FileOf(importer, "zephyrion.dat");
    // Both rows become records of 504 bytes each: the played match first, the coupon match second.
    ASSERT_EQ(dat.size(), 2 * 504u);

    EXPECT_EQ(At<double>(dat, 0), 45017.0);
    EXPECT_EQ(Field(dat, 8), "\xC5\xCB"
                             "1"); // "ΕΛ1"
    // The 17:30 kick-off is stored as 19:30, as a fraction of the day: 19.5 / 24.
    EXPECT_NEAR(At<double>(dat, 16), 19.5 / 24.0, 1e-9);
    EXPECT_EQ(At<std::uint16_t>(dat, 24), 111);
    EXPECT_EQ(At<std::uint8_t>(dat, 26), 1); // Greek league: kind 1
    EXPECT_EQ(At<double>(dat, 32), 0.0);
    // Name fields are 31 bytes apart, a length byte and 30 bytes of text, so the away name follows
    // at 71.
    EXPECT_EQ(Field(dat, 40), "PAOK");
    EXPECT_EQ(Field(dat, 71), "AEK");
    EXPECT_EQ(At<double>(dat, 104), 0.0);
    EXPECT_TRUE(At<std::uint8_t>(dat, 112) == 1 || At<std::uint8_t>(dat, 112) == 2);
    EXPECT_EQ(Field(dat, 113), "1-2");
    // The away win 1-2 stores 3 here; the coupon record below stores 0.
    EXPECT_EQ(At<std::int32_t>(dat, 120), 3);
    EXPECT_EQ(Field(dat, 124), "1-2");
    EXPECT_EQ(Field(dat, 130), "1-2");
    // Outcome odds are doubles from offset 160, row r at 160 + 8 * (r - 18) for rows 18 to 57. The
    // score class 1-2 is row 40 and the half-time/full-time 1-2 is row 26, and the paid odds at
    // 136 and 144 must equal those rows.
    const double scoreOdds = At<double>(dat, 160 + 8 * (33 + 7 - 18)); // row of "1-2"
    EXPECT_EQ(At<double>(dat, 136), scoreOdds);
    EXPECT_EQ(At<double>(dat, 144), At<double>(dat, 160 + 8 * (26 - 18))); // row of "1-2"
    // The odds paid on the final sign are the Bet365 away odds, since the match ended 1-2.
    EXPECT_EQ(At<double>(dat, 152), 2.90);
    EXPECT_EQ(At<double>(dat, 160), 2.50);
    EXPECT_EQ(At<double>(dat, 168), 3.20);
    EXPECT_EQ(At<double>(dat, 176), 2.90);
    // The three given odds are kept as text too, with decimal commas.
    EXPECT_EQ(Field(dat, 480), "2,50,3,20,2,90");
    // Every one of the 40 outcome odds stays within 1.01 and 100.
    for (int row = 18; row <= 57; ++row) {
        const double odds = At<double>(dat, 160 + 8 * static_cast<std::size_t>(row - 18));
        EXPECT_GE(odds, 1.01) << row;
        EXPECT_LE(odds, 100.0) << row;
    }

    // The coupon match: no result, odds offered.
    const std::string coupon = dat.substr(504);
    // Without a result the result fields are empty and the paid odds zero, while the offered odds
    // are still filled.
    EXPECT_EQ(At<std::int32_t>(coupon, 120), 0);
    EXPECT_EQ(Field(coupon, 113), "");
    EXPECT_EQ(Field(coupon, 124), "");
    EXPECT_EQ(Field(coupon, 130), "");
    EXPECT_EQ(At<double>(coupon, 136), 0.0);
    EXPECT_EQ(At<double>(coupon, 144), 0.0);
    EXPECT_EQ(At<double>(coupon, 152), 0.0);
    EXPECT_EQ(At<double>(coupon, 160), 1.70);
    EXPECT_EQ(Field(coupon, 480), "1,70,3,60,5,20");
}

TEST(MatchRecord, ResultLabels) {
    const struct {
        int homeHalf, awayHalf, home, away;
        const char* halfTime;
        const char* scoreClass;
    } cases[] = {
        {0, 0, 0, 0, "X-X", "0-0"},   {1, 0, 4, 1, "1-1", "4+-1"}, {0, 1, 3, 5, "2-2", "3-4+"},
        {2, 2, 7, 4, "X-1", "4+-4+"}, {1, 0, 1, 1, "1-X", "1-1"},  {0, 2, 3, 2, "2-1", "3-2"},
        {-1, -1, 5, 0, "", "4+-0"},
    };
    // Half-time/full-time joins the two signs, so 0-1 then 3-5 gives "2-2", and a half-time of -1,
    // -1 gives an empty label. Each side of the score class is capped at 4+, so 5-0 becomes
    // "4+-0".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreClass);
        EXPECT_EQ(MatchRecordBuilder::HalfTimeFullTimeLabel(c.homeHalf, c.awayHalf, c.home, c.away),
                  c.halfTime);
        EXPECT_EQ(MatchRecordBuilder::ScoreClassLabel(c.home, c.away), c.scoreClass);
    }
}

TEST(MatchRecord, OddsPaidAreThoseOfTheOutcomesThatHappened) {
    SourceMatch match;
    match.championship = Championships::Find("E0");
    match.day = 45017;
    match.home = "Man City";
    match.away = "Burnley";
    match.homeGoals = 6;
    match.awayGoals = 4;
    match.homeHalfTime = 0;
    match.awayHalfTime = 1;
    match.odds[0] = 1.2;
    match.odds[1] = 7.0;
    match.odds[2] = 15.0;
    // 6-4 after 0-1 at half-time: both sides capped give "4+-4+", the last row 57 (apod[39]);
    // half-time sign 2 with final sign 1 gives "2-1", row 30; the home win pays the home odds 1.2.
    const MatchRecord r = MatchRecordBuilder::Build(match, 111, true).record;
    EXPECT_EQ(r.mhmix.text(), "4+-4+");
    EXPECT_EQ(r.oddsMhmix, r.apod[39]);
    EXPECT_EQ(r.mht.text(), "2-1");
    EXPECT_EQ(r.oddsMht, r.apod[30 - 18]);
    EXPECT_EQ(r.mskor.text(), "6-4");
    EXPECT_EQ(r.oddsMsimio, 1.2);
    EXPECT_EQ(r.mkratos.raw(), "\xC1\xC3"
                               "1"); // "ΑΓ1"
}

TEST(MatchRecord, LongNamesAreCutToTheField) {
    SourceMatch match;
    match.championship = Championships::Find("E0");
    match.home = "Brighton and Hove Albion Football Club";
    match.away = "Fulham";
    match.odds[0] = match.odds[1] = match.odds[2] = 3.0;
    // The home name is cut to its first 30 characters and homeCut reports it; "Fulham" fits, so
    // awayCut stays false.
    const auto built = MatchRecordBuilder::Build(match, 111, false);
    EXPECT_TRUE(built.homeCut);
    EXPECT_FALSE(built.awayCut);
    EXPECT_EQ(built.record.mhome.text(), "Brighton and Hove Albion Footb");
}

} // namespace
} // namespace zeph
