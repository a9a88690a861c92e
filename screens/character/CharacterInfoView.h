#pragma once
// The character tab: the roster list with its element filters on the left; the
// selected character's figure, skills and equipment slots in the centre; on the
// right four tabs: information, upgrade, transcendence and the equipment list.
// It keeps the player's character entries that every screen lists (CharacterCombineList) in
// step with the roster: built after loading, joined by every granted character, left by every
// dismantled or consumed one.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/StatMap.h"
#include "foundation/ILateStart.h"
#include "player/CharacterCombineList.h"
#include "player/CharacterPlayerStats.h"
#include "ui/ToggleViewBase.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/IconGrid.h"

namespace ravenmark {

class CharacterContentItemChild;
class CenterCharacterUpgradeView;
class CenterCharacterTranscendenceView;

class CharacterInfoView final : public ComponentOf<CharacterInfoView, ToggleViewBase<CharacterInfoView>>,
                                public ILateStart {
  public:
    static constexpr int kFilterCount = 7;  // all, then one per element FIRE … NORMAL
    static constexpr int kSkillButtonCount = 4;
    static constexpr int kEquipmentSlotCount = 3;
    static constexpr int kRightTabCount = 4;

    std::vector<CharacterCombineData> characterSortCombineDatas;
    int curSelectSortNum = 1;
    std::optional<CharacterCombineData> curSelectCombineData;
    CharacterContentItemChild* curSelectContentItem = nullptr;
    int curSelectRightToggleNum = 1;
    int curSelectCenterEquipmentNum = 1;
    int prevSelectSkillInfoNum = 0;
    StatMap curStats;

    // Where the equipment slots lead once the equipment screen builds its pop-ups (1-based slot).
    std::function<void(int slotNum)> openEquipmentInfo;
    // The home screen's currency refresh, called after every spend.
    std::function<void()> refreshAllMoneys;

    IconGrid* characterList = nullptr;
    std::vector<LabeledButton> filterButtons;
    std::vector<LabeledButton> rightTabButtons;
    GameObject* centerInfo = nullptr;
    Image* curCenterIconObj = nullptr;
    Image* centerFrame = nullptr;
    Text* centerNameText = nullptr;
    std::array<IconCell*, kSkillButtonCount> skillButtons{};
    std::array<IconCell*, kEquipmentSlotCount> equipmentSlots{};
    GameObject* skillInfoObj = nullptr;
    Text* skillNameText = nullptr;
    Text* skillDescriptionText = nullptr;
    Text* skillCostText = nullptr;
    Text* skillTypeText = nullptr;
    Image* skillElementMark = nullptr;
    GameObject* rightInfo = nullptr;
    Text* gradeText = nullptr;
    Text* nameText = nullptr;
    Image* positionFrame = nullptr;
    Image* positionIcon = nullptr;
    Text* positionText = nullptr;
    LabeledButton lockButton;
    Image* lockIcon = nullptr;
    Text* levelText = nullptr;
    Text* expText = nullptr;
    Image* expBar = nullptr;
    Text* upgradeText = nullptr;
    Text* transcendenceText = nullptr;
    std::vector<Text*> statTexts;  // the six main stats
    GameObject* moreStatsObj = nullptr;
    std::vector<Text*> moreStatTexts;  // the extra stats
    GameObject* equipmentListObj = nullptr;
    IconGrid* equipmentList = nullptr;
    CenterCharacterUpgradeView* upgradePanel = nullptr;
    CenterCharacterTranscendenceView* transcendencePanel = nullptr;

    void ActiveAction() override;
    void InactiveAction() override;
    void LateStart() override;
    void RefreshCharacterView();
    void RefreshCombineData();
    void AddCombineData(UserCharacterDatabase::UserCharacterData& userData);
    void RemoveCombineData(const CharacterCombineData& entry);
    std::optional<CharacterCombineData> FindCharacterCombineData(const std::string& uid) const;
    void ButtonChangeCharacterListSortType(int num);
    void RefreshCharacterScrollView();
    void RefreshCharacterInfo(const CharacterCombineData& entry);
    void RefreshCenterIcon();
    void RefreshSkills();
    void RefreshEquipments();
    void RefreshRightInfo();
    void ButtonRightToggleClick(int num);
    void OnRightToggle(int num);
    void ButtonOpenCharacterPlacePopup();
    void ButtonOpenCharacterRemovePopup();
    void ButtonCharacterLock();
    void ButtonCharacterMoreStats();
    void ButtonSkillInfo(int num);
    void ButtonEquipmentInfo(int num);
    static std::string GetStatColor(int lowHigh);

    // A press on a list entry, by the rule of the current right tab.
    void OnClickEntry(CharacterContentItemChild& item);
    // Whether the entry shows the selection mark under the current tab.
    bool IsMarked(const CharacterCombineData& entry) const;
    // The listed entry's cell for that uid, or null.
    CharacterContentItemChild* ListedItem(const std::string& uid) const;
    // Dismantling the selected character, once confirmed.
    void RemoveSelectedCharacter();
    void RefreshMoneys() const;

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void BuildView(ViewBuilder& self) override;
    void OnViewAwake() override;
    void OnDestroy() override;
    void BuildCenter(ViewBuilder& root);
    void BuildRightInfo(ViewBuilder& root);
    void RefreshEquipmentList();
    // Any press other than a skill button hides the skill description.
    void HideSkillInfo();

    struct SkillShown {
        std::string displayName, description, iconSprite, costText;
        bool passive = false;
        Color costColor = Color::White();
    };
    std::vector<SkillShown> curSkills_;
};

}  // namespace ravenmark
