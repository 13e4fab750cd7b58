#pragma once

#include "ShortString.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace zeph {

static_assert(std::endian::native == std::endian::little,
              "the data files are little-endian images of these records");

// One match of a coupon: the 504-byte record of zephyrion.dat, of the coupon files and of the
// coupon tables. The layout is the file's own, so a whole file is read into an array of these.
struct MatchRecord {
    double mdate;                // match date
    ShortString<7> mkratos;      // championship code; its first letters pick the flag picture
    double mtime;                // kick-off time, fraction of a day
    std::uint16_t mkod;          // coupon code 111..666, 0 = empty slot
    std::uint8_t meidos;         // kind 0..3
    std::uint8_t unused27[5];    //
    double prognHome;            // home-side forecast figure ("ΠΓ")
    ShortString<30> mhome;       // home team
    ShortString<30> maway;       // away team
    std::uint8_t unused102[2];   //
    double prognAway;            // away-side forecast figure ("ΠΦ")
    std::uint8_t mtable;         // odds table: 1 = A, 2 = B, 0 = none
    ShortString<6> mht;          // half-time/full-time result label
    std::int32_t msimio;         // final sign: 0 = no result yet, 1 = "1", 2 = "X", 3 = "2"
    ShortString<5> mskor;        // final score text
    ShortString<5> mhmix;        // exact-score result label
    double oddsMhmix;            // odds paid for the mhmix outcome
    double oddsMht;              // odds paid for the mht outcome
    double oddsMsimio;           // odds paid for the msimio outcome
    double apod[40];             // offered odds per outcome row 18..57 (index = row - 18)
    ShortString<23> msindiasmos; // combination text

    bool hasResult() const { return msimio > 0; }
    // Odds of an outcome row 18..57; 0 for any other row.
    double odds(int row) const { return row >= 18 && row <= 57 ? apod[row - 18] : 0.0; }
};

static_assert(sizeof(MatchRecord) == 504);
static_assert(offsetof(MatchRecord, mdate) == 0);
static_assert(offsetof(MatchRecord, mkratos) == 8);
static_assert(offsetof(MatchRecord, mtime) == 16);
static_assert(offsetof(MatchRecord, mkod) == 24);
static_assert(offsetof(MatchRecord, meidos) == 26);
static_assert(offsetof(MatchRecord, prognHome) == 32);
static_assert(offsetof(MatchRecord, mhome) == 40);
static_assert(offsetof(MatchRecord, maway) == 71);
static_assert(offsetof(MatchRecord, prognAway) == 104);
static_assert(offsetof(MatchRecord, mtable) == 112);
static_assert(offsetof(MatchRecord, mht) == 113);
static_assert(offsetof(MatchRecord, msimio) == 120);
static_assert(offsetof(MatchRecord, mskor) == 124);
static_assert(offsetof(MatchRecord, mhmix) == 130);
static_assert(offsetof(MatchRecord, oddsMhmix) == 136);
static_assert(offsetof(MatchRecord, oddsMht) == 144);
static_assert(offsetof(MatchRecord, oddsMsimio) == 152);
static_assert(offsetof(MatchRecord, apod) == 160);
static_assert(offsetof(MatchRecord, msindiasmos) == 480);

constexpr std::size_t MatchRecordSize = sizeof(MatchRecord);

// A record with every byte zero: empty strings, numbers 0, dates 30/12/1899.
MatchRecord EmptyMatchRecord();

} // namespace zeph
