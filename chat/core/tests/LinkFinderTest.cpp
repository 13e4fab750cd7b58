/*
 * Tests how LinkFinder finds web addresses in chat text, which addresses it accepts for the
 * desktop browser and for AutoShow, and how LogLine escapes a line into HTML with its addresses
 * made into links.
 */
#include "LinkFinder.h"
#include "LogLine.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(LinkFinder, FindsWebAddressesInALogLine) {
    const std::string text = "<bob> δες www.corvane.gr/p1.asp, και (https://x.gr/a?b=1) ή http://";
    const auto links = LinkFinder::Find(text);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].url, "http://www.corvane.gr/p1.asp");
    EXPECT_EQ(text.substr(links[0].start, links[0].length), "www.corvane.gr/p1.asp");
    EXPECT_EQ(links[1].url, "https://x.gr/a?b=1");
    // Addresses inside words are not links.
    EXPECT_TRUE(LinkFinder::Find("nowww.x.gr ahttp://x").empty());
}

TEST(LinkFinder, AutoShowTakesTheAddressUpToTheNextBlank) {
    EXPECT_EQ(LinkFinder::AutoShowAddress("δείτε www.corvane.gr/live τώρα αμέσως"),
              "http://www.corvane.gr/live");
    EXPECT_EQ(LinkFinder::AutoShowAddress("www.x.gr"), "http://www.x.gr");
    // AutoShow only takes an address that begins with www; a full http address alone gives
    // nothing.
    EXPECT_FALSE(LinkFinder::AutoShowAddress("http://x.gr without the w's"));
}

TEST(LinkFinder, OnlyWebPagesGoToTheDesktop) {
    EXPECT_TRUE(LinkFinder::IsWebAddress("http://www.corvane.gr/root/p1.asp"));
    EXPECT_TRUE(LinkFinder::IsWebAddress("HTTPS://x.gr"));
    // Each of these is rejected: other schemes, a scheme with no host, a blank inside, or no
    // scheme at all.
    for (const char* other : {"file:///etc/passwd", "javascript:alert(1)", "http://", "http:///x",
                              "ftp://x.gr", "mailto:a@b", "http://a b", "calc.exe"}) {
        EXPECT_FALSE(LinkFinder::IsWebAddress(other)) << other;
    }
}

TEST(LogLine, EscapesTheTextAndLinksItsAddresses) {
    // The escaped text and the link sit inside one span that sets the colour and keeps the blanks.
    EXPECT_EQ(LogLine::Html("<bob> a&b \"c\" www.x.gr", LogLine::Grey),
              "<span style=\"color:#808080; white-space:pre-wrap\">&lt;bob&gt; a&amp;b "
              "&quot;c&quot; <a href=\"http://www.x.gr\">www.x.gr</a></span>");
    // Control characters of other clients (colours, bold) are dropped.
    EXPECT_EQ(LogLine::Escape("\x03"
                              "4red\x02"
                              "bold"),
              "4redbold");
}

} // namespace
} // namespace zeph
