#include <gtest/gtest.h>

#include "screens/battle/BattleScreenView.h"

namespace ravenmark {
namespace {

// The counters go amber, then red, as the limit comes near, and past it keep
// what they showed (an empty text); the turn counter from 80 % and 95 % of
// its limit, the item counter from 71 % and 91 %, each rounded down.
TEST(BattleScreen, TheCountersChangeColourAtTheirThresholds) {
    struct Case {
        const char* label;
        int used, maximum;
        float amberAt, redAt;
        const char* shown;
    };
    const Case cases[] = {
        {"USED TURN : ", 31, 40, 0.8f, 0.95f, "<color=#4B4B4B>USED TURN : 31/40</color>"},
        {"USED TURN : ", 32, 40, 0.8f, 0.95f, "<color=#D28B00>USED TURN : 32/40</color>"},
        {"USED TURN : ", 37, 40, 0.8f, 0.95f, "<color=#D28B00>USED TURN : 37/40</color>"},
        {"USED TURN : ", 38, 40, 0.8f, 0.95f, "<color=#D10600>USED TURN : 38/40</color>"},
        {"USED TURN : ", 40, 40, 0.8f, 0.95f, "<color=#D10600>USED TURN : 40/40</color>"},
        {"USED TURN : ", 41, 40, 0.8f, 0.95f, ""},
        {"USED ITEM : ", 6, 10, 0.71f, 0.91f, "<color=#4B4B4B>USED ITEM : 6/10</color>"},
        {"USED ITEM : ", 7, 10, 0.71f, 0.91f, "<color=#D28B00>USED ITEM : 7/10</color>"},
        {"USED ITEM : ", 9, 10, 0.71f, 0.91f, "<color=#D10600>USED ITEM : 9/10</color>"},
        {"USED ITEM : ", 3, 5, 0.71f, 0.91f, "<color=#D28B00>USED ITEM : 3/5</color>"},
        {"USED ITEM : ", 4, 5, 0.71f, 0.91f, "<color=#D10600>USED ITEM : 4/5</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + std::to_string(c.used) + "/" + std::to_string(c.maximum));
        EXPECT_EQ(BattleCounterText(c.label, c.used, c.maximum, c.amberAt, c.redAt), c.shown);
    }
}

}  // namespace
}  // namespace ravenmark
