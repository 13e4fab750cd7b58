#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// Values that depend on where the suite is deployed: the maker's web site (about box link,
// page headers and footers, live scores), the host of the help page and the chat server.
// Compiled-in defaults live in one place here; the optional settings file "zephyrion.ini" of
// the program folder overrides any of them (see FromSettings).
struct Deployment {
    static constexpr const char* SettingsFileName = "zephyrion.ini";

    std::string makerWebAddress = "http://www.corvane.gr";
    // The maker's line at the foot of the coupon page, before the web address.
    std::string makerNotice = "Το Ζεφύριον είναι πρόγραμμα της Corvane Πληροφορική.";
    std::string helpHost = "http://www.corvane.gr";
    std::string helpPagePath = "/zephyrion.asp";
    std::string chatServer = "irc.corvane.gr";
    int chatPort = 6667;
    // The chat server is reached with TLS ("chat_port = +6697"; port 6697 is TLS anyway).
    bool chatTls = false;
    // The host of the chat network's services: the nickname service's password goes only to
    // "NickServ" on this server. Empty: the network has none, and no password is sent to it.
    std::string chatServicesHost = "services.corvane.gr";
    std::string liveScorePath = "/root/p1.asp";
    // The address the chat program registers nicknames with at the nickname service.
    std::string chatRegisterEmail = "chat@corvane.gr";
    // The sources of the coupon-update program: the current season's results file of each
    // championship of the list ("{season}" becomes "2223" for 2022-23, "{years}" "2022-23",
    // "{div}" the provider's division code), the same for the championships of the provider's
    // all-seasons files, and the fixtures file of the coming matches. Web addresses or
    // absolute local paths.
    std::string updateResults = "https://www.football-data.co.uk/mmz4281/{season}/{div}.csv";
    std::string updateExtraResults = "https://www.football-data.co.uk/new/{div}.csv";
    std::string updateFixtures = "https://www.football-data.co.uk/fixtures.csv";
    // The first year of the current season; 0: from today's date (a season starts in July).
    int updateSeason = 0;

    std::string HelpPageAddress() const { return helpHost + helpPagePath; }
    std::string LiveScoreAddress() const { return makerWebAddress + liveScorePath; }

    // The defaults with the settings of a settings file applied. The file is UTF-8 text, one
    // "key = value" per line; blank lines and lines starting with "#" or ";" are skipped.
    // Keys: maker_web_address, maker_notice, help_host, help_page_path, chat_server,
    // chat_port, live_score_path, chat_register_email, chat_services_host, update_results,
    // update_extra_results, update_fixtures, update_season. Web addresses must start with
    // "http://" or "https://", paths with "/", update sources are web addresses or absolute
    // paths, the season a year 1990..2100, the chat server and the services host are host names
    // (the services host may be empty) and the port 1..65535, with "+" in front for TLS; a value
    // that breaks its rule, and an unknown key, keeps the default and is
    // described in `problems`.
    static Deployment FromSettings(std::string_view text,
                                   std::vector<std::string>* problems = nullptr);
};

// The deployment values in use: read from the settings file of the program folder at the
// first call (every program calls ReadDeploymentValues at start), the defaults without one.
const Deployment& DeploymentValues();
// Reads the settings file of the program folder now, in place of the values in use.
void ReadDeploymentValues();

} // namespace zeph
