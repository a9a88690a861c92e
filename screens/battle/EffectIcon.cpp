/*
 * Finds or creates the parts of a status icon and makes new icons from a display's template. Make
 * copies the template into the display's icon row, hides the copy and completes it through
 * BuildParts, which relies on Of. Because Of looks parts up by name before adding them, it can be
 * called again on the same icon to get its pointers.
 */
#include "screens/battle/EffectIcon.h"

#include "platform/Scene.h"
#include "screens/battle/HUDView.h"

namespace ravenmark {
namespace {

// The position is applied only to a child created here; one that already exists keeps the place
// its template gave it. The component is checked separately, so a bare child gains what it lacks.
template <typename T>
T* Part(GameObject* icon, const char* name, Vector3 localPosition) {
    GameObject* part = icon->Find(name);
    if (!part) {
        part = icon->CreateChild(name);
        part->transform().localPosition = localPosition;
    }
    T* component = part->GetComponent<T>();
    return component ? component : part->AddComponent<T>();
}

}  // namespace

// Looking up can change the icon, since missing parts are added on the way. A null icon gives a
// result whose pointers are all null.
EffectIcon EffectIcon::Of(GameObject* icon) {
    EffectIcon parts;
    if (!icon) return parts;
    parts.root = icon;
    parts.outline = Part<Image>(icon, "Outline", {0, 0, 0});
    parts.picture = Part<Image>(icon, "Picture", {0, 0, 0});
    parts.turnText = Part<Text>(icon, "TurnText", {-8, -8, 0});
    parts.countText = Part<Text>(icon, "CountText", {8, -8, 0});
    return parts;
}

void EffectIcon::BuildParts(GameObject* icon) {
    Of(icon);
}

// Falls back to the display's own object when it has no icon row, and returns null when that
// parent is in no scene. The copy starts inactive, so IconRow gives it no place until it is shown.
GameObject* EffectIcon::Make(HUDView* hud) {
    if (!hud || !hud->effectIconObj) return nullptr;
    GameObject* row = hud->effectIconsRootTrans ? hud->effectIconsRootTrans : hud->gameObject();
    Scene* scene = row->scene();
    if (!scene) return nullptr;
    GameObject* icon = scene->Instantiate(*hud->effectIconObj, row);
    icon->SetActive(false);
    BuildParts(icon);
    return icon;
}

}  // namespace ravenmark
