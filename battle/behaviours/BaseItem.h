#pragma once
#include "battle/behaviours/BaseBehaviour.h"
#include "player/ItemCombineData.h"

namespace ravenmark {

// A usable item from the player's inventory; its owner is whoever uses it.
class BaseItem : public BaseBehaviour {
  public:
    ItemCombineData itemCombineData;

    std::string GetBehaviourCostText() const override;
    ResultData CanUseBehaviour() const override;
    void UseCost() override;

    // Told after an item was used: whether its record is still held, so the
    // panel can refresh its entry or rebuild its list.
    static inline std::function<void(BaseItem&, bool stillHeld)> onItemUsed;

    std::shared_ptr<BaseBehaviour> DeepCopy() const override { return std::make_shared<BaseItem>(*this); }
    const char* KindName() const override { return "BaseItem"; }
};

}  // namespace ravenmark
