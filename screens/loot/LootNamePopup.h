#pragma once
#include <string>

#include "platform/Routine.h"
#include "ui/BaseViewStatic.h"

namespace ravenmark {

class DropLootData;

// A short-lived label that names a tapped loot icon. A second tap on the same icon closes it;
// otherwise it closes by itself two seconds after it was last opened.
class LootNamePopup final : public ComponentOf<LootNamePopup, BaseViewStatic<LootNamePopup>> {
  public:
    static constexpr float kAutoCloseSeconds = 2.0f;

    const DropLootData* dropLootData = nullptr;  // what the label shows, compared by identity
    std::string displayName;                     // the same for the collection book's form
    Text* displayText = nullptr;

    // `position` is where the label's centre goes, in canvas pixels (y up).
    void Open(const std::string& text, Color color, Vector3 position, const DropLootData* record);
    void Open(const std::string& text, Color color, Vector3 position, const std::string& name);
    void Close() override;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    // Shows the label; false when it was showing the same thing (and is now closed).
    bool Show(const std::string& text, Color color, Vector3 position, bool sameAsShown);
    Routine PlayAutoClose();

    RoutineHandle autoClose_;
};

}  // namespace ravenmark
