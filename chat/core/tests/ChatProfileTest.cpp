/*
 * Checks how ChatProfile reads the nickname and e-mail record: field decoding from raw bytes,
 * limits on damaged length bytes, and loading the file from the program folder.
 */
#include "ChatProfile.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zeph {
namespace {

// Builds a record of RecordSize bytes: a length byte at 0 with the nickname after it, and a length
// byte at EmailOffset with the address after it.
std::string Record(std::string_view nick, std::string_view email) {
    std::string record(ChatProfile::RecordSize, '\x55'); // unused bytes are undefined
    record[0] = static_cast<char>(nick.size());
    record.replace(1, nick.size(), nick);
    record[ChatProfile::EmailOffset] = static_cast<char>(email.size());
    record.replace(ChatProfile::EmailOffset + 1, email.size(), email);
    return record;
}

TEST(ChatProfile, ReadsNicknameAndEmailOfTheRecord) {
    const ChatProfile profile = ChatProfile::FromBytes(Record("nikos", "n@x.gr"));
    EXPECT_EQ(profile.nickname, "nikos");
    EXPECT_EQ(profile.email, "n@x.gr");
    EXPECT_TRUE(profile.Usable());

    // Code page 1253 text comes out as UTF-8.
    EXPECT_EQ(ChatProfile::FromBytes(Record("\xCD\xDF\xEA\xEF\xF2", "a@b")).nickname, "Νίκος");
}

TEST(ChatProfile, NeedsBothTextsAndSurvivesDamagedFiles) {
    EXPECT_FALSE(ChatProfile::FromBytes(Record("nikos", "")).Usable());
    EXPECT_FALSE(ChatProfile::FromBytes(Record("", "n@x.gr")).Usable());
    // An empty buffer must give an empty profile rather than read out of range.
    EXPECT_FALSE(ChatProfile::FromBytes("").Usable());
    // A short file holds the nickname only.
    EXPECT_EQ(ChatProfile::FromBytes(std::string("\x03"
                                                 "abc",
                                                 4))
                  .nickname,
              "abc");
    EXPECT_FALSE(ChatProfile::FromBytes(std::string("\x03"
                                                    "abc",
                                                    4))
                     .Usable());
    // Length bytes past their room read only up to the next field and the end of the record.
    std::string damaged = Record("nikos", "n@x.gr");
    // Both length bytes say 255, more than either field has room for.
    damaged[0] = '\xFF';
    damaged[ChatProfile::EmailOffset] = '\xFF';
    const ChatProfile profile = ChatProfile::FromBytes(damaged);
    // The nickname runs from byte 1 up to the e-mail length byte, so it is EmailOffset - 1 bytes
    // long.
    EXPECT_EQ(profile.nickname.size(), ChatProfile::EmailOffset - 1);
    // The address runs from EmailOffset + 1 to the end, so it is RecordSize - EmailOffset - 1
    // bytes long.
    EXPECT_EQ(profile.email.size(), ChatProfile::RecordSize - ChatProfile::EmailOffset - 1);
}

TEST(ChatProfile, LoadsNewdataBmpOfTheProgramFolder) {
    // The process id keeps concurrent test runs from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("chat-profile-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Load reads from the program folder, so this must be set before either Load call.
    SetProgramFolder(folder.string());
    EXPECT_FALSE(ChatProfile::Load().Usable()); // no file: an empty profile

    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // Load reads them.
    std::ofstream(folder / "newdata.bmp", std::ios::binary) << Record("nikos", "n@x.gr");
    EXPECT_EQ(ChatProfile::Load().nickname, "nikos");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zeph
