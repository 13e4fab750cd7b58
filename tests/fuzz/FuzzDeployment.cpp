// The settings file zephyrion.ini: "key = value" lines checked against each key's rule.
#include "Deployment.h"
#include "FuzzHarness.h"

// Seeds are a full valid file, comments and CRLF lines with out-of-range or unknown keys, a UTF-8
// BOM before a bad host, scheme and path, and lines with no key or value and ports too large even
// for 64 bits.
std::vector<std::string> FuzzSeeds() {
    return {"maker_web_address = https://www.example.gr\n"
            "maker_notice = Το Ζεφύριον είναι πρόγραμμα της Corvane Πληροφορική.\n"
            "help_host = https://help.example.gr\nhelp_page_path = /zephyrion.asp\n"
            "chat_server = irc.example.gr\nchat_port = 6667\nlive_score_path = /root/p1.asp\n"
            "chat_register_email = chat@example.gr\n",
            "# comment\r\n; another\r\n\r\nchat_port = 65536\r\nchat_port=0\r\nunknown = 1\r\n",
            "\xEF\xBB\xBF"
            "chat_server = bad host\nmaker_web_address = ftp://x\nhelp_page_path = nopath\n",
            "=\n = \nkey\nchat_port = -1\nchat_port = 99999999999999999999\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> problems;
    // problems collects what was rejected; it is not checked here.
    const zeph::Deployment values = zeph::Deployment::FromSettings(
        std::string_view(reinterpret_cast<const char*>(data), size), &problems);
    // Whatever the file says, the values keep their rules.
    if (values.chatPort < 1 || values.chatPort > 65535 || values.helpPagePath.empty() ||
        values.helpPagePath[0] != '/' || values.HelpPageAddress().empty() ||
        values.LiveScoreAddress().empty()) {
        // Traps so the fuzzer reports a crash if any rule breaks for any input: port 1 to 65535,
        // help page path starting with '/', and both derived addresses non-empty.
        __builtin_trap();
    }
    return 0;
}
