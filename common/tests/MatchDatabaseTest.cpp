/*
 * Tests loading a file of fixed-size MatchRecord values and the figures derived from it. These are
 * the match count, the date of the last record with a result (nonzero msimio), the index where
 * that day starts, and ResultBound, which in every case here is the index of the last resulted
 * record minus one. Match builds one record, Bytes dumps records as raw memory, and TempFile
 * writes those bytes to a uniquely named file that it deletes on destruction. Load reads a path,
 * and LoadBytes takes the bytes directly.
 */
#include "MatchDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace zeph {
namespace {

MatchRecord Match(double date, int code, int sign) {
    // Starting from EmptyMatchRecord gives every field the tests leave alone a defined value.
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    return r;
}

std::vector<unsigned char> Bytes(const std::vector<MatchRecord>& records) {
    // The file format is the in-memory layout, sizeof(MatchRecord) bytes per record, in order.
    std::vector<unsigned char> bytes(records.size() * sizeof(MatchRecord));
    // The copy is skipped for no records, where data() need not point anywhere.
    if (!records.empty()) {
        std::memcpy(bytes.data(), records.data(), bytes.size());
    }
    return bytes;
}

class TempFile {
  public:
    explicit TempFile(const std::vector<unsigned char>& bytes)
        : m_path((std::filesystem::temp_directory_path() /
                  ("zeph-db-" + std::to_string(::getpid()) + "-" + std::to_string(++s_n)))
                     .string()) {
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() { std::remove(m_path.c_str()); }
    const std::string& path() const { return m_path; }

  private:
    // The counter together with the process id gives each TempFile its own path.
    static inline int s_n = 0;
    std::string m_path;
};

// A season of two resolved days, then the last played day (05/03/2005 = 38416) starting at
// index 1200, then three matches without a result.
std::vector<MatchRecord> Season() {
    std::vector<MatchRecord> records;
    for (int i = 0; i < 1200; ++i) {
        // i / 600 gives date 38400 to the first 600 records and 38401 to the next 600. The signs
        // cycle through 1 to 3, so all 1200 records have results.
        records.push_back(Match(38400 + i / 600, 111 + i % 6, 1 + i % 3));
    }
    for (int i = 0; i < 10; ++i) {
        records.push_back(Match(38416, 121 + i, 2));
    }
    records.push_back(Match(38417, 131, 0));
    records.push_back(Match(38417, 132, 0));
    records.push_back(Match(38418, 133, 0));
    return records;
}

TEST(MatchDatabase, DerivesTheLastResultDay) {
    MatchDatabase db;
    const TempFile file(Bytes(Season()));
    const auto report = db.Load(file.path());
    EXPECT_TRUE(report.found);
    EXPECT_TRUE(report.ok);
    EXPECT_TRUE(report.message.empty());
    EXPECT_EQ(db.MatchCount(), 1213);
    // The last resulted record is index 1209, the tenth match of 38416, so ResultBound is 1208.
    EXPECT_EQ(db.ResultBound(), 1209 - 1);
    EXPECT_EQ(db.LastResultDate(), 38416);
    EXPECT_EQ(db.LastResultDayStart(), 1200);
    EXPECT_EQ(db[1212].mkod, 133);
}

TEST(MatchDatabase, IgnoresATrailingPartialRecord) {
    MatchDatabase db;
    auto bytes = Bytes({Match(1000, 111, 1), Match(1001, 112, 1)});
    // One byte after two whole records cannot form a record, so it is counted as trailing and
    // ignored.
    bytes.push_back(0x7F); // 1009 bytes
    const auto report = db.LoadBytes(bytes);
    EXPECT_EQ(db.MatchCount(), 2);
    EXPECT_EQ(report.trailingBytes, 1u);
}

TEST(MatchDatabase, EmptyAndMissingFilesGiveAnEmptyTable) {
    MatchDatabase db;
    // A table is loaded first, so the checks below show that loading an empty file clears it.
    db.LoadBytes(Bytes(Season()));
    const TempFile empty({});
    auto report = db.Load(empty.path());
    EXPECT_TRUE(report.found);
    EXPECT_EQ(db.MatchCount(), 0);
    EXPECT_EQ(db.ResultBound(), 0);
    EXPECT_EQ(db.LastResultDayStart(), 0);

    report = db.Load("/nonexistent-folder/zephyrion.dat");
    EXPECT_FALSE(report.found);
    // A missing file is not an error: it is reported as not found, with no message, and leaves an
    // empty table.
    EXPECT_TRUE(report.message.empty());
    EXPECT_EQ(db.MatchCount(), 0);
}

TEST(MatchDatabase, NoResultAtAllLeavesEveryDerivedValueZero) {
    MatchDatabase db;
    db.LoadBytes(Bytes({Match(1000, 111, 0), Match(1001, 112, 0)}));
    EXPECT_EQ(db.MatchCount(), 2);
    EXPECT_EQ(db.ResultBound(), 0);
    EXPECT_EQ(db.LastResultDate(), 0);
    EXPECT_EQ(db.LastResultDayStart(), 0);
}

TEST(MatchDatabase, LastDayReachingTheFirstRecordGivesZero) {
    MatchDatabase db;
    // Every record up to the last resulted one has that date or a later one.
    db.LoadBytes(Bytes({Match(2000, 111, 1), Match(2000, 112, 3), Match(2001, 113, 0)}));
    EXPECT_EQ(db.LastResultDayStart(), 0);
    EXPECT_EQ(db.LastResultDate(), 2000);
    EXPECT_EQ(db.ResultBound(), 0);
}

TEST(MatchDatabase, SearchMovesToAnEarlierResultWhenADayHasNoEarlierDate) {
    MatchDatabase db;
    // The last resulted record (index 3) carries an early date; nothing before it is earlier,
    // so the search continues from the resulted record at index 2.
    db.LoadBytes(Bytes({Match(500, 111, 1), Match(600, 112, 1), Match(600, 113, 2),
                        Match(100, 114, 1), Match(700, 115, 0)}));
    EXPECT_EQ(db.LastResultDayStart(), 1);
    EXPECT_EQ(db.LastResultDate(), 600);
    EXPECT_EQ(db.ResultBound(), 2);
}

TEST(MatchDatabase, HostileDatesAndSignsDoNotDerail) {
    MatchDatabase db;
    // One date runs throughout, with a NaN date at index 5 and a negative sign on the last record.
    // The negative sign is not taken as a result, so the last resulted index is 19998 and
    // ResultBound 19997. The NaN never compares as earlier, so the day start goes back to 0.
    std::vector<MatchRecord> records(20000, Match(3000, 111, 1)); // one date throughout
    records[5].mdate = std::nan("");
    records.back().msimio = -7;
    db.LoadBytes(Bytes(records));
    EXPECT_EQ(db.MatchCount(), 20000);
    EXPECT_EQ(db.LastResultDayStart(), 0);
    EXPECT_EQ(db.ResultBound(), 19997);
}

TEST(MatchDatabase, TakesOnlyTheFirst70000RecordsAndSaysSo) {
    MatchDatabase db;
    // Three records over Capacity (70000); the marked last one must not be loaded, so index 69999
    // still holds code 111.
    std::vector<MatchRecord> records(MatchDatabase::Capacity + 3, Match(4000, 111, 1));
    records.back().mkod = 999;
    const TempFile file(Bytes(records));
    const auto report = db.Load(file.path());
    EXPECT_TRUE(report.truncated);
    EXPECT_EQ(report.recordsInFile, 70003u);
    EXPECT_EQ(db.MatchCount(), 70000);
    // The message must name the 70000 limit.
    EXPECT_NE(report.message.find("70000"), std::string::npos);
    EXPECT_EQ(db[69999].mkod, 111);
}

} // namespace
} // namespace zeph
