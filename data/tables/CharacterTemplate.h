#pragma once
// What a character's scene object looks like, as content describes it at
// "Characters/{element}_{NAME}/{idx}". The combatant behaviour is attached by
// the battle through CharacterDatabaseStaticJson::characterObjectHooks.
#include <string>
#include <vector>

#include "data/json/ContentProblem.h"
#include "platform/GameObject.h"

namespace ravenmark {

class FieldReader;

struct CharacterTemplate {
    std::string name;    // object name; the idx when empty
    std::string sprite;  // body sprite
    float width = 1.0f;  // body size in world units
    float height = 1.0f;
    float hudOffsetY = 1.2f;     // heads-up display anchor above the feet
    float effectOffsetY = 0.5f;  // where hits and lasting effects are shown
    float idleClipLength = 1.0f;
    float attackClipLength = 0.5f;
    float hitClipLength = 0.3f;
    float dieClipLength = 0.8f;
    // The skill resources under "Skills/", the basic skill first; none: one
    // plain attack. The behaviour gauge's size.
    std::vector<std::string> skills;
    float maxBehaviourAmount = 1.0f;

    // Builds the object: a body sprite, an animation with the four clips
    // ("Idle", "Attack", "Hit", "Die"), and the empty anchors "HUDPos",
    // "TopTrans", "CenterTrans" and "BottomTrans".
    GameObject* Build(const std::string& objectName) const;

    static constexpr const char* kRecordName = "CharacterTemplate";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
