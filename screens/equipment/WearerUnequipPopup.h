#pragma once
// What both unequip pop-ups share (the equipment tab's and the character screen's): the card of
// the character who wears the piece and the button that takes it off. Each says what follows.
#include <string>

#include "player/EquipmentWearing.h"
#include "player/ItemCombineData.h"
#include "screens/common/RefusalPopup.h"
#include "screens/equipment/WearerCard.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {

template <typename T>
class WearerUnequipPopup : public BaseViewEscapeStatic<T> {
  public:
    IconCell* wearerCard = nullptr;
    std::string equipmentUid;

    void Open(const EquipmentCombineData& entry) {
        equipmentUid = entry.userData ? entry.userData->uid : std::string();
        BaseViewEscapeStatic<T>::Open();
        RefreshView();
    }
    void RefreshView() {
        const auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid);
        const auto* wearer = piece ? FindEquipmentWearer(*piece) : nullptr;
        if (wearer) DrawWearerCard(*wearerCard, *wearer);
    }
    void ButtonUnequip() {
        const ActionResult result = UnequipEquipmentFromWearer(equipmentUid);
        if (ShowRefusal(result)) return;
        if (result.done()) OnUnequipped(equipmentUid);
        this->Close();
    }

    void RemapReferences(const ObjectRemap& remap) override {
        BaseViewEscapeStatic<T>::RemapReferences(remap);
        remap.Apply(wearerCard);
    }

  protected:
    WearerUnequipPopup() = default;
    WearerUnequipPopup(const WearerUnequipPopup&) = default;
    // The piece is free now and both databases are saved: the screens that show it follow.
    virtual void OnUnequipped(const std::string& uid) = 0;

  private:
    void BuildView(ViewBuilder& self) override {
        ViewBuilder panel = BuildPopupPanel(self, 760, 520);
        panel.Child("Title")
            .Size(700, 60)
            .At(0, 200)
            .AddText("ui_equipment_wearer", widget_style::kTitleFontSize)
            ->color = widget_style::kTitleColor;
        wearerCard = IconCell::Build(panel, "WearerCard", 200);
        ViewBuilder(wearerCard->gameObject()).At(0, 40);
        wearerCard->button->interactable = false;
        AddPrimaryButton(
            panel.Child("ButtonUnequip").Size(260, 90).At(-150, -180), [this] { ButtonUnequip(); },
            "ui_equipment_unequip");
        AddSecondaryButton(
            panel.Child("ButtonClose").Size(260, 90).At(150, -180), [this] { this->Close(); }, "ui_close");
    }
};

}  // namespace ravenmark
