// A link from outside is made safe before it is logged or stored.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/LinkText.h"

namespace {

using engine::LinkText;

struct TextCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::string raw;
    // The exact bytes expected back, not merely something that looks the same when printed.
    std::string clean;
};

class LinkTextCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(LinkTextCase, KeepsOnlyPrintableCharacters) { EXPECT_EQ(LinkText::Sanitised(GetParam().raw), GetParam().clean); }

// Only the offending bytes go, and the printable rest stays: dropping the escape byte leaves
// "[31mred". C2 85 and C2 9B encode control characters, whereas C2 A0 is a no-break space and is
// kept. In the case that is not UTF-8, C3 lacks its second byte, so it is dropped but the "("
// after it survives. C0 AF is an overlong form of "/", and ED A0 80 encodes a surrogate; neither
// is valid UTF-8. Literals are split where a following b or c would be read as part of a hex
// escape.
INSTANTIATE_TEST_SUITE_P(Texts, LinkTextCase,
                         ::testing::Values(TextCase{"Plain", "highway-hopper://promo/summer?code=42",
                                                    "highway-hopper://promo/summer?code=42"},
                                           TextCase{"LineBreaksAndTabs", "highway-hopper://a\r\nFAKE LOG LINE\t",
                                                    "highway-hopper://aFAKE LOG LINE"},
                                           TextCase{"TerminalEscape", "highway-hopper://\x1b[31mred\x7f",
                                                    "highway-hopper://[31mred"},
                                           TextCase{"EightBitControls",
                                                    "a\xc2\x85"
                                                    "b\xc2\x9b"
                                                    "c\xc2\xa0",
                                                    "abc\xc2\xa0"},
                                           TextCase{"NotUtf8",
                                                    "a\xff\xfe"
                                                    "b\xc3("
                                                    "\xe2\x82"
                                                    "c",
                                                    "ab(c"},
                                           TextCase{"OverlongAndSurrogate",
                                                    "a\xc0\xaf"
                                                    "b\xed\xa0\x80"
                                                    "c",
                                                    "abc"},
                                           TextCase{"Unicode", "highway-hopper://caf\xc3\xa9/\xf0\x9f\x9a\x97",
                                                    "highway-hopper://caf\xc3\xa9/\xf0\x9f\x9a\x97"},
                                           TextCase{"Empty", "", ""}, TextCase{"OnlyControls", "\n\r\x01", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkTextLength, IsCappedAtACharacterBoundary) {
    const std::string ascii(5000, 'a');
    EXPECT_EQ(LinkText::Sanitised(ascii), std::string(LinkText::kMaxBytes, 'a'));
    std::string accents;
    while (accents.size() < 3000) accents += "\xc3\xa9";
    // The leading x shifts each two-byte character to an odd offset, so the last one straddles the
    // limit. It is dropped whole, which leaves one byte of the limit unused.
    const std::string cut = LinkText::Sanitised("x" + accents);
    EXPECT_EQ(cut.size(), LinkText::kMaxBytes - 1) << "the last two-byte character does not fit";
    // A9 is the second byte of the accented letter, so the text ends with a whole character.
    EXPECT_EQ(cut.back(), '\xa9');
}

}  // namespace
