// The settings file that overrides the compiled-in deployment values.
#include "Deployment.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zeph {
namespace {

// The text starts with a UTF-8 byte order mark and uses CRLF line ends. It mixes '#' and ';'
// comment lines, a blank line and keys with and without spaces around '=', so all of these must
// parse without a problem.
TEST(Deployment, SettingsOverrideTheDefaultsTheyName) {
    std::vector<std::string> problems;
    const Deployment values =
        Deployment::FromSettings("\xEF\xBB\xBF# comment\r\n"
                                 "maker_web_address = https://example.gr\r\n"
                                 "\r\n"
                                 "; another comment\r\n"
                                 "help_host=http://help.example.gr\r\n"
                                 "chat_server = irc.example.gr\r\n"
                                 "chat_port = 7000\r\n"
                                 "chat_services_host = services.example.gr\r\n"
                                 "maker_notice = Ένα σημείωμα & άλλο\r\n"
                                 "update_fixtures = /srv/csv/fixtures.csv\r\n"
                                 "update_season = 2022\r\n",
                                 &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(values.makerWebAddress, "https://example.gr");
    // The help page address is the help host joined to the default help page path. The live-score
    // address is built from the maker web address.
    EXPECT_EQ(values.HelpPageAddress(), "http://help.example.gr/zephyrion.asp");
    EXPECT_EQ(values.LiveScoreAddress(), "https://example.gr/root/p1.asp");
    EXPECT_EQ(values.chatServer, "irc.example.gr");
    EXPECT_EQ(values.chatPort, 7000);
    EXPECT_FALSE(values.chatTls);
    EXPECT_EQ(values.chatServicesHost, "services.example.gr");
    EXPECT_EQ(values.makerNotice, "Ένα σημείωμα & άλλο");
    // Keys that the text does not name keep the value of a default-constructed Deployment.
    EXPECT_EQ(values.chatRegisterEmail, Deployment().chatRegisterEmail);
    EXPECT_EQ(values.updateFixtures, "/srv/csv/fixtures.csv");
    EXPECT_EQ(values.updateSeason, 2022);
    EXPECT_EQ(values.updateResults, Deployment().updateResults);

    // TLS: "+port", or the usual TLS port; an empty services host means none.
    const Deployment tls = Deployment::FromSettings("chat_port = +7000\nchat_services_host =\n");
    EXPECT_EQ(tls.chatPort, 7000);
    EXPECT_TRUE(tls.chatTls);
    EXPECT_TRUE(tls.chatServicesHost.empty());
    // 6697 without '+' still turns TLS on.
    EXPECT_TRUE(Deployment::FromSettings("chat_port = 6697").chatTls);
}

TEST(Deployment, ValuesThatBreakTheirRuleKeepTheDefault) {
    // Each line breaks exactly one rule. The cases are a scheme other than http or https, a space
    // or quote in an address, a bare page name as help path, shell characters in a host, a port
    // out of range, with letters or with two '+', a relative CSV path, a two-digit season, an
    // unknown key and a line without '='.
    const char* lines[] = {
        "help_host = file:///etc/passwd",
        "maker_web_address = javascript:alert(1)",
        "help_host = http://a b",
        "maker_web_address = http://x\"><script>",
        "help_page_path = zephyrion.asp",
        "chat_server = irc.example.gr; rm -rf",
        "chat_port = 70000",
        "chat_port = 12ab",
        "update_results = file:///etc/passwd",
        "update_fixtures = fixtures.csv",
        "update_season = 22",
        "chat_port = ++7000",
        "chat_services_host = services; rm -rf",
        "unknown_key = 1",
        "no equals sign",
    };
    const Deployment defaults;
    for (const char* line : lines) {
        std::vector<std::string> problems;
        const Deployment values = Deployment::FromSettings(line, &problems);
        // One bad line gives exactly one problem, and every field checked below keeps its default.
        EXPECT_EQ(problems.size(), 1u) << line;
        EXPECT_EQ(values.helpHost, defaults.helpHost) << line;
        EXPECT_EQ(values.makerWebAddress, defaults.makerWebAddress) << line;
        EXPECT_EQ(values.helpPagePath, defaults.helpPagePath) << line;
        EXPECT_EQ(values.chatServer, defaults.chatServer) << line;
        EXPECT_EQ(values.chatPort, defaults.chatPort) << line;
        EXPECT_EQ(values.updateResults, defaults.updateResults) << line;
        EXPECT_EQ(values.updateFixtures, defaults.updateFixtures) << line;
        EXPECT_EQ(values.updateSeason, defaults.updateSeason) << line;
    }
}

TEST(Deployment, ProgramsReadTheFileOfTheirProgramFolder) {
    // ProgramFolder is process-wide state, so it is saved here and restored at the end for the
    // tests that follow.
    const std::string saved = ProgramFolder();
    const auto folder =
        std::filesystem::temp_directory_path() / ("zdeploy-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SetProgramFolder(folder.string());

    // The folder is new and holds no settings file, so reading leaves the compiled-in defaults.
    ReadDeploymentValues();
    EXPECT_EQ(DeploymentValues().chatServer, Deployment().chatServer); // no file: defaults
    std::ofstream(folder / Deployment::SettingsFileName) << "chat_server = irc.example.gr\n";
    // ReadDeploymentValues reads the settings file in the program folder again and replaces what
    // DeploymentValues returns.
    ReadDeploymentValues();
    EXPECT_EQ(DeploymentValues().chatServer, "irc.example.gr");

    std::filesystem::remove_all(folder);
    SetProgramFolder(saved);
    // Reading once more after the folder is restored leaves the process-wide values as they were
    // before the test.
    ReadDeploymentValues();
}

} // namespace
} // namespace zeph
