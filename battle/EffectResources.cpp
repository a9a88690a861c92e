/*
 * Reads effect templates from two content folders and hands out kept visuals through the object
 * pool. The first request for a kept visual copies its template into the scene and makes a pool of
 * that name; later requests draw on the pool without looking at the template. An unknown kept
 * visual is logged and gives null, while an unknown display effect gets a template made on the
 * spot.
 */
#include "battle/EffectResources.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/motion/AutoInactive.h"
#include "battle/motion/SortingGroup.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"
#include "platform/UiElements.h"

namespace ravenmark {
namespace {

// One template record; throws a message naming the field.
std::shared_ptr<GameObject> ReadTemplate(const TextResource& resource) {
    const nlohmann::json json = nlohmann::json::parse(resource.text);
    if (!json.is_object()) throw std::runtime_error("(record): expected an object");
    // The fallback's type decides what is read. A missing or null key gives the fallback, and a
    // value of the wrong type throws with the key's name: "width": "wide" ends as `width:
    // unexpected value "wide"`.
    auto field = [&](const char* name, auto fallback) {
        using T = decltype(fallback);
        auto it = json.find(name);
        if (it == json.end() || it->is_null()) return fallback;
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            throw std::runtime_error(std::string(name) + ": unexpected value " + it->dump());
        }
    };
    const std::string name = field("name", std::string());
    if (name.empty()) throw std::runtime_error("name: a template needs a name");
    if (name.find(' ') != std::string::npos) throw std::runtime_error("name: pool names hold no spaces");
    auto made = EffectResources::MakeTemplate(name, field("sprite", name), field("width", 1.0f),
                                              field("height", 1.0f), field("line", false));
    const float inactiveTime = field("inactiveTime", 0.0f);
    if (inactiveTime > 0.0f) made->AddComponent<AutoInactive>()->inactiveTime = inactiveTime;
    return made;
}

// A bad record is logged with its file and skipped, so the rest of the folder still loads. The
// result is the number skipped.
int LoadFolder(const char* folder, std::vector<std::shared_ptr<GameObject>>& into) {
    int errors = 0;
    for (const TextResource& resource : Engine::Current().resources().LoadAll(folder)) {
        try {
            into.push_back(ReadTemplate(resource));
        } catch (const std::exception& error) {
            Engine::Current().log().Write(resource.file + ": " + error.what());
            ++errors;
        }
    }
    return errors;
}

// The first match wins, so a later template of the same name is never found. The list keeps
// ownership of the object.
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

// Loading appends to the lists without clearing them, and errors in the first folder don't keep
// the second from being read.
int EffectResources::LoadFromContent() {
    return LoadFolder(kMaintainFolder, maintainEffects) + LoadFolder(kDisplayFolder, displayEffects);
}

GameObject* EffectResources::FindMaintainEffect(const std::string& objName) const {
    return FindByName(maintainEffects, objName);
}

GameObject* EffectResources::FindDisplayEffect(const std::string& objName) {
    if (GameObject* found = FindByName(displayEffects, objName)) return found;
    // Kept in the list, so the next lookup of this name returns the same template.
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
        // The pool is given a scene copy, which leaves the template in the list unchanged by the
        // sorting group or by use.
        GameObject* copy = Engine::Current().scene().Instantiate(*original);
        SortingGroup::EnsureOn(copy, "Effect");
        pool->CreatePool(effectMaintainObjName, copy);
    }
    GameObject* shown = pool->GetObjIfEmptyToCreate(effectMaintainObjName);
    if (!shown) return nullptr;
    if (effectObjOnBackLayer) SortingGroup::SetLayerOf(shown, "EffectBack");
    if (autoChangeEffectForward) {
        Vector3& scale = shown->transform().localScale;
        // Taking the magnitude first makes the facing independent of the scale's present sign: at
        // x = -2, a forward of -1 gives -2 again, where a plain product would turn it to 2.
        scale.x = std::fabs(scale.x) * forward;
    }
    return shown;
}

}  // namespace ravenmark
