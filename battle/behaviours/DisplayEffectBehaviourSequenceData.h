#pragma once
#include <memory>
#include <string>

#include "battle/behaviours/BaseBehaviourSequenceData.h"
#include "battle/effects/EffectEnums.h"
#include "platform/Math.h"

namespace ravenmark {

class GameObject;

// The step that shows a skill: an explosion at the targets, a bullet or an
// arcing projectile flying to each target and bursting there, a chain that
// jumps from target to target, or a beam. It never touches the battle's
// numbers; the damage and effect steps of the same behaviour do, timed by
// their own delays, and the per-target spacing here matches theirs so that a
// visual and its hit land together.
class DisplayEffectBehaviourSequenceData final : public SequenceKind<DisplayEffectBehaviourSequenceData> {
  public:
    enum class DisplayEffectType : int32_t { Explosion = 0, Bullet = 1, Parabolic = 2, Chain = 3, Beam = 4 };
    enum class EffectActivePositionType : int32_t { Self = 0, Target = 1, TargetsCenter = 2, Center = 3 };
    enum class ParabolicMoveType : int32_t { Up = 0, Down = 1, Random = 2, UpDownRepeat = 3 };
    enum class ChainType : int32_t { MoveInOrder = 0, UnfoldAtOnce = 1 };
    enum class EffectPositionCenterType : int32_t {
        AutoAlly = 0,
        AutoEnemy = 1,
        LeftCenter = 2,
        RightCenter = 3,
        Center = 4,
        None = 5
    };
    enum class CenterRandomPositionScaleType : int32_t { None = 0, Big = 1, Middle = 2, Small = 3 };
    enum class EffectAutoChangeForwardType : int32_t { Scale = 0, RotateY = 1 };

    // Visual templates are named; the effect library (EffectResources) turns a
    // name into its template. Sounds are clip names; empty is none.
    DisplayEffectType displayEffectType = DisplayEffectType::Explosion;
    float bulletDuration = 0.4f;
    std::string effectObj;
    std::string effectSound;
    float soundVolume = 0.6f;
    EffectActivePositionType effectActivePosition = EffectActivePositionType::Target;
    EffectInstancePositionType effectActivePositionDetailType = EffectInstancePositionType::Center;
    EffectPositionCenterType effectActivePositionCenterType = EffectPositionCenterType::AutoEnemy;
    CenterRandomPositionScaleType activeCenterRandomPositionScaleType = CenterRandomPositionScaleType::None;
    std::string explosionObj;
    std::string explosionSound;
    float explosionSoundVolume = 0.6f;
    EffectActivePositionType effectEndPosition = EffectActivePositionType::Target;
    EffectInstancePositionType effectEndPositionDetailType = EffectInstancePositionType::Center;
    EffectPositionCenterType effectEndPositionCenterType = EffectPositionCenterType::AutoEnemy;
    CenterRandomPositionScaleType endCenterRandomPositionScaleType = CenterRandomPositionScaleType::None;
    float parabolicHeight = 1.0f;
    ParabolicMoveType parabolicMoveType = ParabolicMoveType::Up;
    bool randomParabolicHeight = false;
    // The sign of the last UpDownRepeat arc; it alternates across uses.
    int32_t upDownRepeatStartAmount = -1;
    float chainBulletMovementDuration = 0.3f;
    float chainMovementDuration = 0.1f;
    ChainType chainType = ChainType::MoveInOrder;
    float beamDelay = 0.3f;
    std::string beamStartObj;
    std::string beamStartSound;
    float beamStartSoundVolume = 0.6f;
    std::string beamEndObj;
    float autoInactiveTime = 0.6f;
    bool playAttackAni = true;
    bool playBehaviourSound = true;
    bool autoChangeEffectForward = false;
    EffectAutoChangeForwardType autoChangeEffectForwardType = EffectAutoChangeForwardType::Scale;
    bool isBackLayer = false;

    // Starts the display as routines on the behaviour's owner and returns at once.
    void PlaySequence() override;

    // A shown visual of the step's main template (or of `originalObj`) from
    // the battle's display, on the step's drawing layer and turned to the
    // owner's facing when asked; none without a display.
    GameObject* GetInstanceObj() { return GetInstanceObj(effectObj); }
    GameObject* GetInstanceObj(const std::string& originalObj);
    // Whether the step's visuals go on the front layers ("Effect2"): in manual
    // play, where the acting combatants are drawn in front of the dimming.
    bool OnFrontLayer() const;
    // The owner's facing: 1, or -1 for a mirrored (enemy) combatant.
    float OwnerFacing() const;
    Vector3 GetTargetPosition(EffectActivePositionType effectActivePosition,
                              EffectInstancePositionType effectActivePositionDetailType,
                              EffectPositionCenterType effectPositionCenterType,
                              CenterRandomPositionScaleType centerRandomScaleType) const;
    // Degrees about the depth axis that point a visual along `forward`.
    static float LookAt2D(Vector3 forward);

    void ReadFields(FieldReader& reader) override;
    const char* KindName() const override { return "DisplayEffectBehaviourSequenceData"; }

    // The fixed name of the pool of empty visuals (a step without a template).
    static constexpr const char* kEmptyEffectPoolName = "EmptyDisplayEffect";

  private:
    Routine PlayExplosion(std::shared_ptr<BaseBehaviour> behaviour);
    Routine PlayEndPositionExplosion(std::shared_ptr<BaseBehaviour> behaviour, Vector3 pos);
    Routine PlayBulletMovement(std::shared_ptr<BaseBehaviour> behaviour);
    Routine PlayParabolicEffect(std::shared_ptr<BaseBehaviour> behaviour);
    Routine PlayParabolicMovement(std::shared_ptr<BaseBehaviour> behaviour, Vector3 startPos,
                                  Vector3 targetPos, GameObject* effect);
    Routine PlayChainMovement(std::shared_ptr<BaseBehaviour> behaviour);
    Routine PlayBeamStartEffect(std::shared_ptr<BaseBehaviour> behaviour);
    Routine PlayBeamEffect(std::shared_ptr<BaseBehaviour> behaviour, GameObject* startObj,
                           Vector3 endPosition);

    // The per-target wait after one hit list entry (the damage step's spacing).
    bool HasTargetSpacing(const BaseBehaviour& behaviour) const;
    float ArcHeight();
    Vector3 StartPosition() const;
    Vector3 EndPosition() const;
    void StartOnOwner(Routine routine);
    void PlaySound(const std::string& clip, float volume) const;
    void HideAfter(GameObject* visual, float seconds) const;
    void MoveTo(GameObject* visual, Vector3 goal, float duration) const;
};

RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::DisplayEffectType, Explosion, Bullet, Parabolic,
                     Chain, Beam);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::EffectActivePositionType, Self, Target,
                     TargetsCenter, Center);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::ParabolicMoveType, Up, Down, Random, UpDownRepeat);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::ChainType, MoveInOrder, UnfoldAtOnce);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::EffectPositionCenterType, AutoAlly, AutoEnemy,
                     LeftCenter, RightCenter, Center, None);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::CenterRandomPositionScaleType, None, Big, Middle,
                     Small);
RAVENMARK_ENUM_NAMES(DisplayEffectBehaviourSequenceData::EffectAutoChangeForwardType, Scale, RotateY);

}  // namespace ravenmark
