/*
 * Wraps one object and its layout so that content can be written as a chain. Placement methods
 * change the layout and return the same builder; the Add methods attach components and return the
 * new component, which ends the chain.
 */
#include "ui/ViewBuilder.h"

#include "foundation/presentation/ButtonSound.h"

namespace ravenmark {

ViewBuilder::ViewBuilder(GameObject* object) : object_(object) {
    // An existing layout is reused, so wrapping an object twice does not give it a second one.
    layout_ = object->GetComponent<RectLayout>();
    if (!layout_) layout_ = object->AddComponent<RectLayout>();
}

// The child builder is returned by value, and chained calls on it return a reference to that
// temporary. Store the result as a ViewBuilder, not as a reference.
ViewBuilder ViewBuilder::Child(const std::string& name) const {
    return ViewBuilder(object_->CreateChild(name));
}

ViewBuilder& ViewBuilder::Stretch() {
    layout_->Stretch();
    return *this;
}

ViewBuilder& ViewBuilder::Anchor(Vector2 anchorMin, Vector2 anchorMax) {
    layout_->anchorMin = anchorMin;
    layout_->anchorMax = anchorMax;
    return *this;
}

ViewBuilder& ViewBuilder::Size(float width, float height) {
    layout_->SetSize({width, height});
    return *this;
}

// Keeps the size and replaces the position, so a second call does not add to the first. A 260 by
// 90 object at (160, -130) gets offsetMin (30, -175) and offsetMax (290, -85).
ViewBuilder& ViewBuilder::At(float x, float y) {
    const Vector2 size = layout_->offsetMax - layout_->offsetMin;
    layout_->offsetMin = Vector2{x, y} - size * 0.5f;
    layout_->offsetMax = Vector2{x, y} + size * 0.5f;
    return *this;
}

ViewBuilder& ViewBuilder::Hidden() {
    object_->SetActive(false);
    return *this;
}

Image* ViewBuilder::AddImage(const std::string& sprite, Color color) const {
    Image* image = object_->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

Text* ViewBuilder::AddText(const std::string& key, int fontSize, TextAnchor alignment) const {
    Text* text = object_->AddComponent<Text>();
    text->text = key;
    text->fontSize = fontSize;
    text->alignment = alignment;
    return text;
}

Button* ViewBuilder::AddButton(std::function<void()> onClick, const std::string& labelKey,
                               const std::string& sprite) const {
    AddImage(sprite);
    Button* button = object_->AddComponent<Button>();
    object_->AddComponent<ButtonSound>();  // after the button: it hooks the button's clicks
    // An empty callback adds no listener, which leaves the button free for its caller to hook up.
    if (onClick) button->AddListener(std::move(onClick));
    if (!labelKey.empty()) {
        ViewBuilder label = Child("Text");
        label.Stretch();
        label.AddText(labelKey, 34);
    }
    return button;
}

}  // namespace ravenmark
