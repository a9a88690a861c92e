#pragma once
#include <string>

namespace ravenmark {

class FieldReader;

// One visual template as content describes it, at
// "GameData/Effects/Maintain/<name>" (the visuals status effects keep on a
// combatant) or "GameData/Effects/Display/<name>" (the visuals of skill steps):
//   {"name": "N_LevelUp", "sprite": "levelup", "width": 1, "height": 1,
//    "line": false, "inactiveTime": 0}
// ("line" gives it a line for beams and chains; "inactiveTime" > 0 makes it
// hide itself that long after each show). The battle's display draws them.
struct VisualTemplate {
    std::string name;    // the pool's name: required, no spaces
    std::string sprite;  // the name when empty
    float width = 1.0f;
    float height = 1.0f;
    bool line = false;
    float inactiveTime = 0.0f;

    static constexpr const char* kRecordName = "VisualTemplate";
    static constexpr const char* kMaintainFolder = "GameData/Effects/Maintain";
    static constexpr const char* kDisplayFolder = "GameData/Effects/Display";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
