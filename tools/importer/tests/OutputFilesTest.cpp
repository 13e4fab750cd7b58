// The files of the program folder beside the database: statistics files, the championship
// list, preferences, the chat profile, pictures, and the rule that nothing is overwritten.
#include "Date.h"
#include "Fixtures.h"
#include "StatsFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zeph {
namespace {

using fixtures::Csv;
using fixtures::FileOf;
using fixtures::Header;

// Reads a T from the raw bytes at the offset with memcpy, so the offset need not be aligned; the
// value is taken in host byte order.
template <typename T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Returns a length-prefixed field: the byte at the offset gives the length and the text follows
// it.
std::string Field(const std::string& bytes, std::size_t offset) {
    return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

TEST(StatsFile, Layout) {
    StatsFile stats;
    stats.AddTeam("Arsenal");
    stats.AddTeam("\xCF\xD3\xD6\xD0"); // "ΟΣΦΠ" in code page 1253
    stats.AddMatch(45017.0, "Arsenal", "\xCF\xD3\xD6\xD0", 2, 1);
    const std::string bytes = stats.bytes();
    // The statistics file starts with a 5-byte header, a team count byte and an int32 match count,
    // then one 112-byte record per match.
    const std::size_t names = 5 + 112;
    // After the matches come two team lists of 20451 bytes each, with name slots 51 bytes apart,
    // and then 251 more bytes; with one match that is 117 + 40902 + 251 bytes.
    ASSERT_EQ(bytes.size(), names + 2 * 20451 + 251);
    EXPECT_EQ(At<std::uint8_t>(bytes, 0), 2);
    EXPECT_EQ(At<std::int32_t>(bytes, 1), 1);
    // Within a match record the date double is at +0, the home name at +8, the away name at +59,
    // and the goals are single bytes at +110 and +111.
    EXPECT_EQ(At<double>(bytes, 5), 45017.0);
    EXPECT_EQ(Field(bytes, 5 + 8), "Arsenal");
    EXPECT_EQ(Field(bytes, 5 + 59), "\xCF\xD3\xD6\xD0");
    EXPECT_EQ(At<std::uint8_t>(bytes, 5 + 110), 2);
    EXPECT_EQ(At<std::uint8_t>(bytes, 5 + 111), 1);
    // Both team lists hold the teams in the order added, and an unused slot has length byte 0.
    for (std::size_t list : {names, names + 20451}) {
        EXPECT_EQ(Field(bytes, list), "Arsenal");
        EXPECT_EQ(Field(bytes, list + 51), "\xCF\xD3\xD6\xD0");
        EXPECT_EQ(At<std::uint8_t>(bytes, list + 102), 0); // third slot empty
    }
}

// Two English seasons, a long team name, and a coupon match of a team new to the season.
std::vector<std::pair<std::string, std::string>> TwoSeasons() {
    // 2021-22 has one played match; 2022-23 has two, one against a club whose name is longer than
    // 30 bytes, and an unplayed match of 08/04/2023 that becomes the coupon, with Luton in no
    // played match.
    return {{"E0/2021-22.csv",
             Csv(Header, {"E0,14/05/2022,15:00,Arsenal,Leeds,2,1,H,1,0,H,1.5,4.2,6,,,,,,"})},
            {"E0/2022-23.csv",
             Csv(Header, {"E0,01/04/2023,15:00,Arsenal,Wolverhampton Wanderers Football Club,"
                          "3,0,H,2,0,H,1.3,5.5,9,,,,,,",
                          "E0,02/04/2023,15:00,Fulham,Arsenal,0,1,A,0,0,D,5,4,1.6,,,,,,",
                          "E0,08/04/2023,15:00,Luton,Fulham,,,,,,,3,3.2,2.4,,,,,,"})}};
}

TEST(StatsFile, LatestSeasonBeforeTheCouponWithTheDatabaseNames) {
    const Importer importer = fixtures::Import(TwoSeasons());
    const std::string stt = FileOf(importer, "ΑΓ1.stt");
    ASSERT_FALSE(stt.empty());
    // Only 2022-23, and only its played matches.
    EXPECT_EQ(At<std::int32_t>(stt, 1), 2);
    EXPECT_EQ(At<double>(stt, 5), *ParseDate("01/04/2023"));
    // The cut name, byte for byte as in the database.
    const MatchRecord& first = importer.records()[1];
    EXPECT_EQ(Field(stt, 5 + 59), first.maway.raw());
    EXPECT_EQ(first.maway.size(), 30u);
    // Teams: the season's and the coupon's, sorted.
    EXPECT_EQ(At<std::uint8_t>(stt, 0), 4);
    // The second team list starts after the header, both match records and the first list; its
    // names are checked in sorted order.
    const std::size_t teams = 5 + 2 * 112 + 20451;
    const char* expected[] = {"Arsenal", "Fulham", "Luton", "Wolverhampton Wanderers Footba"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Field(stt, teams + 51 * i), expected[i]);
    }
}

TEST(ProgramFolder, ChampionshipListInCodePage1253) {
    auto files = TwoSeasons();
    files.emplace_back("G1.csv", Csv(Header, {"G1,01/04/2023,17:00,Aris,PAOK,1,1,D,0,0,D,2.8,3,2.6,"
                                              ",,,,,"}));
    const Importer importer = fixtures::Import(files);
    // Greece first, each line a mark, the key, a comma and the name; CR LF.
    EXPECT_EQ(FileOf(importer, "krathnow.txt"), "*\xC5\xCB"
                                                "1,\xC5\xEB\xEB\xDC\xE4\xE1 - Super League\r\n"
                                                "*\xC1\xC3"
                                                "1,\xC1\xE3\xE3\xEB\xDF\xE1 - Premier League\r\n");
    // The Greek championship also gets its own statistics file, named by its key.
    EXPECT_FALSE(FileOf(importer, "ΕΛ1.stt").empty());
    // The odds tables carry Greek headers in 1253 too: "Απόδ."
    EXPECT_EQ(FileOf(importer, "pinakes/Hmix_a_12.txt").substr(0, 8), "\"\xC1\xF0\xFC\xE4.\",");
}

TEST(ProgramFolder, PreferencesApodDodAndChatProfile) {
    const Importer importer = fixtures::Import(TwoSeasons());
    const std::string prf = FileOf(importer, "zephyrion.prf");
    ASSERT_EQ(prf.size(), 13160u);
    EXPECT_EQ(At<std::int32_t>(prf, 11412), 10);
    EXPECT_EQ(At<double>(prf, 11624), 0.10);
    // For a sample of entries from 0 to 73: the int32 at 4 * i must differ from the one at 10608 +
    // 4 * i, the font names sit in 101-byte slots from offset 404, and the int32 at 11012 + 4 * i
    // must exceed 6.
    for (int i : {0, 18, 57, 59, 60, 61, 73}) {
        SCOPED_TRACE(i);
        const std::int32_t background = At<std::int32_t>(prf, 4 * static_cast<std::size_t>(i));
        const std::int32_t ink = At<std::int32_t>(prf, 10608 + 4 * static_cast<std::size_t>(i));
        EXPECT_NE(background, ink);
        EXPECT_EQ(Field(prf, 404 + 101 * static_cast<std::size_t>(i)), "DejaVu Sans Condensed");
        EXPECT_GT(At<std::int32_t>(prf, 11012 + 4 * static_cast<std::size_t>(i)), 6);
    }
    EXPECT_EQ(FileOf(importer, "apod.dod").size(), 14496u);

    // newdata.bmp is not among the pictures checked below; it is read as 280 bytes of
    // length-prefixed fields, with an address holding '@' at 173.
    const std::string chat = FileOf(importer, "newdata.bmp");
    ASSERT_EQ(chat.size(), 280u);
    EXPECT_FALSE(Field(chat, 0).empty());
    EXPECT_NE(Field(chat, 173).find('@'), std::string::npos);
}

TEST(ProgramFolder, EveryPictureIsA24BitBitmapWithOliveAround) {
    const Importer importer = fixtures::Import(TwoSeasons());
    const char* names[] = {"1gr_s.bmp",
                           "2gr_s.bmp",
                           "3gr_s.bmp",
                           "pina.bmp",
                           "pinb.bmp",
                           "EUR.bmp",
                           "ΤΣΕ.bmp",
                           "UEF.bmp",
                           "chl.bmp",
                           "ΑΓ.bmp",
                           "ΑΡ.bmp",
                           "ΑΥ.bmp",
                           "ΒΕ.bmp",
                           "ΒΡ.bmp",
                           "ΓΑ.bmp",
                           "ΓΕ.bmp",
                           "ΔΑ.bmp",
                           "ΕΛ.bmp",
                           "ΙΣ.bmp",
                           "ΙΤ.bmp",
                           "ΝΟ.bmp",
                           "ΟΛ.bmp",
                           "ΠΟ.bmp",
                           "ΣΚ.bmp",
                           "ΣΟ.bmp",
                           "ΤΟ.bmp",
                           "ΦΙ.bmp",
                           "ΦΙΛ.bmp",
                           "win.bmp",
                           "pinakes/imixrona_a_top.bmp",
                           "pinakes/imixrona_b_top.bmp",
                           "pinakes/skora_Top.bmp",
                           "pinakes/skora_midle.bmp",
                           "pinakes/skorb_Top.bmp",
                           "pinakes/skorb_midle.bmp"};
    // A 24-bit bitmap has a 54-byte header, the file size at offset 2, width at 18, height at 22
    // and bit count at 28. Each pixel row is 3 * width bytes padded to a multiple of 4, so a width
    // of 10 gives rows of 32 bytes.
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string bmp = FileOf(importer, name);
        ASSERT_GT(bmp.size(), 54u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(At<std::uint32_t>(bmp, 2), bmp.size());
        EXPECT_EQ(At<std::uint16_t>(bmp, 28), 24);
        const auto width = At<std::int32_t>(bmp, 18);
        const auto height = At<std::int32_t>(bmp, 22);
        EXPECT_EQ(bmp.size(), 54u + static_cast<std::size_t>(((width * 3 + 3) & ~3) * height));
        // Pictures under pinakes/ are banners and are not held to the olive corner.
        const bool banner = std::string_view(name).starts_with("pinakes/");
        if (!banner) {
            // The first stored pixel is the bottom left corner: olive (B, G, R).
            EXPECT_EQ(bmp.substr(54, 3), std::string("\x00\x80\x80", 3));
        }
    }
    // The eight odds tables must be built as well; they are text, not pictures.
    for (const char* table : {"Hmix_a_12", "Hmix_a_x", "Hmix_b_12", "Hmix_b_x", "skor_a_12",
                              "skor_a_x", "skor_b_12", "skor_b_x"}) {
        EXPECT_FALSE(FileOf(importer, std::string("pinakes/") + table + ".txt").empty()) << table;
    }
}

// Each test gets its own empty folder under the temporary directory, named by process id and test
// name, and removes it afterwards.
class OutputFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("zimporter-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run with the same name left behind.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Builds the two-season import aimed at the test folder; force is passed through and decides
    // whether Write may replace existing files.
    Importer Build(bool force) {
        Importer importer(Importer::Options{m_folder.string(), std::nullopt, force});
        for (auto& [name, text] : TwoSeasons()) {
            importer.ReadBytes(name, text);
        }
        EXPECT_TRUE(importer.Build());
        return importer;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_folder;
};

TEST_F(OutputFolder, WritesEveryFileWithUtf8Names) {
    Importer importer = Build(false);
    ASSERT_TRUE(importer.Write());
    // Write reports every built file as written.
    EXPECT_EQ(importer.report().written.size(), importer.files().size());
    // Names with Greek letters are written as UTF-8 paths, and the pinakes subfolder is created.
    EXPECT_TRUE(std::filesystem::exists(m_folder / "ΑΓ.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "pinakes" / "skor_b_x.txt"));
    EXPECT_EQ(Read("zephyrion.dat"), FileOf(importer, "zephyrion.dat"));
}

TEST_F(OutputFolder, NeverOverwritesWithoutForce) {
    // A file of the player's in the way makes Write refuse before writing anything, even files
    // that do not clash such as the database; the last message names the blocking file.
    std::ofstream(m_folder / "krathnow.txt") << "*MY,my own list\r\n";
    Importer importer = Build(false);
    EXPECT_FALSE(importer.Write());
    EXPECT_EQ(Read("krathnow.txt"), "*MY,my own list\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "zephyrion.dat")); // nothing written
    EXPECT_NE(importer.report().messages.back().find("krathnow.txt"), std::string::npos);

    // With force the same file is replaced by the built one.
    Importer forced = Build(true);
    EXPECT_TRUE(forced.Write());
    EXPECT_EQ(Read("krathnow.txt"), FileOf(forced, "krathnow.txt"));
}

TEST_F(OutputFolder, ForcedImportReplacesAllOrNothing) {
    std::ofstream(m_folder / "zephyrion.dat") << "old database";
    Importer importer = Build(true);
    // The last file to be written cannot be replaced: nothing else may be either.
    const std::string last = importer.files().back().first;
    std::filesystem::create_directories((m_folder / last).parent_path());
    std::ofstream(m_folder / last) << "kept";
    std::filesystem::permissions(m_folder / last, std::filesystem::perms::owner_read);
    EXPECT_FALSE(importer.Write());
    EXPECT_EQ(Read("zephyrion.dat"), "old database");
    EXPECT_EQ(Read(last), "kept");
    EXPECT_TRUE(importer.report().written.empty());
    EXPECT_NE(importer.report().messages.back().find(last), std::string::npos);
    int entries = 0;
    // No staged copy, whose name contains ".tmp-", may remain anywhere in the folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder)) {
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
        ++entries;
    }
    // Only the two files put there remain, plus the subfolder made for the last file when its name
    // holds a '/'.
    EXPECT_EQ(entries, last.find('/') == std::string::npos ? 2 : 3); // no copy left behind
}

} // namespace
} // namespace zeph
