#pragma once

#include <string>

namespace zeph {

// Values that depend on where the suite is deployed: the maker's web site (about box link,
// help page, live scores) and the chat server. Compiled-in defaults live in one place here.
struct Deployment {
    std::string makerWebAddress = "http://www.corvane.gr";
    std::string helpPagePath = "/zephyrion.asp";
    std::string chatServer = "irc.corvane.gr";
    int chatPort = 6667;

    std::string HelpPageAddress() const { return makerWebAddress + helpPagePath; }
};

// The deployment values in use.
const Deployment& DeploymentValues();

} // namespace zeph
