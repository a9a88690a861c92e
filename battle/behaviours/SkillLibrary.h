#pragma once
#include <map>
#include <string>

#include "battle/behaviours/SkillData.h"

namespace ravenmark {

// The skill assets of the content, read once each from "Skills/<name>" as
// `{"skillData": {"$type": "BaseSkill", ...}}`. Combatants copy what it holds.
class SkillLibrary {
  public:
    static SkillLibrary& Inst();

    // The asset, read on first request. A bad field keeps its default, with a
    // log line naming file and field; throws ContentFileError when the file
    // holds no behaviour (no JSON, no "skillData", an unknown kind),
    // ResourceError when it is missing.
    const SkillData& Get(const std::string& name);
    static SkillData Read(const std::string& text, const std::string& file);
    void Clear() { skills_.clear(); }

  private:
    std::map<std::string, SkillData> skills_;
};

// Makes the character table's objects combatants: each new character object
// gets a BaseCharacter with its template's skills and gauge size.
void InstallCombatantFactory();

}  // namespace ravenmark
