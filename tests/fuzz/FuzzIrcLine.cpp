// Lines from an IRC server: parsed into prefix, command, parameters and trailing text.
#include "FuzzHarness.h"
#include "IrcLine.h"

// Seeds are a prefixed message with Greek text, a numeric reply, a line with no prefix, a mode
// change, a kick with a reason, a lone colon, blanks only, and a prefix with no command.
std::vector<std::string> FuzzSeeds() {
    return {":nick!user@host PRIVMSG #zephyrion :Καλησπέρα σε όλους\r\n",
            ":irc.test.local 353 me = #zephyrion :@op +voice plain\r\n",
            "PING :irc.test.local",
            ":n!u@h MODE #zephyrion +o-v nick other",
            ":n!u@h KICK #zephyrion victim :bye",
            ":",
            "   ",
            ":prefix-only"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto line =
        zeph::IrcLine::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (line) {
        // Accessors run only on a line that parsed. Param(1000) asks far past any parameter count,
        // and the summed sizes are thrown away.
        static_cast<void>(line->Nick().size() + line->Address().size() + line->Trailing().size() +
                          line->Param(0).size() + line->Param(1000).size());
    }
    return 0;
}
