/*
 * Checks which links WebPages lets through and what happens when the opener is missing or fails.
 * The fixture replaces the opener with one that records each URL and returns a result the test
 * chooses, while log capture shows which refusal or failure was reported. WebPages keeps static
 * state, so SetUp resets it before the opener goes in and TearDown resets it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/services/WebPages.h"

using engine::WebPages;

namespace {

class WebPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebPages::ResetForTests();
        engine::DebugLog::StartCapture();
        WebPages::SetOpener([this](const std::string& url) {
            handed.push_back(url);
            return openerSucceeds;
        });
    }
    void TearDown() override {
        // The opener captures this, so it has to be removed before the fixture object goes; the
        // static would otherwise keep a dangling pointer.
        WebPages::SetOpener({});
        WebPages::ResetForTests();
        engine::DebugLog::StopCapture();
    }
    std::vector<std::string> handed;
    bool openerSucceeds = true;
};

struct LinkCase {
    const char* url;
    bool opened;
};

class Links : public WebPagesTest, public ::testing::WithParamInterface<LinkCase> {};

// IsWebLink and Open must agree on each case, and a refused link must leave handed empty.
TEST_P(Links, OnlyWebLinksReachTheBrowser) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(WebPages::IsWebLink(c.url), c.opened);
    EXPECT_EQ(WebPages::Open(c.url), c.opened);
    EXPECT_EQ(handed, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    if (!c.opened) {
        EXPECT_TRUE(engine::DebugLog::CapturedContains("only http and https links are opened"));
    }
}

// The scheme is matched without regard to case, a host is required, and raw whitespace inside or
// in front of a link refuses it, while percent escapes pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, Links,
    ::testing::Values(LinkCase{"https://highway-hopper.example/privacy-policy", true},
                      LinkCase{"http://example.org", true}, LinkCase{"HTTPS://Example.org/a?b=c#d", true},
                      LinkCase{"https://example.org/%E2%82%AC", true}, LinkCase{"", false},
                      LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
                      LinkCase{"mailto:someone@example.org", false}, LinkCase{"--help", false},
                      LinkCase{"ftp://example.org", false}, LinkCase{"https://", false},
                      LinkCase{"https:///path", false}, LinkCase{"http:example.org", false},
                      LinkCase{"https://example.org/a b", false}, LinkCase{"https://example.org/\n--version", false},
                      LinkCase{"https://example.org/$(reboot)\t", false}, LinkCase{"  https://example.org", false}));

TEST_F(WebPagesTest, ARefusedLinkIsLoggedWithoutItsControlCharacters) {
    // The escape byte turns into a question mark in the log; the printable [2J behind it stays.
    EXPECT_FALSE(WebPages::Open("file:///tmp/\x1b[2Jx"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("file:///tmp/?[2Jx"));
    EXPECT_TRUE(WebPages::Opened().empty());
}

TEST_F(WebPagesTest, WithoutABrowserTheLinkIsOnlyLogged) {
    // With an empty opener Open returns false, yet Opened still lists the link, unlike a refused
    // one.
    WebPages::SetOpener({});
    EXPECT_FALSE(WebPages::Open("https://example.org/terms"));
    EXPECT_EQ(WebPages::Opened(), std::vector<std::string>{"https://example.org/terms"});
    EXPECT_TRUE(engine::DebugLog::CapturedContains("no browser without a window"));
}

TEST_F(WebPagesTest, ABrowserThatCannotStartIsReported) {
    openerSucceeds = false;
    EXPECT_FALSE(WebPages::Open("https://example.org/terms"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/terms"});
    EXPECT_TRUE(engine::DebugLog::CapturedContains("could not be started"));
}

}  // namespace
