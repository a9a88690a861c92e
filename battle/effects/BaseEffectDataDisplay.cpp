// An effect's display: its icon on the holder's heads-up display and the
// visual it keeps on the holder while it lasts.
#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/effects/BaseEffectData.h"
#include "battle/effects/EffectIcon.h"

namespace ravenmark {
namespace {

const Color kLastTurnColor{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

void BaseEffectData::RefreshEffectIcon() {
    if (!showEffectIcon || !targetEffectIconObj) return;
    targetEffectIconObj->SetActive(true);
    EffectIcon icon = EffectIcon::Of(targetEffectIconObj);
    // Both texts are emptied first, so a counter that the remove type does not use shows nothing;
    // without either counter the bare icon remains.
    icon.turnText->text.clear();
    icon.countText->text.clear();
    const bool turns =
        effectRemoveType == EffectRemoveType::TurnOnly || effectRemoveType == EffectRemoveType::TurnAndCount;
    const bool counts =
        effectRemoveType == EffectRemoveType::CountOnly || effectRemoveType == EffectRemoveType::TurnAndCount;
    if (turns) {
        // For a turn-end effect put on by its own holder, this includes the extra turn added with
        // the countdown.
        icon.turnText->text = std::to_string(maintainTurn);
        // Yellow: this is the effect's last turn.
        icon.turnText->color = maintainTurn < 2 ? kLastTurnColor : Color::White();
    }
    if (counts) icon.countText->text = std::to_string(maintainCount);
}

void BaseEffectData::ShowDisplayEffect() {
    if (effectMaintainObj.empty() || !targetCharacter) return;
    // The sign of the holder's x scale decides the direction, and 0 counts as forward.
    const bool forward = targetCharacter->transform().localScale.x >= 0.0f;
    instanceEffectObj = battle_links::GetMaintainEffectObj(effectMaintainObj, effectObjOnBackLayer,
                                                           autoChangeEffectForward, forward);
    if (instanceEffectObj) {
        // The position is read once, when the visual is shown; later moves of the holder are not
        // followed here.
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
