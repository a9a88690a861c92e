/*
 * Sets a layer name on an object's group and copies it to the sprites and lines found beneath it,
 * replacing the names they had.
 */
#include "screens/battle/motion/SortingGroup.h"

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

void SortingGroup::SetLayerOf(GameObject* object, const std::string& layer) {
    if (!object) return;
    SortingGroup* group = object->GetComponent<SortingGroup>();
    if (!group) group = object->AddComponent<SortingGroup>();
    group->sortingLayerName = layer;
    for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingLayerName = layer;
    for (LineRenderer* line : object->GetComponentsInChildren<LineRenderer>(true))
        line->sortingLayerName = layer;
}

void SortingGroup::EnsureOn(GameObject* object, const std::string& layer) {
    // An existing group wins even if it names another layer, and its parts are left alone.
    if (!object || object->GetComponent<SortingGroup>()) return;
    SetLayerOf(object, layer);
}

}  // namespace ravenmark
