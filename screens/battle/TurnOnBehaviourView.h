#pragma once
#include <string>
#include <vector>

#include "battle/TurnCommandPanel.h"
#include "foundation/Singletons.h"
#include "platform/UiElements.h"

namespace ravenmark {

class BaseCharacter;
class BaseBehaviour;
class BattleModeView;
class InventoryPopup;

// The player's command panel for an ally's turn: the character's information,
// its skills and items, the targeting buttons over the combatants, cancel and
// end turn. It holds no battle rule of its own: usability, costs and targets
// come from the behaviour, and a choice is played by PlayerCommands.
class TurnOnBehaviourView : public ComponentOf<TurnOnBehaviourView, SimpleStaticMono<TurnOnBehaviourView>>,
                            public TurnCommandPanel {
  public:
    static constexpr int kSkillSlotCount = 5;
    static constexpr int kStatLineCount = 15;
    // Where the panel's own parts lie on the 1920 x 1080 canvas (about its centre, y up): the
    // information card in the strip left of the allies, the end-turn button in the bottom bar
    // between the skill row and AUTO, the item pop-up in the bottom bar left of the skill row.
    static constexpr Vector2 kCardCentre{-810, 80};
    static constexpr Vector2 kCardSize{280, 720};
    static constexpr Vector2 kEndTurnCentre{485, -470};
    static constexpr Vector2 kEndTurnSize{220, 90};
    static constexpr Vector2 kItemsCentre{-700, -460};
    static constexpr Vector2 kItemsSize{500, 130};
    static constexpr const char* kCardName = "CharacterInfo";
    static constexpr const char* kEndTurnName = "ButtonEndTurn";
    static constexpr int kElementPointCount = 5;

    // The parts of the character information area.
    struct CharacterInfo {
        Image* portrait = nullptr;
        Image* portraitFrame = nullptr;
        Text* nameText = nullptr;
        Text* elementText = nullptr;
        Image* roleFrame = nullptr;
        Image* roleIcon = nullptr;
        Text* placeText = nullptr;
        Text* levelText = nullptr;
        Text* upgradeText = nullptr;
        Text* expText = nullptr;
        Image* expBar = nullptr;
        Text* hpText = nullptr;
        Text* mpText = nullptr;
        Text* shieldText = nullptr;
        std::vector<Text*> statTexts;     // hpRegen .. effectResistance, in panel order
        std::vector<Text*> elementTexts;  // fire, water, forest, light, dark
    };
    // One button of the skill row.
    struct SkillSlot {
        Button* button = nullptr;
        Image* icon = nullptr;
        Text* costText = nullptr;
        GameObject* emptyMark = nullptr;
    };
    // The parts of the behaviour information area.
    struct BehaviourInfo {
        Text* nameText = nullptr;
        Text* descriptionText = nullptr;
        Image* elementImage = nullptr;
        Image* icon = nullptr;
        Text* costText = nullptr;
        Text* typeText = nullptr;
    };

    GameObject* rootView = nullptr;
    BaseCharacter* curTurnOnCharacter = nullptr;
    BaseBehaviour* curSelectBehaviour = nullptr;
    GameObject* characterInfoRoot = nullptr;
    GameObject* behaviourListRoot = nullptr;
    GameObject* behaviourInfoRoot = nullptr;
    GameObject* targetingRoot = nullptr;  // parent of the targeting buttons
    GameObject* notTargetObj = nullptr;
    GameObject* passiveIsNotTargetingObj = nullptr;
    Text* notEnoughCostText = nullptr;
    std::vector<Button*> targetingIcons;  // the pool of targeting buttons
    Color itemCountColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color skillMpTextColor{0.302f, 0.651f, 1.0f, 1.0f};
    Color skillHpTextColor{0.878f, 0.271f, 0.271f, 1.0f};
    Color skillPassiveColor{0.365f, 0.663f, 0.914f, 1.0f};
    Color skillActiveColor{0.949f, 0.702f, 0.239f, 1.0f};
    Color itemRedLineColor{0.878f, 0.271f, 0.271f, 1.0f};
    Color itemBlueLineColor{0.302f, 0.651f, 1.0f, 1.0f};
    Color iconBlindColor{0.35f, 0.35f, 0.35f, 1.0f};
    BattleModeView* curBattleMode = nullptr;
    std::vector<BaseCharacter*> curTargetableCharacters;
    BaseCharacter* curTargetedCharacter = nullptr;
    std::string turnOnSound = "TurnOn";
    float turnOnSoundVolume = 0.8f;
    InventoryPopup* inventoryPopup = nullptr;
    // Set by the battle when a battle starts: the item list must be rebuilt.
    bool needRebuildItemPopup = true;
    bool isOpen = false;

    CharacterInfo characterInfo;
    std::vector<SkillSlot> skillSlots;
    BehaviourInfo behaviourInfo;

    // The panel of `battle`: its holder on the battle's interface, the pool of
    // targeting buttons on its field (one per combatant), set as the battle's panel.
    static TurnOnBehaviourView* Build(BattleModeView& battle);
    // Makes the areas, the skill row, the notices and the item pop-up under
    // `rootView` (which must be set), unless they are made already.
    void BuildParts();

    void OnInitView(BaseCharacter* character) override;
    void OnOpenView() override;
    void OnCloseView() override;
    void OnBehaviourSelect(BaseBehaviour* selectBehaviour) override;
    virtual void OnBehaviourCancel();
    void ButtonEndTurn() override;
    // The chosen target of the selected behaviour.
    void OnTargetSelect(BaseCharacter* target) override;
    BaseCharacter* TargetedCharacter() const override { return curTargetedCharacter; }
    BaseBehaviour* FindItem(int idx) override;

    // A free targeting button (its image disabled), its image now enabled,
    // placed at `character`'s centre in its side's colour and reporting it
    // when clicked; null when every button is taken.
    Button* ClaimTargetingButton(BaseCharacter* character) override;
    Button* GetTargetingIcon();
    void HideAllTargetingIcons() override;
    void NeedRebuildItemPopup() override { needRebuildItemPopup = true; }
    void CloseItemPopup() override;

    static std::string GetStatColor(int num);
    Color GetBehaviourCostTextColor(const BaseBehaviour* baseBehaviour) const;
    void RefreshCharacterInfo();
    void RefreshBehaviourList();
    void RefreshBehaviourInfo();
    void RefreshTargetingIcons();

    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

  private:
    // Every combatant's targeting button hidden (a shown fallen body fades out again).
    void HideTargetingButtons();
    // The acting ally's turn waits for a choice (it is not being played).
    bool Waiting() const;
    BattleModeView* ownerBattle_ = nullptr;  // the battle whose panel this is
};

}  // namespace ravenmark
