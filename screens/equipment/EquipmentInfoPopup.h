#pragma once
// What the character screen's two equipment pop-ups share (the inspection pop-up of a listed
// piece and the detail pop-up of a worn one): the piece's details on a panel and its lock.
#include <string>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "player/EquipmentLock.h"
#include "player/ItemCombineData.h"
#include "screens/equipment/EquipmentDetails.h"
#include "ui/BaseViewEscapeStatic.h"
#include "ui/widgets/Backdrop.h"

namespace ravenmark {

template <typename T>
class EquipmentInfoPopup : public BaseViewEscapeStatic<T> {
  public:
    std::string equipmentUid;
    EquipmentDetails details;

    // The piece shown, or an entry without a record when it is gone.
    EquipmentCombineData Shown() const {
        auto* piece = UserInventoryDatabase::Inst().FindEquipmentData(equipmentUid);
        const EquipmentData* data =
            piece ? ItemDatabaseResoucesLoad::Inst().FindEquipmentData(piece->idx) : nullptr;
        return data ? EquipmentCombineData{piece, data} : EquipmentCombineData{};
    }
    void Open(const std::string& uid) {
        equipmentUid = uid;
        BaseViewEscapeStatic<T>::Open();
        RefreshView();
    }
    virtual void RefreshView() {
        const EquipmentCombineData entry = Shown();
        details.Refresh(entry.userData ? &entry : nullptr);
    }
    void ButtonLock() {
        if (!ToggleEquipmentLock(equipmentUid).done()) return;
        OnLockChanged();
    }

    void RemapReferences(const ObjectRemap& remap) override {
        BaseViewEscapeStatic<T>::RemapReferences(remap);
        details.RemapReferences(remap);
    }

  protected:
    EquipmentInfoPopup() = default;
    EquipmentInfoPopup(const EquipmentInfoPopup&) = default;
    // The lock flipped and the inventory saved: what shows the piece follows.
    virtual void OnLockChanged() = 0;
    // The subclass's buttons, under the details.
    virtual void BuildButtons(ViewBuilder& panel) = 0;

  private:
    void BuildView(ViewBuilder& self) override {
        ViewBuilder panel = BuildPopupPanel(self, 780, 600);
        details = EquipmentDetails::Build(panel, 0, 90, [this] { ButtonLock(); });
        BuildButtons(panel);
    }
};

}  // namespace ravenmark
