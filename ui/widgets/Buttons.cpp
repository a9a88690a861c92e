/*
 * Builds primary and secondary buttons through one helper, so the two differ only in face and text
 * colour. MakeButton has ViewBuilder create the button, then looks up its image and "Text" child,
 * restyles them and returns all three parts.
 */
#include "ui/widgets/Buttons.h"

#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

LabeledButton MakeButton(const ViewBuilder& at, std::function<void()> onClick, const std::string& labelKey,
                         Color face, Color text) {
    LabeledButton made;
    // An empty key goes in as a space and the text is cleared afterwards: the "Text" child is
    // dereferenced below without a check, so it must exist even on an unlabelled button.
    made.button =
        at.AddButton(std::move(onClick), labelKey.empty() ? " " : labelKey, widget_style::kButtonSprite);
    made.face = at.object()->GetComponent<Image>();
    made.face->color = face;
    made.label = at.object()->Find("Text")->GetComponent<Text>();
    if (labelKey.empty()) made.label->text.clear();
    made.label->fontSize = widget_style::kButtonFontSize;
    made.label->color = text;
    return made;
}

}  // namespace

LabeledButton AddPrimaryButton(const ViewBuilder& at, std::function<void()> onClick,
                               const std::string& labelKey) {
    return MakeButton(at, std::move(onClick), labelKey, widget_style::kPrimaryColor,
                      widget_style::kPrimaryTextColor);
}

LabeledButton AddSecondaryButton(const ViewBuilder& at, std::function<void()> onClick,
                                 const std::string& labelKey) {
    return MakeButton(at, std::move(onClick), labelKey, widget_style::kSecondaryColor,
                      widget_style::kSecondaryTextColor);
}

}  // namespace ravenmark
