#pragma once

#include "Championships.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The small fixed files of a program folder that do not come from the results.
class FolderFiles {
  public:
    static constexpr std::size_t ApodDodSize = 14496;
    static constexpr std::size_t ChatProfileSize = 280;
    static constexpr std::size_t ChatEmailOffset = 173;
    static constexpr const char* DemoNickname = "zephyrion_demo";
    static constexpr const char* DemoEmail = "demo@zephyrion.example";

    // krathnow.txt: "*<key>,<name>" a line, code page 1253, CR LF. The program reads the key
    // from the second character, so every line starts with a mark.
    static std::string ChampionshipList(const std::vector<const ChampionshipInfo*>& list);
    // zephyrion.prf: readable colours and fonts for the coupon grid and the marking styles,
    // HistoryGames 10 and OddsTolerance 0.10.
    static std::string Preferences();
    // apod.dod: the program only checks that the block is there; it is written as zeros.
    static std::string ApodDod();
    // "newdata.bmp", the chat profile: nickname at 0 and e-mail at 173, each a length byte and
    // code page 1253 text, in a 280-byte record.
    static std::string ChatProfile(std::string_view nickname, std::string_view email);
};

} // namespace zeph
