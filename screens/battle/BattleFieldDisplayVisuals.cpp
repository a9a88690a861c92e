// The visuals the field's display hands to skill steps and lasting effects:
// pooled copies of the effect library's templates, on their drawing layer and
// turned to their combatant's facing.
#include <cmath>

#include "battle/BaseCharacter.h"
#include "battle/behaviours/DisplayEffectBehaviourSequenceData.h"
#include "battle/effects/BaseEffectData.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"
#include "screens/battle/BattleFieldDisplay.h"
#include "screens/battle/EffectResources.h"
#include "screens/battle/motion/SortingGroup.h"
#include "screens/battle/motion/YRotation.h"

namespace ravenmark {
namespace {

using Step = DisplayEffectBehaviourSequenceData;

// A step's visual turned to its owner's facing: by mirroring its scale, or by
// a half turn about the vertical axis.
void TurnToFacing(GameObject* visual, const Step& step) {
    const float facing = step.OwnerFacing();
    if (step.autoChangeEffectForwardType == Step::EffectAutoChangeForwardType::Scale) {
        Vector3& scale = visual->transform().localScale;
        scale.x = facing * std::fabs(scale.x);
        return;
    }
    YRotation* rotation = visual->GetComponent<YRotation>();
    if (!rotation) rotation = visual->AddComponent<YRotation>();
    if (facing >= 0.0f && rotation->IsTurned()) {
        rotation->SetYAngle(0.0f);
    } else if (facing < 0.0f && !rotation->IsTurned()) {
        rotation->SetYAngle(180.0f);
    }
}

}  // namespace

GameObject* BattleFieldDisplay::StepVisual(const Step& step, const std::string& templateName) {
    ObjectPool* pool = ObjectPool::Inst();
    if (!pool) {
        Engine::Current().log().Write("display effect: no object pool");
        return nullptr;
    }
    Scene& scene = Engine::Current().scene();
    const std::string poolName = templateName.empty() ? Step::kEmptyEffectPoolName : templateName;
    GameObject* visual = pool->ContainsKey(poolName) ? pool->GetObjIfEmptyToCreate(poolName) : nullptr;
    if (!visual) {
        // The first use of this template (or its pool lost every member).
        if (templateName.empty()) {
            visual = scene.CreateObject(poolName);
        } else if (EffectResources* library = EffectResources::Inst()) {
            visual = scene.Instantiate(*library->FindDisplayEffect(templateName));
        } else {
            visual = scene.Instantiate(*EffectResources::MakeTemplate(templateName, templateName));
        }
        SortingGroup::EnsureOn(visual, "Effect");
        pool->CreatePool(poolName, visual);
        visual->SetActive(true);
    }
    // A reused visual may still carry the last use's motion.
    Engine::Current().tweens().KillAll(visual);

    // The "Effect2" layers lie above the front layer of manual play.
    const bool front = step.OnFrontLayer();
    const char* layer =
        step.isBackLayer ? (front ? "Effect2Back" : "EffectBack") : (front ? "Effect2" : "Effect");
    SortingGroup::SetLayerOf(visual, layer);
    if (step.autoChangeEffectForward) TurnToFacing(visual, step);
    return visual;
}

GameObject* BattleFieldDisplay::KeptVisual(BaseCharacter& holder, const BaseEffectData& effect) {
    EffectResources* library = EffectResources::Inst();
    if (!library) return nullptr;
    const float forward = holder.transform().localScale.x >= 0.0f ? 1.0f : -1.0f;
    return library->GetMaintainEffectObj(effect.effectMaintainObj, effect.effectObjOnBackLayer,
                                         effect.autoChangeEffectForward, forward);
}

void BattleFieldDisplay::ShowKeptVisual(const std::string& name, Vector3 position) {
    EffectResources* library = EffectResources::Inst();
    if (!library) return;
    if (GameObject* shown = library->GetMaintainEffectObj(name, false, false, 1.0f))
        shown->transform().SetPosition(position);
}

}  // namespace ravenmark
