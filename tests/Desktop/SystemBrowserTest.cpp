/*
 * Tests which links are handed to the system and which are refused with a log entry. The opener is
 * replaced by one that records links, so no real browser starts.
 */
#include "Desktop/SystemBrowser.h"

#include "Support/EngineTest.h"
#include "TarvexSdk/TarvexSdkManager.h"

namespace Desktop {
namespace {

using namespace testing;

class SystemBrowserTest : public EngineTest {
protected:
    std::vector<std::string> opened;
    // The comma makes the opener report success after it has stored the link.
    SystemBrowser browser{[this](const std::string& url) { return opened.push_back(url), true; }};
};

TEST_F(SystemBrowserTest, OpensOnlyWebAndFileLinks) {
    for (const char* url : {"https://tarvex.example/a?b=$(c)", "HTTP://tarvex.example",
                            "file:///tmp/page.html", "javascript:alert(1)", "ssh://host", "--help", "/bin/sh",
                            "", "file:../forecourt", "file:pages/missing.html"})
        browser.Open(url);
    EXPECT_THAT(opened, ElementsAre("https://tarvex.example/a?b=$(c)", "HTTP://tarvex.example",
                                    "file:///tmp/page.html"));
    // Ten links go in and three are opened, unchanged and whatever the case of their scheme, which
    // leaves seven.
    EXPECT_EQ(log.Count("Cannot open"), 7);
}

TEST_F(SystemBrowserTest, TheShippedLinksLeadToTheGamesOwnPages) {
    browser.Open(TarvexSdk::TarvexSdkManager::SdkSettings().PrivacyPolicyUrl);
    browser.Open(TarvexSdk::TarvexSdkManager::SdkSettings().TermsOfServiceUrl);
    EXPECT_THAT(opened,
                ElementsAre(MatchesRegex("file:///.*/privacy.html"), MatchesRegex("file:///.*/terms.html")));
}

} // namespace
} // namespace Desktop
