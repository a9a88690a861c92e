// An effect's display: its icon on the holder's heads-up display (drawn by the
// battle's display) and the visual it keeps on the holder while it lasts.
#include "battle/BaseCharacter.h"
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {

void BaseEffectData::RefreshEffectIcon() {
    if (!showEffectIcon || !targetEffectIconObj || !targetCharacter) return;
    targetCharacter->Display().RefreshEffectIcon(*this);
}

void BaseEffectData::ShowDisplayEffect() {
    if (effectMaintainObj.empty() || !targetCharacter) return;
    instanceEffectObj = targetCharacter->Display().KeptVisual(*targetCharacter, *this);
    if (instanceEffectObj) {
        instanceEffectObj->transform().SetPosition(
            targetCharacter->GetEffectPosition(effectInstancePositionType));
    }
}

void BaseEffectData::UnshowDisplayEffect() {
    // The object is switched off, not destroyed. Dropping the pointer keeps later layer changes
    // away from it.
    if (instanceEffectObj) instanceEffectObj->SetActive(false);
    instanceEffectObj = nullptr;
}

void BaseEffectData::SetDsiplayEffectForwardLayer(bool forward) {
    if (!instanceEffectObj) return;
    // Two flags pick one of four layers: forward with the back layer set gives "Effect2Back",
    // neither gives "Effect".
    const char* layer = forward ? (effectObjOnBackLayer ? "Effect2Back" : "Effect2")
                                : (effectObjOnBackLayer ? "EffectBack" : "Effect");
    for (SpriteRenderer* sprite : instanceEffectObj->GetComponentsInChildren<SpriteRenderer>(true)) {
        sprite->sortingLayerName = layer;
    }
}

}  // namespace ravenmark
