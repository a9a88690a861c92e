#include "data/tables/CharacterTemplate.h"

#include "platform/Engine.h"
#include "platform/UiElements.h"

namespace ravenmark {

template <>
const Schema<CharacterTemplate>& SchemaOf<CharacterTemplate>() {
    using T = CharacterTemplate;
    static const Schema<T> schema = Schema<T>()
                                        .Add("name", &T::name)
                                        .Add("sprite", &T::sprite)
                                        .Add("width", &T::width)
                                        .Add("height", &T::height)
                                        .Add("hudOffsetY", &T::hudOffsetY)
                                        .Add("effectOffsetY", &T::effectOffsetY)
                                        .Add("idleClipLength", &T::idleClipLength)
                                        .Add("attackClipLength", &T::attackClipLength)
                                        .Add("hitClipLength", &T::hitClipLength)
                                        .Add("dieClipLength", &T::dieClipLength)
                                        .Add("skills", &T::skills)
                                        .Add("maxBehaviourAmount", &T::maxBehaviourAmount);
    return schema;
}

GameObject* CharacterTemplate::Build(const std::string& objectName) const {
    Scene& scene = Engine::Current().scene();
    GameObject* object = scene.CreateObject(objectName);
    auto* body = object->AddComponent<SpriteRenderer>();
    body->sprite = sprite;
    body->size = {width, height};
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip("Idle", idleClipLength);
    animation->AddClip("Attack", attackClipLength);
    animation->AddClip("Hit", hitClipLength);
    animation->AddClip("Die", dieClipLength);
    scene.CreateObject("HUDPos", object)->transform().localPosition = {0.0f, hudOffsetY, 0.0f};
    scene.CreateObject("TopTrans", object)->transform().localPosition = {0.0f, height, 0.0f};
    scene.CreateObject("CenterTrans", object)->transform().localPosition = {0.0f, effectOffsetY, 0.0f};
    scene.CreateObject("BottomTrans", object)->transform().localPosition = {0.0f, 0.05f, 0.0f};
    return object;
}

}  // namespace ravenmark
