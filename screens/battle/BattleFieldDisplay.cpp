// The floating texts, sounds and reactions of each battle report, in the
// order the report's rules ran: a text first, then its sound, then the motion.
#include "screens/battle/BattleFieldDisplay.h"

#include "battle/BaseCharacter.h"
#include "battle/BattleLinks.h"
#include "battle/BattleModeView.h"
#include "battle/behaviours/BaseBehaviour.h"
#include "platform/Engine.h"
#include "screens/battle/BattleFeedback.h"
#include "screens/battle/BattleScreenView.h"
#include "screens/battle/CombatantReactions.h"
#include "screens/battle/EffectIcon.h"
#include "screens/battle/FloatingTexts.h"
#include "screens/battle/HUDView.h"

namespace ravenmark {
namespace {

using battle_feedback::AmountText;
using battle_feedback::Palette;
using battle_feedback::PlaySound;
namespace reactions = combatant_reactions;

enum class Reaction { None, BackMove, PositionShake };

// How a refusal shows: its text and colour, its sound, and the combatant's motion.
struct RefusalLook {
    const char* text;
    // Pointers to members, not values: Palette and PlaySound apply them to the live service when
    // the refusal is shown, so a look can be made with no service present.
    Color ColorSystem::*color;
    void (SoundSystem::*sound)(float);
    float volume;
    Reaction reaction;
};

// The switch has no default, so a compiler can warn when a new Refusal has no case. A value
// outside the enumeration reaches the last return, silent and without motion.
RefusalLook LookOf(BattleDisplay::Refusal why) {
    using R = BattleDisplay::Refusal;
    using C = ColorSystem;
    using S = SoundSystem;
    switch (why) {
        case R::Invincibility:
            return {"Invincibility", &C::effectInvincibilityColor, &S::PlayInvincibilitySound, 0.6f,
                    Reaction::BackMove};
        case R::Protect:
            return {"Protect", &C::effectBuffColor, &S::PlayBlockSound, 1.0f, Reaction::BackMove};
        case R::IgnoreEffectDamage:
            return {"Ignore Effect Damage", &C::effectResistColor, &S::PlayResistSound, 0.6f,
                    Reaction::BackMove};
        case R::Immune:
            return {"Immune", &C::effectResistColor, &S::PlayResistSound, 0.6f, Reaction::BackMove};
        case R::Resist:
            return {"Resist", &C::effectResistColor, &S::PlayResistSound, 0.6f, Reaction::BackMove};
        case R::Failed:
            return {"Failed", &C::damageMissColor, &S::PlayDodgeSound, 0.8f, Reaction::None};
        // This Miss keeps the miss palette entry, while HitMissed and HitDealt show a miss in
        // damageBlockColor.
        case R::Miss:
            return {"Miss", &C::damageMissColor, &S::PlayDodgeSound, 0.8f, Reaction::None};
        case R::ProhibitingBuff:
            return {"Prohibiting Buff", &C::effectDebuffColor, &S::PlayDebuffSound, 0.5f,
                    Reaction::PositionShake};
    }
    return {"", &C::effectResistColor, &S::PlayResistSound, 0.0f, Reaction::None};
}

const char* UnrecoverableText(BattleDisplay::Unrecoverable which) {
    switch (which) {
        case BattleDisplay::Unrecoverable::HP:
            return "Unrecoverable HP";
        case BattleDisplay::Unrecoverable::MP:
            return "Unrecoverable MP";
        case BattleDisplay::Unrecoverable::BP:
            return "Unrecoverable BP";
        case BattleDisplay::Unrecoverable::All:
            break;
    }
    return "Unrecoverable";
}

bool OwnerIsPassive(const BaseEffectData& e) {
    return e.ownerBehaviour && e.ownerBehaviour->IsPassive();
}

}  // namespace

// Builds the display under the battle's root and hands it to the battle only at the end, once the
// texts and the screen exist, because the report methods use both without a null check.
BattleFieldDisplay* BattleFieldDisplay::Build(BattleModeView& battle) {
    GameObject* field = battle.rootView;
    BattleFieldDisplay* display =
        field->CreateChild("BattleFieldDisplay")->AddComponent<BattleFieldDisplay>();
    display->battle = &battle;
    if (battle.hudBackRoot) {
        GameObject* blur = field->CreateChild("TurnOnBlur");
        // Sibling order is drawing order, so one place after the back displays' root puts the blur
        // directly over them: a root at index 2 gives the blur index 3.
        blur->SetSiblingIndex(battle.hudBackRoot->GetSiblingIndex() + 1);
        blur->AddComponent<RectLayout>()->SetSize({4000, 2400});  // the whole field, at 100 pixels a unit
        display->turnOnBlurImage = blur->AddComponent<Image>();
        display->turnOnBlurImage->color = display->turnOnBlurDisableColor;
        // The image spans the field, so as a raycast target it would take the touches meant for
        // what lies beneath it.
        display->turnOnBlurImage->raycastTarget = false;
    }
    if (GameObject* huds = battle.hudBackRoot) {
        for (int i = 0; i < kHUDViews; ++i)
            display->hudViews.push_back(HUDView::Build(huds, "HUD" + std::to_string(i)));
    }
    // The forward root's index is read only after this point, since inserting the blur can have
    // moved it up by one.
    display->floatingTexts = FloatingTexts::Build(field);
    // The texts draw over the heads-up displays and under the targeting rings.
    if (battle.hudForwardRoot)
        display->floatingTexts->gameObject()->SetSiblingIndex(battle.hudForwardRoot->GetSiblingIndex() + 1);
    display->screen = BattleScreenView::Build(battle);
    battle.display = display;
    return display;
}

// Withdraws only if the battle still points here, so destroying an old display leaves its
// replacement in place. None() stands in afterwards, so the battle can go on reporting without
// meeting a null pointer.
void BattleFieldDisplay::OnDestroy() {
    if (battle && battle->display == this) battle->display = &BattleDisplay::None();
}

// Each reference is rewritten in place, which is why the loop takes the list's pointers by
// reference. A further pointer to a scene object needs its own line here, or it would keep naming
// the old one.
void BattleFieldDisplay::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(battle);
    remap.Apply(floatingTexts);
    remap.Apply(screen);
    remap.Apply(turnOnBlurImage);
    for (HUDView*& hud : hudViews)
        remap.Apply(hud);
}

// This and the other stage, wave, counter and button reports pass straight to the screen view,
// which Build must have made first.
void BattleFieldDisplay::StageBegun(const StageData& stage) {
    screen->ShowStage(stage);
}

void BattleFieldDisplay::StageCleared() {
    screen->HideBackground();
}

void BattleFieldDisplay::WaveBegun(int wave, int waves) {
    screen->ShowWave(wave, waves);
}

void BattleFieldDisplay::TurnCountChanged(int used, int maximum) {
    screen->ShowTurnCount(used, maximum);
}

void BattleFieldDisplay::ItemCountChanged(int used, int maximum) {
    screen->ShowItemCount(used, maximum);
}

void BattleFieldDisplay::AutoBattleOffered(bool offered) {
    screen->ShowAutoButton(offered);
}

void BattleFieldDisplay::AutoBattleChanged(bool on) {
    screen->ShowAutoBattle(on);
}

void BattleFieldDisplay::SpeedChanged(bool on) {
    screen->ShowSpeed(on);
}

void BattleFieldDisplay::BehaviourUsed(const BaseBehaviour& behaviour) {
    screen->ShowUseSkillInfo(behaviour);
}

void BattleFieldDisplay::BehaviourBannerHidden() {
    screen->HideUseSkillInfo();
}

// Gives a random offset in a square, not a circle: with a reach of 0.05, x and y each lie between
// -0.05 and 0.05. Texts shown together on one combatant thus seldom coincide.
Vector3 BattleFieldDisplay::Jitter(float reach) {
    // Scatter draws from the battle's presentation stream, never the rules' one.
    RandomSource& scatter = battle->random.presentation();
    const float x = scatter.Range(-reach, reach);
    const float y = scatter.Range(-reach, reach);
    return {x, y, 0};
}

void BattleFieldDisplay::ShowEffectText(BaseCharacter& c, const std::string& text, Color color,
                                        bool isCenter) {
    // Only Recovered asks for the centred place, 0.1 above the centre. The other texts go 0.15
    // left and 0.3 up in all (0.1 + 0.2). With the jitter, their x then lies between -0.20 and
    // -0.10 and their y between 0.25 and 0.35.
    Vector3 position =
        c.GetEffectPosition(EffectInstancePositionType::Center) + Vector3{0, 0.1f, 0} + Jitter(0.05f);
    if (!isCenter) position = position + Vector3{-0.15f, 0.2f, 0};
    floatingTexts->Show(c, position, 0.8f, text, color);
}

void BattleFieldDisplay::ShowRefusal(BaseCharacter& c, Refusal why) {
    const RefusalLook look = LookOf(why);
    ShowEffectText(c, look.text, Palette(look.color), false);
    PlaySound(look.sound, look.volume);
    if (look.reaction == Reaction::BackMove) reactions::PlayBackMoveAni(c);
    if (look.reaction == Reaction::PositionShake) reactions::PlayPositionShakeAni(c);
}

void BattleFieldDisplay::EnableTurnOnBlurImage(bool enable) {
    // Null when the battle had no back root for the displays, and then there is nothing to fade.
    if (!turnOnBlurImage) return;
    Engine::Current().tweens().FadeColor(turnOnBlurImage->gameObject(),
                                         enable ? turnOnBlurEnableColor : turnOnBlurDisableColor, 0.2f);
}

void BattleFieldDisplay::PlayFirstShowAni(BaseCharacter& c) {
    reactions::PlayFirstShowAni(c);
}

void BattleFieldDisplay::PlayForwardMoveAni(BaseCharacter& c) {
    reactions::PlayForwardMoveAni(c);
}

void BattleFieldDisplay::PassivesBegun(const std::vector<BaseCharacter*>& side) {
    for (BaseCharacter* c : side)
        reactions::PlayScaleShakeAni(*c);
    // The sound follows the loop so that it plays once for the side, not once for each combatant;
    // an empty side still plays it.
    battle_links::PlayBuffSound(0.4f);
}

void BattleFieldDisplay::LevelledUp(BaseCharacter& c) {
    ShowKeptVisual("N_LevelUp", c.GetEffectPosition(EffectInstancePositionType::Bottom));
    battle_links::PlayLevelUpSound(0.8f);
}

void BattleFieldDisplay::SoundPlayed(const std::string& clip, float volume) {
    battle_feedback::PlayClip(clip, volume);
}

void BattleFieldDisplay::HitRefused(BaseCharacter& c, Refusal why) {
    ShowRefusal(c, why);
}

void BattleFieldDisplay::HitDodged(BaseCharacter& c) {
    ShowEffectText(c, "Dodge", Palette(&ColorSystem::damageDodgeColor), false);
    PlaySound(&SoundSystem::PlayDodgeSound, 0.8f);
    reactions::PlayBackMoveAni(c);
}

void BattleFieldDisplay::CriticalDamageReduced(BaseCharacter& c) {
    ShowEffectText(c, "Critical Damage Reduction", Palette(&ColorSystem::damageCriColor), false);
}

// Text alone, as for HitBlocked: HitDealt plays the sound of missed and blocked hits along with
// the amount.
void BattleFieldDisplay::HitMissed(BaseCharacter& c) {
    ShowEffectText(c, "Miss", Palette(&ColorSystem::damageBlockColor), false);
}

void BattleFieldDisplay::HitBlocked(BaseCharacter& c) {
    ShowEffectText(c, "Block", Palette(&ColorSystem::damageMissColor), false);
}

// The tests run in order of precedence: blocked, then missed, then critical, then plain. A hit of
// 12.6 that is both blocked and critical reads "13" at 0.9 with the block sound, and the critical
// look is not used.
void BattleFieldDisplay::HitDealt(BaseCharacter& c, float amount, bool blocked, const DamageData& hit) {
    // Starts between 0 and 0.2 above the centre, while labels such as "Block" start at 0.25 or
    // higher, so amount and label begin apart.
    const Vector3 position =
        c.GetEffectPosition(EffectInstancePositionType::Center) + Vector3{0, 0.1f, 0} + Jitter(0.1f);
    const std::string text = AmountText(amount);
    // A blocked hit and a missed one take each other's colour on purpose: the
    // grey of "Block" belongs to the miss palette entry.
    if (blocked) {
        floatingTexts->Show(c, position, 0.9f, text, Palette(&ColorSystem::damageMissColor));
        PlaySound(&SoundSystem::PlayBlockSound, 1.0f);
    } else if (hit.isMiss) {
        floatingTexts->Show(c, position, 0.9f, text, Palette(&ColorSystem::damageBlockColor));
        PlaySound(&SoundSystem::PlayMissSound, 0.8f);
    } else if (hit.isCritical) {
        floatingTexts->Show(c, position, 1.1f, text, Palette(&ColorSystem::damageCriColor));
        PlaySound(&SoundSystem::PlayDamagedCriSound, 0.7f);
    } else {
        floatingTexts->Show(c, position, 1.0f, text, Palette(&ColorSystem::damageNormalColor));
        PlaySound(&SoundSystem::PlayDamagedSound, 0.5f);
    }
}

void BattleFieldDisplay::HitFinished(BaseCharacter& c) {
    reactions::PlayPositionShakeAni(c);
}

void BattleFieldDisplay::ImmortalityHeld(BaseCharacter& c) {
    ShowEffectText(c, "Immortality", Palette(&ColorSystem::effectBuffColor), false);
}

void BattleFieldDisplay::ShieldGainRefused(BaseCharacter& c) {
    ShowEffectText(c, "Unrecoverable Shield", Palette(&ColorSystem::effectDebuffColor), false);
}

// The text always shows; withSound governs the motion as well as the sound. Nothing here adds a
// minus sign, so the sign of the amount passed in is what the player reads: -12 on hp shows as
// -12, and 12 as 12.
void BattleFieldDisplay::EffectDamageDealt(BaseCharacter& c, StatType stat, float amount, bool withSound) {
    std::string text;
    switch (stat) {
        case StatType::hp:
            text = "HP  " + AmountText(amount);
            break;
        case StatType::shield:
            text = "Shield Break";
            break;
        case StatType::mp:
            text = "MP  " + AmountText(amount);
            break;
        case StatType::bp:
            text = "BP Down";
            break;
        default:
            text = " " + AmountText(amount);
            break;
    }
    ShowEffectText(c, text, Palette(&ColorSystem::damageEffectColor), false);
    if (!withSound) return;
    PlaySound(&SoundSystem::PlayDamagedEffectSound, 0.6f);
    reactions::PlayPositionShakeAni(c);
}

void BattleFieldDisplay::RecoveryRefused(BaseCharacter& c, Unrecoverable which, bool withSound) {
    ShowEffectText(c, UnrecoverableText(which), Palette(&ColorSystem::effectDebuffColor), false);
    if (!withSound) return;
    PlaySound(&SoundSystem::PlayDebuffSound, 0.5f);
    reactions::PlayPositionShakeAni(c);
}

// The wording supplies the plus sign, so amounts are expected to be positive: 12 reads "HP + 12",
// while -12 would read "HP + -12". Stats other than bp and mp take the HP wording.
void BattleFieldDisplay::Recovered(BaseCharacter& c, StatType stat, float amount, bool withSound) {
    switch (stat) {
        case StatType::bp:
            ShowEffectText(c, "BP Up", Palette(&ColorSystem::effectRecoveryBpColor), true);
            break;
        case StatType::mp:
            ShowEffectText(c, "MP + " + AmountText(amount), Palette(&ColorSystem::effectRecoveryMpColor),
                           true);
            break;
        default:
            ShowEffectText(c, "HP + " + AmountText(amount), Palette(&ColorSystem::effectRecoveryColor), true);
            break;
    }
    if (!withSound) return;
    PlaySound(&SoundSystem::PlayRecoverySound, 0.4f);
    reactions::PlayScaleShakeAni(c);
}

void BattleFieldDisplay::EffectResisted(BaseCharacter& c, const BaseEffectData&, Refusal why) {
    ShowRefusal(c, why);
}

// An effectType other than Debuff is shown as a buff. The three ignore flags are independent, and
// none of them holds back the icon, which needs only an icon object.
void BattleFieldDisplay::EffectLanded(BaseCharacter& c, BaseEffectData& e) {
    const bool debuff = e.effectType == EffectType::Debuff;
    if (GameObject* iconObj = e.targetEffectIconObj) {
        EffectIcon icon = EffectIcon::Of(iconObj);
        icon.picture->sprite = e.iconSprite;
        // Moves the icon to the end of its siblings, so the icons run in the order their effects
        // last landed.
        iconObj->SetAsLastSibling();
        // Debuff is tested first, so a debuff from a passive behaviour has the debuff outline and
        // only buffs can have the passive one.
        icon.outline->color = debuff              ? Palette(&ColorSystem::effectDebuffOutLineColor)
                              : OwnerIsPassive(e) ? Palette(&ColorSystem::effectPassiveOutLineColor)
                                                  : Palette(&ColorSystem::effectBuffOutLineColor);
    }
    if (!e.ignoreEffectSound)
        PlaySound(debuff ? &SoundSystem::PlayDebuffSound : &SoundSystem::PlayBuffSound, debuff ? 0.5f : 0.4f);
    if (!e.ignoreEffectAni) {
        if (debuff) {
            reactions::PlayPositionShakeAni(c);
        } else {
            reactions::PlayScaleShakeAni(c);
        }
    }
    if (!e.ignoreDisplayText) {
        ShowEffectText(c, e.GetEffectText(),
                       Palette(debuff ? &ColorSystem::effectDebuffColor : &ColorSystem::effectBuffColor),
                       false);
    }
}

// Only starts the fade; the sprite and the heads-up display are switched off later, by
// BodyRemoved.
void BattleFieldDisplay::Died(BaseCharacter& c) {
    reactions::PlayFadeOutAni(c);
    PlaySound(&SoundSystem::PlayDieSound, 0.8f);
}

// Hides the body rather than destroying it, so that Resurrected can switch the same sprite and
// display back on. Either may be missing and is then passed over.
void BattleFieldDisplay::BodyRemoved(BaseCharacter& c) {
    if (c.spriteRenderer) c.spriteRenderer->enabled = false;
    if (HUDView* hud = HUDViewOf(c)) hud->gameObject()->SetActive(false);
}

void BattleFieldDisplay::Resurrected(BaseCharacter& c) {
    // Enabled before the fade starts, since a disabled renderer would draw none of it.
    if (c.spriteRenderer) c.spriteRenderer->enabled = true;
    reactions::PlayFadeInAni(c);
    if (HUDView* hud = HUDViewOf(c)) hud->gameObject()->SetActive(true);
}

}  // namespace ravenmark
