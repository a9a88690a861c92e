// How a combatant shows what happened to it: floating texts with their
// colours and sounds, and the short reaction animations.
#include <algorithm>
#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/BattleFeedback.h"
#include "battle/BattleModeView.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

using battle_feedback::Palette;
using battle_feedback::PlaySound;

// After this time the pool deactivates the text, which makes the object available for reuse.
constexpr float kFloatingTextSeconds = 1.0f;
constexpr float kFloatingTextLine = 0.34f;  // world units: a 30-pixel line at 100 pixels a unit, spaced

// Floating texts scatter by the battle's presentation stream.
Vector3 Jitter(const BaseCharacter& c, float reach) {
    // Drawing from this stream leaves the rules stream alone, so showing more or fewer texts does
    // not change the battle's rolls.
    RandomSource& scatter = BattleRandomOf(&c).presentation();
    const float x = scatter.Range(-reach, reach);
    const float y = scatter.Range(-reach, reach);
    return {x, y, 0};
}

// Fetched anew on each call, so the completion callbacks below need not hold a reference to the
// manager.
TweenManager& Tweens() {
    return Engine::Current().tweens();
}

}  // namespace

// Returns null when there is no battle, template, pool or pooled object. The callers here ignore
// the result, so a missing text never stops the action that wanted it.
GameObject* BaseCharacter::TakeFloatingText(Vector3 position, float scale, const std::string& showText,
                                            Color color) {
    GameObject* source = curBattleMode ? curBattleMode->floatingTextTemplate : nullptr;
    ObjectPool* pool = ObjectPool::Inst();
    if (!source || !pool) return nullptr;
    // Pooling renames the template "<pool> - 1"; the pool is the first word.
    const std::string poolName = source->name.substr(0, source->name.find(' '));
    // The pool is made from the template on first use. A template name without a space serves
    // whole as the pool name.
    if (!pool->ContainsKey(poolName)) pool->CreatePool(poolName, source);
    GameObject* object = pool->GetObjIfEmptyToCreate(poolName);
    if (!object) return nullptr;
    object->SetAsLastSibling();  // the newest text draws over the others
    // "HP+50" and "MP+50" of one recovery would cover each other: a text begun
    // on the same frame as another sits at least a line above it, whatever the scatter.
    const uint64_t frame = Engine::Current().time().frameCount;
    // If the first text sits at 2.0, a second of scale 1 in the same frame that scattered to 2.05
    // is raised to 2.34, and a third to at least 2.68. The frame and height are kept per
    // combatant, so texts of different combatants do not push each other.
    if (frame == floatingTextFrame_)
        position.y = std::max(position.y, floatingTextTop_ + kFloatingTextLine * scale);
    // The height is stored after the adjustment, so further texts of this frame stack on the
    // raised position.
    floatingTextFrame_ = frame;
    floatingTextTop_ = position.y;
    object->transform().SetPosition(position);
    object->transform().localScale = Vector3::One() * scale;
    // A pooled object still carries its previous text and colour, so both are set on each use.
    if (Text* text = object->GetComponentInChildren<Text>(true)) {
        text->text = showText;
        text->color = color;
    }
    pool->InvokeAutoInactive(object, kFloatingTextSeconds);
    return object;
}

void BaseCharacter::ShowEffectText(const std::string& showText, Color color, bool isCenter) {
    Vector3 position =
        GetEffectPosition(EffectInstancePositionType::Center) + Vector3{0, 0.1f, 0} + Jitter(*this, 0.05f);
    // Off-centre texts move left and up, which leaves the middle to the damage numbers of
    // ShowStatModifyText.
    if (!isCenter) position = position + Vector3{-0.15f, 0.2f, 0};
    TakeFloatingText(position, 0.8f, showText, color);
}

void BaseCharacter::ShowStatModifyText(const std::string& showText, bool isBlock,
                                       const DamageData& modifyStatData) {
    const Vector3 position =
        GetEffectPosition(EffectInstancePositionType::Center) + Vector3{0, 0.1f, 0} + Jitter(*this, 0.1f);
    // The order is a priority: a blocked hit shows as a block even if it is also critical, and a
    // miss outranks a critical. The size follows it too, from 0.9 for block and miss to 1.1 for a
    // critical.
    if (isBlock) {
        TakeFloatingText(position, 0.9f, showText, Palette(&ColorSystem::damageMissColor));
        PlaySound(&SoundSystem::PlayBlockSound, 1.0f);
    } else if (modifyStatData.isMiss) {
        TakeFloatingText(position, 0.9f, showText, Palette(&ColorSystem::damageBlockColor));
        PlaySound(&SoundSystem::PlayMissSound, 0.8f);
    } else if (modifyStatData.isCritical) {
        TakeFloatingText(position, 1.1f, showText, Palette(&ColorSystem::damageCriColor));
        PlaySound(&SoundSystem::PlayDamagedCriSound, 0.7f);
    } else {
        TakeFloatingText(position, 1.0f, showText, Palette(&ColorSystem::damageNormalColor));
        PlaySound(&SoundSystem::PlayDamagedSound, 0.5f);
    }
}

void BaseCharacter::PlayFirstShowAni() {
    // Allies come in from the left, mirrored enemies from the right.
    const float side = baseScale.x < 0.0f ? -1.0f : 1.0f;
    // With a positive x scale the start is 2 units to the left of the base position; with a
    // negative one the subtraction turns into 2 units to the right.
    transform().SetPosition(basePosition - Vector3{2.0f * side, 0, 0});
    Tweens().Move(gameObject(), basePosition, 0.5f);
    if (spriteRenderer) Tweens().FadeColor(spriteRenderer->gameObject(), Color::White(), 0.3f);
    // Only enemies sound their entrance, through the call that avoids duplicates, since several
    // may appear together.
    if (!isAlly) {
        if (SoundSystem* sounds = SoundSystem::Inst())
            sounds->PlayNotDuplicateOneShot(sounds->characteShowSound, 1.0f);
    }
}

void BaseCharacter::PlayForwardMoveAni() {
    // Multiplying by the x scale gives the step its direction: scale 1 moves 0.035 to the right, a
    // mirrored -1 moves 0.035 to the left.
    MoveAndReturn(0.035f * transform().localScale.x, 0.08f, 0.02f);
}

void BaseCharacter::PlayBackMoveAni() {
    MoveAndReturn(-0.035f * transform().localScale.x, 0.06f, 0.02f);
}

void BaseCharacter::PlayPositionShakeAni() {
    ShakeAndReturn(false, 0.05f, 100);
}

void BaseCharacter::PlayScaleShakeAni() {
    ShakeAndReturn(true, 0.1f, 1);
}

// Both legs are measured from basePosition, not from where the sprite is now, so overlapping
// reactions cannot add up and leave the combatant displaced.
void BaseCharacter::MoveAndReturn(float dx, float outTime, float backTime) {
    GameObject* self = gameObject();
    const Vector3 rest = basePosition;
    TweenHandle out = Tweens().Move(self, rest + Vector3{dx, 0, 0}, outTime);
    // The captures are copies because the callback runs after this method has returned.
    Tweens().OnComplete(out, [self, rest, backTime] { Tweens().Move(self, rest, backTime); });
}

// A shake may be interrupted or end slightly off, so a 0.1-second tween then settles the object on
// its base value. That value is read at the start; a base changed during the shake is not picked
// up by the return.
void BaseCharacter::ShakeAndReturn(bool scale, float strength, int vibrato) {
    GameObject* self = gameObject();
    if (scale) {
        const Vector3 rest = baseScale;
        TweenHandle shake = Tweens().ShakeScale(self, 0.3f, strength, vibrato, 90.0f, true);
        Tweens().OnComplete(shake, [self, rest] { Tweens().Scale(self, rest, 0.1f); });
    } else {
        const Vector3 rest = basePosition;
        TweenHandle shake = Tweens().ShakePosition(self, 0.3f, strength, vibrato, 90.0f, true);
        Tweens().OnComplete(shake, [self, rest] { Tweens().Move(self, rest, 0.1f); });
    }
}

}  // namespace ravenmark
