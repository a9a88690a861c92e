// Weak first definitions of the combatant's damage, recovery and status-effect
// operations, so the battle links while their full versions are written. A
// strong definition elsewhere replaces each one; this file goes when all have.
#include "battle/BaseCharacter.h"

// The linker prefers a strong definition over a weak one without a duplicate symbol error. Only an
// exact signature match replaces a stub; another overload is a separate symbol and leaves the stub
// in use.
#define RAVENMARK_PENDING __attribute__((weak))

namespace ravenmark {

RAVENMARK_PENDING void BaseCharacter::OnEffectDamage(const EffectAmountData&, bool) {}
RAVENMARK_PENDING void BaseCharacter::OnEffectDamage(float, StatType, StatModifyType, bool) {}
RAVENMARK_PENDING void BaseCharacter::OnRecovery(const EffectAmountData&, bool) {}
RAVENMARK_PENDING void BaseCharacter::OnRecovery(float, StatType, StatModifyType, bool, bool) {}
RAVENMARK_PENDING void BaseCharacter::OnDamaged(const DamageData&) {}
// Negative amounts lower the value, which stops at zero: 30 hp with an amount of -50 gives 0, not
// -20.
RAVENMARK_PENDING void BaseCharacter::AddHP(float amount, bool) {
    SetBasePointOf(StatType::hp, std::max(0.0f, BasePointOf(StatType::hp) + amount));
}
// Same floor as AddHP: 15 mp with an amount of -20 leaves 0.
RAVENMARK_PENDING void BaseCharacter::AddMP(float amount) {
    SetBasePointOf(StatType::mp, std::max(0.0f, BasePointOf(StatType::mp) + amount));
}
RAVENMARK_PENDING void BaseCharacter::RemoveShield(float) {}
RAVENMARK_PENDING void BaseCharacter::CheckIsDied() {}
RAVENMARK_PENDING void BaseCharacter::OnResurrection(float, float, float) {}
RAVENMARK_PENDING void BaseCharacter::ShowEffectText(const std::string&, Color, bool) {}
RAVENMARK_PENDING void BaseCharacter::ShowStatModifyText(const std::string&, bool, const DamageData&) {}
RAVENMARK_PENDING void BaseCharacter::PlayFirstShowAni() {}
RAVENMARK_PENDING void BaseCharacter::PlayForwardMoveAni() {}
RAVENMARK_PENDING void BaseCharacter::PlayBackMoveAni() {}
RAVENMARK_PENDING void BaseCharacter::PlayPositionShakeAni() {}
RAVENMARK_PENDING void BaseCharacter::PlayScaleShakeAni() {}
// The effect is taken by value, so this body lets go of its share on return and the effect lives
// on only if the caller holds another.
RAVENMARK_PENDING void BaseCharacter::OnAddStatEffect(std::shared_ptr<BaseEffectData>) {}
RAVENMARK_PENDING void BaseCharacter::OnRemoveStatEffect(BaseEffectData*) {}
RAVENMARK_PENDING void BaseCharacter::RefreshAllEffectIcons() {}
RAVENMARK_PENDING void BaseCharacter::OnExplodeMatching(std::function<bool(const BaseEffectData&)>) {}
// A strong definition must repeat this spelling exactly to take the stub's place.
RAVENMARK_PENDING void BaseEffectData::SetDsiplayEffectForwardLayer(bool) {}

}  // namespace ravenmark
