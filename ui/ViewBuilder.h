#pragma once
// Builds an interface object's content in a few readable lines:
//
//   ViewBuilder root = ViewBuilder(view).Child("RootView").Stretch();
//   root.Child("Panel").Size(900, 500).AddImage("PopupFrame");
//   displayText = root.Child("DisplayText").Size(800, 200).AddText("popup_message");
//   root.Child("ButtonOk").At(0, -180).Size(260, 90).AddButton([this] { Close(); }, "common_ok");
//
// Every object it makes carries a RectLayout (centred in its parent unless
// anchored otherwise); texts start with their localization key.
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/UiElements.h"

namespace ravenmark {

class ViewBuilder {
  public:
    explicit ViewBuilder(GameObject* object);

    GameObject* object() const { return object_; }
    RectLayout& layout() const { return *layout_; }

    // A new child with a layout of its own.
    ViewBuilder Child(const std::string& name) const;

    ViewBuilder& Stretch();
    ViewBuilder& Anchor(Vector2 anchorMin, Vector2 anchorMax);
    ViewBuilder& Size(float width, float height);
    // Moves the centre by canvas pixels from where the anchors put it.
    ViewBuilder& At(float x, float y);
    ViewBuilder& Hidden();

    Image* AddImage(const std::string& sprite, Color color = Color::White()) const;
    Text* AddText(const std::string& key, int fontSize = 36,
                  TextAnchor alignment = TextAnchor::MiddleCenter) const;
    // A button with a background image and, if a key is given, a label child "Text".
    Button* AddButton(std::function<void()> onClick, const std::string& labelKey = {},
                      const std::string& sprite = "UI:Button") const;

  private:
    GameObject* object_;
    RectLayout* layout_;
};

}  // namespace ravenmark
