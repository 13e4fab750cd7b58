/*
 * Tests ChampionshipList parsing: the key and name split in code page 1253, the cap of 100 entries
 * with a count of the lines ignored, the cutting of long fields, the handling of bytes that do not
 * decode, and the message for a missing file.
 */
#include "ChampionshipList.h"
#include "Cp1253.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(ChampionshipList, ReadsKeysAndNamesInCodePage1253) {
    ChampionshipList list;
    // The input is encoded as the file holds it, mixing CRLF, LF and bare CR line ends with blanks
    // around the fields.
    const std::string bytes = ToCp1253("*ΑΓ1 , Αγγλία Premier League\r\n"
                                       "*ΕΛ1,Ελλάδα Super League  \n"
                                       "Ολα\r\n"
                                       " ,χωρίς κλειδί\r");
    const auto report = list.Parse(bytes);
    EXPECT_TRUE(report.message.empty());
    ASSERT_EQ(list.ChampionshipCount(), 4);
    // The leading "*" is not part of the key, and the blanks around the comma are trimmed from
    // both fields.
    EXPECT_EQ(list.entries()[0].key, "ΑΓ1");
    EXPECT_EQ(list.entries()[0].name, "Αγγλία Premier League");
    EXPECT_EQ(list.entries()[1].key, "ΕΛ1");
    EXPECT_EQ(list.entries()[1].name, "Ελλάδα Super League");
    // No comma: no key, the whole trimmed line is the name.
    EXPECT_EQ(list.entries()[2].key, "");
    EXPECT_EQ(list.entries()[2].name, "Ολα");
    EXPECT_EQ(list.entries()[3].key, "");
    EXPECT_EQ(list.entries()[3].name, "χωρίς κλειδί");
}

TEST(ChampionshipList, UsesAHundredLinesAndReportsTheRest) {
    std::string bytes;
    for (int i = 0; i < 103; ++i) {
        // 103 lines are three past the cap, and those three are counted in ignoredLines.
        bytes += "*K" + std::to_string(i) + ",Name " + std::to_string(i) + "\r\n";
    }
    ChampionshipList list;
    const auto report = list.Parse(bytes);
    EXPECT_EQ(list.ChampionshipCount(), 100);
    EXPECT_EQ(list.entries()[99].key, "K99");
    EXPECT_EQ(report.ignoredLines, 3u);
    EXPECT_FALSE(report.message.empty());
}

TEST(ChampionshipList, CutsLongFieldsAndSurvivesForeignBytes) {
    ChampionshipList list;
    const std::string longName(150, 'n');
    list.Parse("*key," + longName + "\n*\xFF\xAA,\x81\n,\n");
    ASSERT_EQ(list.ChampionshipCount(), 3);
    // A 150-byte name is kept as its first 100 bytes.
    EXPECT_EQ(list.entries()[0].name.size(), 100u);
    // Each of the two foreign key bytes becomes the same three-byte UTF-8 sequence, so the key is
    // six bytes long.
    EXPECT_EQ(list.entries()[1].key, "\xEF\xBF\xBD\xEF\xBF\xBD");
    // A line holding only a comma still counts as an entry, with an empty key and an empty name.
    EXPECT_EQ(list.entries()[2].key, "");
    EXPECT_EQ(list.entries()[2].name, "");
}

TEST(ChampionshipList, MissingFileNamesItsPath) {
    ChampionshipList list;
    const auto report = list.Load("/nonexistent/krathnow.txt");
    EXPECT_FALSE(report.found);
    // The message joins its text and the path with no blank between them, exactly as this test
    // expects.
    EXPECT_EQ(report.message, "Δεν μπορώ να βρώ το αρχείο/nonexistent/krathnow.txt");
    EXPECT_EQ(list.ChampionshipCount(), 0);
}

} // namespace
} // namespace zeph
