// The shipped items do what their descriptions say: a potion's "30%" is 30 % of the target's
// maximum whatever the drinker's and the target's elements, and so is a speed potion's "20%".
#include <gtest/gtest.h>

#include "battle/behaviours/StatEffectBehaviourSequenceData.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;

TEST(ShippedItems, AnItemsAmountsReadAsItsDescriptionWhateverTheElements) {
    BattleTestField f;
    BaseCharacter* drinker = f.Add(true, 0);
    BaseCharacter* target = f.Add(true, 1);
    // Strong affinity on both sides: an element-scaled amount would come out larger.
    drinker->SetBasePointOf(StatType::fire, 60.0f);
    target->SetBasePointOf(StatType::fire, 40.0f);
    target->SetBasePointOf(StatType::water, -20.0f);

    ItemDatabaseResoucesLoad table;
    table.Load();
    int checked = 0;
    for (int idx = 1; idx <= 10; ++idx) {
        const ItemData* item = table.FindItemData(idx);
        ASSERT_NE(item, nullptr) << idx;
        BaseBehaviour& behaviour = *item->itemData;
        SCOPED_TRACE(behaviour.displayName);
        behaviour.SetOwner(drinker);
        for (const auto& step : behaviour.behaviourSequenceDatas) {
            auto* statStep = dynamic_cast<StatEffectBehaviourSequenceData*>(step.get());
            if (!statStep || !statStep->statEffectData) continue;
            BaseEffectData& effect = *statStep->statEffectData;
            if (effect.effectDetailType != EffectDetailType::Recovery &&
                effect.effectDetailType != EffectDetailType::StatModify)
                continue;
            effect.ownerBehaviour = &behaviour;
            effect.targetCharacter = target;
            effect.isDirty = true;
            EXPECT_FLOAT_EQ(effect.GetCalculateEffectAmount(), effect.effectAmount);
            // A percentage in the description is the effect's own amount.
            const std::string percent = std::to_string(static_cast<int>(effect.effectAmount)) + "%";
            if (behaviour.description.find('%') != std::string::npos) {
                EXPECT_NE(behaviour.description.find(percent), std::string::npos) << behaviour.description;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6) << "three potions, the speed potion and the elixir's two amounts";
}

}  // namespace
}  // namespace ravenmark
