// The IRC client's receiving side: bytes from the server arrive in pieces of any size, are cut
// into lines (with the limit on a line that never ends), parsed, answered (PING, CTCP VERSION)
// and mapped to the chat window's events, the client's own nickname following NICK and 001.
#include "ChatEventMapper.h"
#include "FuzzHarness.h"
#include "IrcClient.h"

#include <QCoreApplication>

std::vector<std::string> FuzzSeeds() {
    // The first byte picks the piece size.
    return {std::string("\x07") + ":irc.test.local 001 me :Welcome\r\n"
                                  ":me!u@h NICK :other\r\n"
                                  ":n!u@h PRIVMSG #zephyrion :Καλησπέρα\r\n"
                                  ":n!u@h PRIVMSG other :\x01VERSION\x01\r\n"
                                  "PING :irc.test.local\r\n",
            std::string("\x01") + ":irc.test.local 353 other = #zephyrion :@op +voice plain\r\n"
                                  ":irc.test.local 366 other #zephyrion :End\r\n"
                                  ":n!u@h JOIN #zephyrion\n:n!u@h PART #zephyrion :bye\n"
                                  ":n!u@h KICK #zephyrion other :out\n:n!u@h QUIT :gone\n",
            std::string("\x40") + ":n!u@h MODE #zephyrion +o-v nick other\r\n"
                                  ":s 433 * other :Nickname is already in use\r\n"
                                  ":n!u@h TOPIC #zephyrion :new\r\n:s NOTICE * :hello\r\n",
            std::string("\x00", 1) + std::string(70000, 'x') + "\r\n:n!u@h PRIVMSG me :after\r\n",
            std::string("\x03") + "\r\n\r\n\n\r:\r\n \r\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_IrcClient";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (size == 0) {
        return 0;
    }
    zeph::IrcClient client;
    client.SetNickName("me");
    std::size_t seen = 0;
    QObject::connect(&client, &zeph::IrcClient::chatEvent, [&seen](const zeph::ChatEvent& event) {
        seen += event.nick.size() + event.channel.size() + event.target.size() + event.text.size();
    });
    QObject::connect(&client, &zeph::IrcClient::malformedLine,
                     [&seen](const QString& line, const QString&) { seen += line.size(); });
    const std::size_t piece = 1 + data[0] % 64;
    for (std::size_t at = 1; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        client.ReceiveBytes(
            QByteArray(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n)));
    }
    static_cast<void>(seen + client.NickName().size());
    return 0;
}
