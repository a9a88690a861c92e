// The heads-up displays of the field's display: lent from its pool, placed
// beside their combatants, their bars, level and status icons redrawn from the
// combatant's values whenever the battle reports a change.
#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "platform/Scene.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/EffectIcon.h"
#include "screens/battle/HUDView.h"

namespace ravenmark {
namespace {

const Color kLastTurnColor{1.0f, 0.92f, 0.016f, 1.0f};

// A part of a whole, 0 when the whole is 0 (a combatant without maximum MP).
float Fill(float part, float whole) {
    return whole == 0.0f ? 0.0f : part / whole;
}

}  // namespace

HUDView* BattleFieldDisplay::GetHUDView(const BaseCharacter* c) {
    for (HUDView* hud : hudViews) {
        if (!hud->curOwner) {
            hud->curOwner = const_cast<BaseCharacter*>(c);
            return hud;
        }
    }
    return nullptr;
}

HUDView* BattleFieldDisplay::HUDViewOf(const BaseCharacter& c) const {
    for (HUDView* hud : hudViews) {
        if (hud->curOwner == &c) return hud;
    }
    return nullptr;
}

void BattleFieldDisplay::ReleaseAllHUDViews() {
    for (HUDView* hud : hudViews) {
        hud->gameObject()->SetActive(false);
        hud->curOwner = nullptr;
    }
}

void BattleFieldDisplay::ClaimHUDView(BaseCharacter& c) {
    HUDView* hud = GetHUDView(&c);
    if (!hud) return;
    hud->gameObject()->SetActive(true);
    if (battle->hudBackRoot) hud->gameObject()->SetParent(battle->hudBackRoot);
    if (c.hudPositionTrans) hud->transform().SetPosition(c.hudPositionTrans->transform().position());
    if (hud->effectIconObj) hud->effectIconObj->SetActive(false);
    if (hud->levelText) hud->levelText->color = battle_links::EnemyPowerColor(c.PowerType());
}

void BattleFieldDisplay::ReleaseHUDView(BaseCharacter& c) {
    if (HUDView* hud = HUDViewOf(c)) hud->curOwner = nullptr;
}

void BattleFieldDisplay::RefreshLevel(BaseCharacter& c) {
    HUDView* hud = HUDViewOf(c);
    if (hud && hud->levelText) hud->levelText->text = "Lv." + std::to_string(c.CurrentLevel());
}

void BattleFieldDisplay::RefreshHpBar(BaseCharacter& c) {
    HUDView* hud = HUDViewOf(c);
    if (!hud) return;
    // HP and shield share one bar: each is a part of their sum.
    const float shield = c.BasePointOf(StatType::shield);
    const float whole = c.GetStatPoint(StatType::maxHp) + shield;
    if (hud->hpBarImage) hud->hpBarImage->fillAmount = Fill(c.BasePointOf(StatType::hp), whole);
    if (hud->shieldBarImage) hud->shieldBarImage->fillAmount = Fill(shield, whole);
}

void BattleFieldDisplay::RefreshMpBar(BaseCharacter& c) {
    HUDView* hud = HUDViewOf(c);
    if (hud && hud->mpBarImage)
        hud->mpBarImage->fillAmount = Fill(c.BasePointOf(StatType::mp), c.GetStatPoint(StatType::maxMp));
}

void BattleFieldDisplay::RefreshBehaviourBar(BaseCharacter& c) {
    HUDView* hud = HUDViewOf(c);
    if (hud && hud->spdBarImage)
        hud->spdBarImage->fillAmount = c.BasePointOf(StatType::bp) / c.MAX_BEHAVIOUR_AMOUNT;
}

void BattleFieldDisplay::SetDisplayForwardPosition(BaseCharacter& c, bool front) {
    if (c.spriteRenderer) c.spriteRenderer->sortingLayerName = front ? "TurnCharacter" : "Default";
    HUDView* hud = HUDViewOf(c);
    if (!hud) return;
    if (front && battle->hudForwardRoot) {
        hud->gameObject()->SetParent(battle->hudForwardRoot, true);
    } else if (!front && battle->hudBackRoot) {
        // Back in its place among the others: allies first, then enemies, by slot.
        hud->gameObject()->SetParent(battle->hudBackRoot, true);
        hud->gameObject()->SetSiblingIndex(c.isAlly ? c.placeNum : c.placeNum + 6);
    }
}

GameObject* BattleFieldDisplay::MakeEffectIcon(BaseCharacter& c) {
    return EffectIcon::Make(HUDViewOf(c));
}

void BattleFieldDisplay::RefreshEffectIcon(const BaseEffectData& e) {
    GameObject* iconObj = e.targetEffectIconObj;
    if (!iconObj) return;
    iconObj->SetActive(true);
    EffectIcon icon = EffectIcon::Of(iconObj);
    icon.turnText->text.clear();
    icon.countText->text.clear();
    const bool turns = e.effectRemoveType == EffectRemoveType::TurnOnly ||
                       e.effectRemoveType == EffectRemoveType::TurnAndCount;
    const bool counts = e.effectRemoveType == EffectRemoveType::CountOnly ||
                        e.effectRemoveType == EffectRemoveType::TurnAndCount;
    if (turns) {
        icon.turnText->text = std::to_string(e.maintainTurn);
        // Yellow: this is the effect's last turn.
        icon.turnText->color = e.maintainTurn < 2 ? kLastTurnColor : Color::White();
    }
    if (counts) icon.countText->text = std::to_string(e.maintainCount);
}

void BattleFieldDisplay::EffectEnded(BaseCharacter&, const BaseEffectData& e) {
    GameObject* icon = e.targetEffectIconObj;
    if (!icon) return;
    // Destroyed rather than hidden, so a reused display does not gather icons.
    if (Scene* scene = icon->scene()) {
        scene->Destroy(icon);
    } else {
        icon->SetActive(false);
    }
}

}  // namespace ravenmark
