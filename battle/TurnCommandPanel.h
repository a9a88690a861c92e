#pragma once
// What the battle asks of the command panel on which the player chooses an
// ally's turn. The panel is one of the battle screens and implements this; a
// battle without one (the simulator, a test of rules) still waits for the
// player at a manual turn, and takes the commands through PlayerCommands.
namespace ravenmark {

class BaseBehaviour;
class BaseCharacter;
class Button;

class TurnCommandPanel {
  public:
    virtual ~TurnCommandPanel() = default;

    // An ally's manual turn begins: the panel shows it, its skills and the items.
    virtual void OnInitView(BaseCharacter* character) = 0;
    virtual void OnOpenView() = 0;
    // The turn is played, handed to automatic play, or the stage is over.
    virtual void OnCloseView() = 0;
    void CloseView() { OnCloseView(); }

    // The player's presses, in the order a player makes them: a skill or an
    // item, then its target; or the end of the turn.
    virtual void OnBehaviourSelect(BaseBehaviour* selectBehaviour) = 0;
    virtual void OnTargetSelect(BaseCharacter* target) = 0;
    virtual void ButtonEndTurn() = 0;
    // The target the last press chose and played, or none.
    virtual BaseCharacter* TargetedCharacter() const = 0;
    // The item `idx` as its entry in the item pop-up offers it to the acting
    // ally; none when the pop-up lists none of it.
    virtual BaseBehaviour* FindItem(int idx) = 0;

    // A battle begins: the item list is rebuilt when the panel next opens,
    // and every targeting button is free.
    virtual void NeedRebuildItemPopup() = 0;
    virtual void HideAllTargetingIcons() = 0;
    virtual void CloseItemPopup() = 0;
    // A targeting button placed over `character`, choosing it when pressed;
    // none when every button is taken.
    virtual Button* ClaimTargetingButton(BaseCharacter* character) = 0;
};

}  // namespace ravenmark
