// The chat profile newdata.bmp: a nickname and an e-mail address as length-prefixed code page
// 1253 texts in a 280-byte record.
#include "ChatProfile.h"
#include "FuzzHarness.h"

namespace {

std::string Profile(const std::string& nick, const std::string& email, char nickLength,
                    char emailLength) {
    std::string record(zeph::ChatProfile::RecordSize, '\0');
    record[0] = nickLength;
    record.replace(1, nick.size(), nick);
    record[zeph::ChatProfile::EmailOffset] = emailLength;
    record.replace(zeph::ChatProfile::EmailOffset + 1, email.size(), email);
    return record;
}

} // namespace

std::vector<std::string> FuzzSeeds() {
    return {Profile("zephyrion_demo", "demo@zephyrion.example", 14, 22),
            Profile("\xC1\xC5\xCA", "a@b", 3, 3), // Greek nickname
            Profile(std::string(200, 'n'), "x", static_cast<char>(255), static_cast<char>(255)),
            Profile("  padded  ", "  ", 10, 2),
            std::string(100, '\x7F'),
            std::string(1, '\xFF')};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zeph::ChatProfile profile =
        zeph::ChatProfile::FromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    // Each text is read from its own field only: at most its room, 3 bytes of UTF-8 a character.
    if (profile.nickname.size() > 3 * (zeph::ChatProfile::EmailOffset - 1) ||
        profile.email.size() > 3 * (zeph::ChatProfile::RecordSize - 1)) {
        __builtin_trap();
    }
    static_cast<void>(profile.Usable());
    return 0;
}
