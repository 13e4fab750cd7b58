// Coupon periods, codes and the unresolved tail at the end of the database.
#include "CouponCalendar.h"
#include "Date.h"
#include "Fixtures.h"
#include "MatchDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace zeph {
namespace {

using fixtures::Csv;
using fixtures::Header;

TEST(CouponCalendar, CodesAreThreeDigitsOneToSixInOrder) {
    // Code(i) writes i as three base-6 digits and adds 1 to each digit: 6 is 0,1,0, giving 121; 36
    // is 1,0,0, giving 211; 215 is 5,5,5, giving 666.
    EXPECT_EQ(CouponCalendar::Code(0), 111);
    EXPECT_EQ(CouponCalendar::Code(1), 112);
    EXPECT_EQ(CouponCalendar::Code(5), 116);
    EXPECT_EQ(CouponCalendar::Code(6), 121);
    EXPECT_EQ(CouponCalendar::Code(36), 211);
    EXPECT_EQ(CouponCalendar::Code(215), 666);
    std::set<int> codes;
    int previous = 0;
    // Across all 216 = 6³ indices every digit must lie from 1 to 6, codes must rise strictly, and
    // the set must end up with 216 distinct codes.
    for (int i = 0; i < CouponCalendar::CodesPerPeriod; ++i) {
        const int code = CouponCalendar::Code(i);
        for (int digit : {code / 100, code / 10 % 10, code % 10}) {
            EXPECT_TRUE(digit >= 1 && digit <= 6) << code;
        }
        EXPECT_GT(code, previous);
        previous = code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 216u);
}

TEST(CouponCalendar, WeeksRunFromTuesdayToMonday) {
    const double tuesday = *ParseDate("28/03/2023");
    for (const char* day : {"28/03/2023", "01/04/2023", "03/04/2023"}) {
        EXPECT_EQ(CouponCalendar::WeekStart(*ParseDate(day)), tuesday) << day;
    }
    // Monday 27/03 is the last day of the week that starts on 21/03, seven days before.
    EXPECT_EQ(CouponCalendar::WeekStart(*ParseDate("27/03/2023")), tuesday - 7);
    EXPECT_EQ(CouponCalendar::WeekStart(*ParseDate("04/04/2023")), tuesday + 7);
    // Day serials count whole days, so -4 is four days before serial 0.
    EXPECT_EQ(CouponCalendar::WeekStart(0.0), -4.0); // 30/12/1899 was a Saturday
}

// 150 + 120 = 270 matches exceed 216, so the week is split by whole days: Saturday's 150 take
// period 0, Sunday's 120 take period 1, and the next week's 10 go to period 2. splitWeeks counts
// the one week that needed a split.
TEST(CouponCalendar, CrowdedWeeksSpreadOverPeriods) {
    const double saturday = *ParseDate("01/04/2023");
    // 150 on Saturday, 120 on Sunday, then next week 10: the week needs two periods of whole
    // days; 250 on one day are cut after 216.
    std::vector<double> days(150, saturday);
    days.insert(days.end(), 120, saturday + 1);
    days.insert(days.end(), 10, saturday + 7);
    const auto periods = CouponCalendar::Assign(days);
    EXPECT_EQ(periods.splitWeeks, 1);
    EXPECT_EQ(periods.period[0], 0);
    EXPECT_EQ(periods.period[149], 0);
    EXPECT_EQ(periods.period[150], 1);
    EXPECT_EQ(periods.period[269], 1);
    EXPECT_EQ(periods.period[270], 2);

    // A single day cannot be split by days, so the first 216 matches fill period 0 and the
    // remaining 34 spill into period 1.
    const std::vector<double> oneDay(250, saturday);
    const auto cut = CouponCalendar::Assign(oneDay);
    EXPECT_EQ(std::count(cut.period.begin(), cut.period.end(), 0), 216);
    EXPECT_EQ(std::count(cut.period.begin(), cut.period.end(), 1), 34);
}

// Three weeks of English matches, two a week, plus a played Scottish match in week two.
std::vector<std::pair<std::string, std::string>> ThreeWeeks() {
    return {
        {"E0.csv", Csv(Header, {"E0,18/03/2023,15:00,Arsenal,Leeds,4,1,H,2,0,H,1.3,5.5,9,,,,,,",
                                "E0,20/03/2023,20:00,Fulham,Wolves,1,1,D,0,0,D,2.2,3.3,3.4,,,,,,",
                                "E0,01/04/2023,17:30,Leeds,Fulham,0,2,A,0,1,A,2.6,3.4,2.7,,,,,,",
                                "E0,01/04/2023,15:00,Wolves,Arsenal,0,0,D,0,0,D,6,4.2,1.5,,,,,,",
                                "E0,08/04/2023,15:00,Arsenal,Fulham,3,1,H,1,1,D,1.4,5,7,,,,,,",
                                "E0,10/04/2023,20:00,Wolves,Leeds,2,2,D,1,1,D,2.3,3.2,3.2,,,,,,"})},
        {"SC0.csv",
         Csv(Header, {"SC0,01/04/2023,12:30,Celtic,Hearts,3,0,H,1,0,H,1.2,6.5,12,,,,,,"})}};
}

TEST(Coupon, TheChosenWeekIsTheUnresolvedTail) {
    // 30/03 picks the week 28/03 to 03/04. The two later matches fall after the coupon and are
    // dropped, which leaves 2 resolved plus 3 coupon records.
    const Importer importer = fixtures::Import(ThreeWeeks(), *ParseDate("30/03/2023"));
    const auto& records = importer.records();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(importer.report().afterCoupon, 2u);

    // Week one resolved, oldest first; the coupon week last, in kick-off order.
    EXPECT_EQ(records[0].mhome.text(), "Arsenal");
    EXPECT_EQ(records[1].mhome.text(), "Fulham");
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(records[static_cast<std::size_t>(i)].msimio, 0);
    }
    // The coupon is ordered by kick-off, Celtic 12:30, Wolves 15:00, Leeds 17:30, and gets codes
    // 111 to 113 in that order.
    const char* couponHomes[] = {"Celtic", "Wolves", "Leeds"};
    const int couponCodes[] = {111, 112, 113};
    for (std::size_t i = 2; i < 5; ++i) {
        const MatchRecord& r = records[i];
        EXPECT_EQ(r.mhome.text(), couponHomes[i - 2]);
        EXPECT_EQ(r.mkod, couponCodes[i - 2]);
        // These rows have scores in the input, yet as coupon matches they keep no result, scores
        // or result odds; only the 1X2 odds stay.
        EXPECT_EQ(r.msimio, 0);
        EXPECT_TRUE(r.mskor.empty() && r.mht.empty() && r.mhmix.empty());
        EXPECT_EQ(r.oddsMsimio + r.oddsMht + r.oddsMhmix, 0.0);
        EXPECT_GT(r.apod[0], 1.0);
    }
    EXPECT_EQ(records[2].mkratos.text(), "ΣΚ1");

    // The main program reads this tail as its current coupon.
    const std::string dat = fixtures::FileOf(importer, "zephyrion.dat");
    MatchDatabase db;
    db.LoadBytes({reinterpret_cast<const unsigned char*>(dat.data()), dat.size()});
    EXPECT_EQ(db.MatchCount(), 5);
    EXPECT_EQ(db.ResultBound(), 0);        // the last resulted record is index 1
    EXPECT_EQ(db.LastResultDayStart(), 1); // 20/03 starts at index 1
}

TEST(Coupon, ByDefaultTheLastWeekOfTheInput) {
    // With no day given, the coupon is the week of 04/04, so all 7 matches are written and the
    // last two form the coupon.
    const Importer importer = fixtures::Import(ThreeWeeks());
    const auto& records = importer.records();
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(importer.report().couponMatches, 2u);
    EXPECT_EQ(DateText(records[5].mdate), "08/04/2023");
    EXPECT_EQ(records[5].mkod, 111);
    EXPECT_EQ(records[6].mkod, 112);
    // Earlier weeks keep their results and their own codes, counted again from 111.
    EXPECT_EQ(records[0].mkod, 111);
    // Week two in kick-off order starts with Celtic at 12:30, so it is record 2 and gets 111
    // again.
    EXPECT_EQ(records[2].mkod, 111); // Celtic, first of week two
    EXPECT_GT(records[4].msimio, 0);
}

TEST(Coupon, FixturesWithoutScoresOnlyInTheCouponWeek) {
    auto files = ThreeWeeks();
    files.emplace_back("later.csv",
                       Csv(Header, {"E0,19/03/2023,15:00,Chelsea,Brentford,,,,,,,1.9,3.5,4,,,,,,",
                                    "E0,02/04/2023,15:00,Chelsea,Everton,,,,,,,1.6,4,5.5,,,,,,"}));
    // Coupon week 28/03 to 03/04; scoreless rows are skipped before it, and within it they count
    // as coupon matches.
    const Importer importer = fixtures::Import(files, *ParseDate("01/04/2023"));
    EXPECT_EQ(importer.report().withoutGoals, 1u); // 19/03 is before the coupon: skipped
    EXPECT_EQ(importer.report().couponMatches, 4u);
    // 02/04 comes after every 01/04 match, so Chelsea ends the coupon: 3 matches from the base
    // files plus 1 from later.csv make 4.
    EXPECT_EQ(importer.records().back().mhome.text(), "Chelsea");
}

TEST(Coupon, AWeekWithoutMatchesIsRefused) {
    bool ok = true;
    // 01/05/2023 is a Monday, closing the week that starts on 25/04, which has no match, so the
    // import reports failure.
    const Importer importer = fixtures::Import(ThreeWeeks(), *ParseDate("01/05/2023"), &ok);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(importer.report().messages.empty());
    EXPECT_NE(importer.report().messages.back().find("25/04/2023 - 01/05/2023"), std::string::npos);
}

TEST(Coupon, MoreThan216MatchesInTheCouponWeek) {
    // 120 matches on Saturday and 120 on Sunday: two periods, and the coupon is the later one.
    std::string text(Header);
    text += '\n';
    for (int i = 0; i < 240; ++i) {
        const char* day = i < 120 ? "01/04/2023" : "02/04/2023";
        text += "E1," + std::string(day) + ",15:00,Home" + std::to_string(i) + ",Away" +
                std::to_string(i) + ",1,0,H,0,0,D,2,3.3,3.6,,,,,,\n";
    }
    const Importer importer = fixtures::Import({{"E1.csv", text}});
    EXPECT_EQ(importer.report().splitWeeks, 1u);
    EXPECT_EQ(importer.report().couponMatches, 120u);
    std::set<int> codes;
    for (const MatchRecord& r : importer.records()) {
        // Only the later period, Sunday's, is the coupon, so every unresolved record must be dated
        // 02/04, while Saturday's matches keep their results.
        if (!r.hasResult()) {
            codes.insert(r.mkod);
            EXPECT_EQ(DateText(r.mdate), "02/04/2023");
        }
    }
    EXPECT_EQ(codes.size(), 120u);
}

} // namespace
} // namespace zeph
