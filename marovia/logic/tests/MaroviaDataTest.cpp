/*
 * Tests loading the program data from one folder. SetUp makes a temporary folder for each run and
 * TearDown deletes it, so every test starts empty. Write puts raw bytes into that folder, and
 * MaroviaData::Load is then pointed at it. One test loads an empty folder and checks which
 * messages come back, and in what order. The other writes a database, a prf file and a
 * championship list, then checks the records that were read and the selector items.
 */
#include "MaroviaData.h"
#include "Cp1253.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zeph::marovia {
namespace {

namespace fs = std::filesystem;

class MaroviaDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Adding the process id to the name stops test processes running side by side from
        // sharing, or deleting, each other's folder.
        m_dir = fs::temp_directory_path() / ("zmarovia-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void Write(const std::string& name, const std::string& bytes) {
        // Binary mode writes the bytes unchanged, including the raw record bytes. The temporary
        // stream is flushed and closed at the end of the statement.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    // The trailing "/" matters: the expected message below joins the folder and "krathnow.txt"
    // directly, with no separator added.
    std::string Folder() const { return m_dir.string() + "/"; }

    fs::path m_dir;
};

TEST_F(MaroviaDataTest, ReportsTheMissingFilesInOrder) {
    MaroviaData data;
    const auto messages = data.Load(Folder());
    ASSERT_EQ(messages.size(), 2u); // a missing database is not reported
    EXPECT_EQ(messages[0], "Λείπει το αρχείο zephyrion.prf");
    EXPECT_EQ(messages[1], "Δεν μπορώ να βρώ το αρχείο" + Folder() + "krathnow.txt");
    EXPECT_EQ(data.records().size(), 0u);
    // The all-championships item is always first, even when no list was loaded.
    EXPECT_EQ(data.SelectorItems(), std::vector<std::string>{"Στατιστική σε όλα  τα Πρωταθλήματα"});
}

TEST_F(MaroviaDataTest, ReadsTheDatabaseAndTheList) {
    const std::vector<MatchRecord> records = {test::Match("ΕΛ1", 1, "1-1", "1-0"),
                                              test::Match("ΕΛ1", 2, "X-X", "0-0"),
                                              test::Match("ΕΛ1", 0, "", "")};
    // Three whole records are followed by a short tail. The test expects three records, so the
    // tail does not become a fourth.
    Write("zephyrion.dat", std::string(reinterpret_cast<const char*>(records.data()),
                                       records.size() * sizeof(MatchRecord)) +
                               "partial");
    Write("zephyrion.prf", std::string(13160, '\0'));
    // Each entry is "*", a code, a comma and a name. The spaces around "Αγγλία" are expected to be
    // trimmed in the selector.
    Write("krathnow.txt", ToCp1253("*ΕΛ1,Ελλάδα - Super League\r\n*ΑΓ1, Αγγλία \r\n"));
    MaroviaData data;
    EXPECT_TRUE(data.Load(Folder()).empty());
    EXPECT_EQ(data.records().size(), 3u);
    EXPECT_EQ(data.ResultBound(), 0);
    EXPECT_EQ(data.SelectorItems(), (std::vector<std::string>{"Στατιστική σε όλα  τα Πρωταθλήματα",
                                                              "Ελλάδα - Super League", "Αγγλία"}));
}

} // namespace
} // namespace zeph::marovia
