/*
 * Checks how marked-up text is cut into runs that each carry their own colour, size and boldness.
 * ParseRichText takes the text and a base colour, which applies wherever no colour tag is open.
 * The tests compare the runs in order, and the malformed cases join them again to see that nothing
 * was lost.
 */
#include <gtest/gtest.h>

#include "platform/desktop/RichText.h"

namespace ravenmark {
namespace {

TEST(RichText, ColourTagsSplitTheTextIntoColouredRuns) {
    const auto runs = ParseRichText("턴 <color=#FFD447>3</color> / 30", Color::White());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "턴 ");
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_NEAR(runs[1].color.r, 1.0f, 1e-6);
    EXPECT_NEAR(runs[1].color.g, 0xD4 / 255.0f, 1e-6);
    EXPECT_NEAR(runs[1].color.b, 0x47 / 255.0f, 1e-6);
    EXPECT_EQ(runs[2].text, " / 30");
    EXPECT_EQ(runs[2].color, Color::White());
}

TEST(RichText, NestedTagsReturnToTheOuterStyleWhenClosed) {
    // The runs are a, b, c, d and e. Closing size and bold before d leaves red in force, so only e
    // is back to the base colour.
    const auto runs = ParseRichText("<color=#FF0000>a<b>b<size=40>c</size></b>d</color>e", Color::White());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].size, 40);
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[4].color, Color::White());
}

TEST(RichText, AFadedTextFadesItsColouredWordsToo) {
    // The tag's alpha 0x80 is 128 of 255, about 0.502; multiplied by the base alpha of 0.5 it
    // gives about 0.251.
    const auto runs = ParseRichText("<color=#00FF0080>x</color>", Color{1, 1, 1, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255.0f, 1e-6);
}

TEST(RichText, MalformedOrUnknownTagsAreShownAsWritten) {
    struct Case {
        const char* text;
    };
    for (const char* text :
         {"a < b", "<color=#12>x</color>", "<colour=#FF0000>x", "<size=big>x", "<b", "5<6>7"}) {
        const auto runs = ParseRichText(text, Color::White());
        std::string joined;
        for (const auto& run : runs)
            joined += run.text;
        // Unknown closing tags are dropped, everything else stays.
        std::string expected = text;
        // The 8 is the length of the closing tag, which has no valid opening tag to match in the
        // one case that contains it.
        if (const size_t at = expected.find("</color>"); at != std::string::npos) expected.erase(at, 8);
        EXPECT_EQ(joined, expected) << text;
    }
}

TEST(RichText, TagsAreTextWhenRichTextIsOff) {
    const auto runs = ParseRichText("<color=#FF0000>x</color>", Color::White(), false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<color=#FF0000>x</color>");
}

}  // namespace
}  // namespace ravenmark
