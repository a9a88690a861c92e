#pragma once
#include <string>

#include "platform/UiElements.h"

namespace ravenmark {

// Plays a click when the button on the same object is pressed: its own clip
// if one is set, else the default button sound; never twice within 0.05 s.
class ButtonSound final : public ComponentOf<ButtonSound> {
  public:
    std::string aClip;
    float volume = 0.7f;

    void Awake() override;
    void OnDestroy() override;

  private:
    void PlayClick() const;
    // A copied button carries the original's handlers with their ids; the
    // copy's sound replaces the handler under this id instead of adding a second one.
    Button::ListenerId listenerId_ = 0;
};

}  // namespace ravenmark
