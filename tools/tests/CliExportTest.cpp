// `export` on a program folder written by the test: the coupon exports of its current coupon.
#include "Cp1253.h"
#include "Date.h"
#include "MatchRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <vector>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Output is discarded; the result is the exit code, or -1 when the process did not exit normally,
// as when killed by a signal.
int Cli(const std::string& args) {
    const std::string command = std::string(ZEPHYRION_CLI) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exports are written in Cp1253; converting them to UTF-8 lets them be compared with this
// file's UTF-8 literals.
std::string Utf8File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return FromCp1253(std::string((std::istreambuf_iterator<char>(in)), {}));
}

// Every record gets kick-off 18:00, division ΕΛ1 and odds 2.05, 3.1, 3.6, which reach the CSV as
// 2,05;3,10;3,60.
MatchRecord Match(double date, int code, int sign, const char* home, const char* away) {
    MatchRecord r = EmptyMatchRecord();
    r.mdate = date;
    r.mtime = EncodeTime(18, 0);
    r.mkod = static_cast<std::uint16_t>(code);
    r.msimio = sign;
    r.mkratos.set("ΕΛ1");
    r.mhome.set(home);
    r.maway.set(away);
    r.apod[0] = 2.05;
    r.apod[1] = 3.1;
    r.apod[2] = 3.6;
    return r;
}

class CliExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("zcli-export-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        // The played matches lie 14 and 7 days earlier with signs 2 and 1; the two with sign 0
        // fall on the next day, 05/03/2023, the date the HTML heading shows.
        const double day = EncodeDate(2023, 3, 4);
        const std::vector<MatchRecord> records = {
            Match(day - 14, 113, 2, "Leeds", "Wolves"),
            Match(day - 7, 111, 1, "Arsenal", "Chelsea"),
            Match(day + 1, 112, 0, "Fulham & Co", "Everton"),
            Match(day + 1, 145, 0, "ΑΕΚ", "<ΠΑΟΚ>"),
        };
        // zephyrion.dat is bare MatchRecord structs with no header; the stream is flushed and
        // closed when SetUp returns.
        std::ofstream out(m_folder / "zephyrion.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(records.data()),
                  static_cast<std::streamsize>(records.size() * sizeof(MatchRecord)));
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Folder() const { return m_folder.string(); }
    fs::path m_folder;
};

TEST_F(CliExportTest, WritesTheThreeExportsOfTheCurrentCoupon) {
    // The address read from zephyrion.ini appears in the HTML heading.
    std::ofstream(m_folder / "zephyrion.ini") << "maker_web_address = http://www.example.gr\n";
    const fs::path html = m_folder / "kup.html";
    const fs::path xml = m_folder / "kup.xml";
    const fs::path csv = m_folder / "Kupouni.csv";
    ASSERT_EQ(Cli("export --folder " + Folder() + " --html " + html.string() + " --xml " +
                  xml.string() + " --csv " + csv.string()),
              0);

    const std::string page = Utf8File(html);
    EXPECT_NE(page.find("Κουπόνι 05/03/2023 http://www.example.gr Κατεβάστε το<br>\r\n"),
              std::string::npos);
    // Team names are HTML-escaped in the page: & becomes &amp;, < and > become &lt; and &gt;.
    EXPECT_NE(page.find("<td >Fulham &amp; Co</td>"), std::string::npos);
    EXPECT_NE(page.find("<td >&lt;ΠΑΟΚ&gt;</td>"), std::string::npos);
    EXPECT_EQ(page.find("Arsenal"), std::string::npos); // played matches are not on the coupon

    const std::string text = Utf8File(xml);
    // 2 + 2 × 24 + 1 = 51 line ends, the factor 2 standing for the two coupon matches.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 2 * 24 + 1);
    EXPECT_NE(text.find("<mhome>Fulham &amp; Co</mhome>\r\n"), std::string::npos);

    const std::string rows = Utf8File(csv);
    EXPECT_EQ(rows.substr(0, rows.find("\r\n")),
              "05/03/2023;ΕΛ1;18:00;112;;;Fulham & Co;Everton;;;;;;;;;;;2,05;3,10;3,60;" +
                  std::string(36, ';') + "100,00;"); // "4+-4+" shows 100 on the coupon
    // One CRLF-terminated line per coupon match, so two line ends.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2);
}

TEST_F(CliExportTest, RefusesWrongArgumentsAndFoldersWithoutDatabase) {
    // Status 2 for argument errors; 1 for a folder without zephyrion.dat or a CSV path whose
    // directory does not exist.
    EXPECT_EQ(Cli("export --folder " + Folder()), 2);             // nothing to write
    EXPECT_EQ(Cli("export --folder " + Folder() + " --html"), 2); // no file name
    EXPECT_EQ(Cli("export --folder " + Folder() + "/none --html " + Folder() + "/x.html"), 1);
    EXPECT_EQ(Cli("export --folder " + Folder() + " --csv " + Folder() + "/no/such/x.csv"), 1);
}

} // namespace
} // namespace zeph
