/*
 * Pins down the text format of input scripts: a good script becomes a list of events sorted by
 * frame, and a bad one throws an error that gives the file name, the line and the mistake. Parse
 * takes the text and the name to report, so no file is needed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/desktop/InputScript.h"

namespace ravenmark {
namespace {

TEST(InputScript, ReadsEventsInFrameOrderAndSkipsComments) {
    const InputScript s = InputScript::Parse(
        "# a comment\n"
        "20 key escape\n"
        "\n"
        "10 click 960 540   # the middle\n"
        "30 drag 100 200 0 -300\n"
        "40 wheel 500 500 -3\n"
        "50 tap 장비  \n",
        "test.input");
    // Seven lines, less the comment and the blank one.
    ASSERT_EQ(s.events.size(), 5u);
    // The click stands after the key in the text but comes first by frame.
    EXPECT_EQ(s.events[0].frame, 10);
    EXPECT_EQ(s.events[0].kind, InputEvent::Kind::Click);
    EXPECT_FLOAT_EQ(s.events[0].x, 960);
    EXPECT_EQ(s.events[1].key, "escape");
    EXPECT_FLOAT_EQ(s.events[2].dy, -300);
    EXPECT_EQ(s.events[3].kind, InputEvent::Kind::Wheel);
    EXPECT_FLOAT_EQ(s.events[3].dy, -3);
    EXPECT_EQ(s.events[4].kind, InputEvent::Kind::Tap);
    // A tap keeps its text in the key field, without the trailing blanks.
    EXPECT_EQ(s.events[4].key, "장비");
}

TEST(InputScript, AMistakeNamesTheFileTheLineAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{"click 1 2", "in.txt:1: expected a frame number first"},
                          Case{"\n0 key escape", "in.txt:2: frames count from 1"},
                          Case{"5 click 1", "in.txt:1: click needs x and y"},
                          Case{"5 press 1 2", "in.txt:1: unknown event \"press\""},
                          Case{"5 tap", "in.txt:1: tap needs the text to tap"},
                          Case{"5 key", "in.txt:1: key needs a key name"},
                          Case{"5 click 1 2 3", "in.txt:1: unexpected \"3\""}}) {
        try {
            InputScript::Parse(c.text, "in.txt");
            // Reached only if Parse accepts the bad text.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace ravenmark
