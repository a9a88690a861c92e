/*
 * Holds the templates for battle visuals and hands out pooled copies of the kept ones. Loading
 * turns each usable content record into a template in one of two lists, which are searched by
 * exact name. A kept visual's first request copies its template into the scene and starts a pool
 * with it; later requests go straight to the pool. A step's visual is returned as the template
 * itself, made on the spot if the list has none.
 */
#include "screens/battle/EffectResources.h"

#include <cmath>

#include "data/json/FieldReader.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/UiElements.h"
#include "screens/battle/motion/AutoInactive.h"
#include "screens/battle/motion/SortingGroup.h"

namespace ravenmark {
namespace {

// Appends to the list without clearing it. Loading a folder twice leaves two templates of each
// name, and FindByName returns the earlier one.
int LoadFolder(const char* folder, std::vector<std::shared_ptr<GameObject>>& into) {
    int errors = 0;
    for (const TextResource& resource : Engine::Current().resources().LoadAll(folder)) {
        ContentProblems problems;
        VisualTemplate record;
        ReadJsonText(resource.text, record, resource.file, ReadMode::Game, problems);
        LogContentProblems(problems);
        // Counts records, not problems: a record with three bad fields adds one.
        errors += problems.empty() ? 0 : 1;
        // A pool is found by its name: a record without one makes no template.
        if (record.name.empty() || record.name.find(' ') != std::string::npos) {
            // If reading already reported a problem, the record has been logged and counted, so
            // the name is reported only when nothing else was. Either way the record is skipped.
            if (problems.empty()) {
                Engine::Current().log().Write(resource.file +
                                              ": name: a template needs a name without spaces");
                ++errors;
            }
            continue;
        }
        auto made =
            EffectResources::MakeTemplate(record.name, record.sprite.empty() ? record.name : record.sprite,
                                          record.width, record.height, record.line);
        // Without a positive time the template gets no AutoInactive, and its copies stay until
        // something else hides them.
        if (record.inactiveTime > 0.0f)
            made->AddComponent<AutoInactive>()->inactiveTime = record.inactiveTime;
        into.push_back(std::move(made));
    }
    return errors;
}

GameObject* FindByName(const std::vector<std::shared_ptr<GameObject>>& list, const std::string& name) {
    for (const auto& object : list) {
        if (object->name == name) return object.get();
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<GameObject> EffectResources::MakeTemplate(const std::string& name, const std::string& sprite,
                                                          float width, float height, bool line) {
    auto object = std::make_shared<GameObject>(name);
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = {width, height};
    renderer->sortingLayerName = "Effect";
    if (line) object->AddComponent<LineRenderer>()->texture = sprite;
    return object;
}

int EffectResources::LoadFromContent() {
    // Each call fills its own list, so the result does not depend on which of the two runs first.
    return LoadFolder(kMaintainFolder, maintainEffects) + LoadFolder(kDisplayFolder, displayEffects);
}

GameObject* EffectResources::FindMaintainEffect(const std::string& objName) const {
    return FindByName(maintainEffects, objName);
}

// Never returns null: an unknown name gets a 1 by 1 sprite template that is kept for the next
// request. The list holds shared pointers, so templates returned earlier stay where they are when
// it grows.
GameObject* EffectResources::FindDisplayEffect(const std::string& objName) {
    if (GameObject* found = FindByName(displayEffects, objName)) return found;
    displayEffects.push_back(MakeTemplate(objName, objName));
    return displayEffects.back().get();
}

GameObject* EffectResources::GetMaintainEffectObj(const std::string& effectMaintainObjName,
                                                  bool effectObjOnBackLayer, bool autoChangeEffectForward,
                                                  float forward) {
    ObjectPool* pool = ObjectPool::Inst();
    if (!pool) {
        Engine::Current().log().Write("EffectResources: no object pool for " + effectMaintainObjName);
        return nullptr;
    }
    if (!pool->ContainsKey(effectMaintainObjName)) {
        GameObject* original = FindMaintainEffect(effectMaintainObjName);
        if (!original) {
            Engine::Current().log().Write("EffectResources: no kept visual named \"" + effectMaintainObjName +
                                          "\"");
            return nullptr;
        }
        // The stored template stays out of the scene; a copy goes in and is given its sorting
        // group before it becomes the pool's original.
        GameObject* copy = Engine::Current().scene().Instantiate(*original);
        SortingGroup::EnsureOn(copy, "Effect");
        pool->CreatePool(effectMaintainObjName, copy);
    }
    GameObject* shown = pool->GetObjIfEmptyToCreate(effectMaintainObjName);
    if (!shown) return nullptr;
    if (effectObjOnBackLayer) SortingGroup::SetLayerOf(shown, "EffectBack");
    if (autoChangeEffectForward) {
        Vector3& scale = shown->transform().localScale;
        // A copy from the pool may still be mirrored from its last use, so the old sign is dropped
        // first: a width of -1.5 with forward 1 becomes 1.5. Forward's size also multiplies the
        // width, so 1 or -1 turns the visual without resizing it.
        scale.x = std::fabs(scale.x) * forward;
    }
    return shown;
}

}  // namespace ravenmark
