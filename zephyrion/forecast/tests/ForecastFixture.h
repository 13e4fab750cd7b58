/*
 * Gives each forecast test its own working folder under the system temp directory, set as the
 * program folder, together with a coupon, shared tables, a match database, a championship list and
 * standings, wired into a coupon grid and a match evaluator. Tests place coupon matches with Put,
 * write `.stt` statistics files with WriteStats, load database records from raw bytes with
 * LoadDatabase, and read the `chief.asp` output back with ReadOutput. The folder and everything in
 * it is removed when the fixture is destroyed.
 */
#pragma once

// A coupon, a match database, a championship list and statistics files in a folder of the
// test's own, for the forecast's tests.
#include "ChampionshipList.h"
#include "ChampionshipStandings.h"
#include "CouponGrid.h"
#include "CouponTables.h"
#include "Cp1253.h"
#include "Date.h"
#include "MatchDatabase.h"
#include "MatchEvaluator.h"
#include "ProgramFolder.h"
#include "SharedTables.h"
#include "StatsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace zeph::testing {

// Every record built by Match carries this date, and it is also the standings' cut-off, so played
// matches are placed some days before it.
inline const double CouponDay = EncodeDate(2023, 4, 1);

// The three odds go to `apod[0..2]` in the order 1, X, 2, and the code is narrowed to 16 bits.
inline MatchRecord Match(int code, const char* championship, const char* home, const char* away,
                         double o1 = 2.5, double oX = 3.2, double o2 = 2.8) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = CouponDay;
    r.mkod = static_cast<std::uint16_t>(code);
    r.mkratos.set(championship);
    r.mhome.set(home);
    r.maway.set(away);
    r.apod[0] = o1;
    r.apod[1] = oX;
    r.apod[2] = o2;
    return r;
}

// One played match for WriteStats; the UTF-8 names are converted to code page 1253 when written,
// and the goals are narrowed to a byte.
struct Played {
    double date;
    const char* home;
    const char* away;
    int homeGoals;
    int awayGoals;
};

class ForecastFixture : public ::testing::Test {
  protected:
    ForecastFixture() {
        // The folder name joins the run's random seed and the test's name, so two tests never
        // share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("zforecast-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        SetProgramFolder(folder.string());
        // The list is given in code page 1253 with CR LF line ends, one `*code,name` entry per
        // line.
        championships.Parse(ToCp1253("*ΑΓ1,Αγγλία\r\n*ΕΛ1,Ελλάδα\r\n"));
        // VenueRecord::Count keeps only dates strictly before this cut-off, so statistics placed
        // on CouponDay itself are not counted.
        standings.Settings().cutoffDate = CouponDay;
    }
    ~ForecastFixture() override { std::filesystem::remove_all(folder); }

    // The record is stored under its own code, so a second Put with the same code replaces the
    // first.
    void Put(const MatchRecord& record) { coupon->CouponTable()[record.mkod] = record; }

    void WriteStats(const char* championship, std::initializer_list<const char*> teams,
                    std::initializer_list<Played> games) {
        StatsFile file;
        for (const char* team : teams) {
            file.AddTeam(ToCp1253(team));
        }
        for (const Played& g : games) {
            file.AddMatch(g.date, ToCp1253(g.home), ToCp1253(g.away),
                          static_cast<std::uint8_t>(g.homeGoals),
                          static_cast<std::uint8_t>(g.awayGoals));
        }
        // Written in binary to `<championship>.stt`, so the bytes reach the file unchanged.
        std::ofstream(folder / (std::string(championship) + ".stt"), std::ios::binary)
            << file.bytes();
    }

    void LoadDatabase(const std::vector<MatchRecord>& records) {
        // The records are handed over as their raw in-memory bytes, one MatchRecord after another.
        database->LoadBytes(std::span(reinterpret_cast<const unsigned char*>(records.data()),
                                      records.size() * sizeof(MatchRecord)));
    }

    // If the file is missing the stream fails and the result is an empty string.
    std::string ReadOutput() const {
        std::ifstream in(folder / "chief.asp", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    std::unique_ptr<CouponTables> coupon = std::make_unique<CouponTables>();
    std::unique_ptr<SharedTables> tables = std::make_unique<SharedTables>();
    std::unique_ptr<MatchDatabase> database = std::make_unique<MatchDatabase>();
    ChampionshipList championships;
    ChampionshipStandings standings{StatsFile::MainProgramMatches};
    // Members are built in declaration order, so the grid and the evaluator get references to
    // objects that already exist.
    CouponGrid grid{*coupon, *tables};
    MatchEvaluator evaluator{grid, *database, championships, standings};
};

} // namespace zeph::testing
