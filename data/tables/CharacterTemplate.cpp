/*
 * Turns a character's content record into a scene object. ReadFields fills the template, and Build
 * then only reads it, so one template can build several objects.
 */
#include "data/tables/CharacterTemplate.h"

#include "data/json/FieldReader.h"

#include "platform/Engine.h"
#include "platform/UiElements.h"

namespace ravenmark {

void CharacterTemplate::ReadFields(FieldReader& r) {
    r.Read("name", name);
    r.Read("sprite", sprite);
    // Sizes and clip lengths carry a lower bound of 0, while the two offsets have none and may lie
    // below the origin.
    r.Read("width", width, AtLeast(0));
    r.Read("height", height, AtLeast(0));
    r.Read("hudOffsetY", hudOffsetY);
    r.Read("effectOffsetY", effectOffsetY);
    r.Read("idleClipLength", idleClipLength, AtLeast(0));
    r.Read("attackClipLength", attackClipLength, AtLeast(0));
    r.Read("hitClipLength", hitClipLength, AtLeast(0));
    r.Read("dieClipLength", dieClipLength, AtLeast(0));
    r.Read("skills", skills);
    r.Read("maxBehaviourAmount", maxBehaviourAmount, AtLeast(0));
}

// The object is named by the argument alone; the template's own name is not consulted here.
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
    // The anchors hang under the object with local positions, so they move with it. TopTrans
    // follows the body height (height 2 puts it at y 2), while BottomTrans stays at 0.05 for any
    // size.
    scene.CreateObject("HUDPos", object)->transform().localPosition = {0.0f, hudOffsetY, 0.0f};
    scene.CreateObject("TopTrans", object)->transform().localPosition = {0.0f, height, 0.0f};
    scene.CreateObject("CenterTrans", object)->transform().localPosition = {0.0f, effectOffsetY, 0.0f};
    scene.CreateObject("BottomTrans", object)->transform().localPosition = {0.0f, 0.05f, 0.0f};
    return object;
}

}  // namespace ravenmark
