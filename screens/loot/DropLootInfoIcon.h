#pragma once
#include <memory>

#include "ui/widgets/IconCell.h"

namespace ravenmark {

class DropLootData;

// The icon of one reward record of any kind, drawn on an icon cell: the picture and frame of its
// kind, its grade line, its count, and a check mark when the reward was already earned. A tap
// names it in the loot name pop-up, and the name goes when the icon does (its tab or screen closed).
class DropLootInfoIcon final : public ComponentOf<DropLootInfoIcon> {
  public:
    std::shared_ptr<const DropLootData> dropLootData;
    bool isRewardedLoot = false;
    IconCell* cell = nullptr;

    // An icon cell of `size` under `parent` that carries a loot icon.
    static DropLootInfoIcon* Build(const ViewBuilder& parent, const std::string& name, float size);
    // Makes an existing cell a loot icon (its presses open the name pop-up).
    static DropLootInfoIcon* AttachTo(IconCell& cell);

    // A null record hides the icon.
    void InitLootInfo(std::shared_ptr<const DropLootData> record, bool rewarded);
    void ButtonOpenInfoPopup();

    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(cell); }

  private:
    void OnDisable() override;
};

}  // namespace ravenmark
