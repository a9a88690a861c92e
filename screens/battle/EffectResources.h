#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/VisualTemplate.h"
#include "foundation/Singletons.h"

namespace ravenmark {

// The library of visual templates the battle shows: the visuals that status
// effects keep on a combatant (`maintainEffects`) and the visuals of skill
// steps (`displayEffects`), each found by its name. Templates live outside the
// scene; pools of shown copies are made from them on first use.
// Content describes the templates (see VisualTemplate).
class EffectResources final
    : public ComponentOf<EffectResources, SimpleStaticSerializedMono<EffectResources>> {
  public:
    static constexpr const char* kMaintainFolder = VisualTemplate::kMaintainFolder;
    static constexpr const char* kDisplayFolder = VisualTemplate::kDisplayFolder;

    std::vector<std::shared_ptr<GameObject>> maintainEffects;
    std::vector<std::shared_ptr<GameObject>> displayEffects;

    // Reads both folders of the content. A bad field keeps its default and a
    // record without a usable name is skipped, each with a log line naming
    // its file and field. Returns the number of records with problems.
    int LoadFromContent();

    GameObject* FindMaintainEffect(const std::string& objName) const;
    // A shown instance of the named kept visual, from its pool; null (and a
    // log line) when no template has that name.
    GameObject* GetMaintainEffectObj(const std::string& effectMaintainObjName, bool effectObjOnBackLayer,
                                     bool autoChangeEffectForward, float forward);

    // The template of a step's visual. Visuals are art: a name without a
    // template file is drawn as the sprite of that name, so the template is
    // made on first request and kept.
    GameObject* FindDisplayEffect(const std::string& objName);

    // A template object: a sprite of that name (and a line when asked).
    static std::shared_ptr<GameObject> MakeTemplate(const std::string& name, const std::string& sprite,
                                                    float width = 1.0f, float height = 1.0f,
                                                    bool line = false);
};

}  // namespace ravenmark
