/*
 * Builds the static parts of a growth panel with fluent ViewBuilder calls and hands back the
 * widgets whose content changes later. The panel comes first, since the other builders add their
 * children to it. Value, cost and rate texts start empty for the caller to fill. The success
 * effect is built inactive; ShowSuccess turns it on and a coroutine turns it off again.
 */
#include "screens/character/GrowthPanelParts.h"

#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SoundSystem.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/Routine.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;
constexpr float kSuccessSeconds = 1.2f;

// Runs as a coroutine: the effect stays visible while this is suspended, then is switched off. The
// effect must still exist when the wait ends, because the raw pointer is used after it.
Routine HideAfter(GameObject* effect, float seconds) {
    co_await WaitForSeconds{seconds};
    effect->SetActive(false);
}

}  // namespace

ViewBuilder BuildGrowthPanel(ViewBuilder& self, const std::string& titleKey) {
    ViewBuilder root = self.Child("RootView").Stretch();
    ViewBuilder panel = root.Child("Panel").Size(1160, 770).At(0, -22);
    panel.AddImage(style::kPanelSprite, style::kCardColor);
    Text* title = panel.Child("Title").Size(1100, 60).At(0, 340).AddText(titleKey, style::kTitleFontSize);
    title->color = style::kTitleColor;
    return panel;
}

// Current is right-aligned and next left-aligned, so both numbers sit close to the arrow between
// them. The name prefixes each child, so rows on one panel need different names to stay
// distinguishable.
std::pair<Text*, Text*> BuildValueRow(ViewBuilder& panel, const std::string& name, float y,
                                      const std::string& labelKey) {
    Text* label =
        panel.Child(name + "Label").Size(260, 44).At(-170, y).AddText(labelKey, 30, TextAnchor::MiddleLeft);
    label->color = style::kBodyColor;
    Text* current =
        panel.Child(name + "Cur").Size(160, 44).At(70, y).AddText("", 30, TextAnchor::MiddleRight);
    panel.Child(name + "Arrow").Size(60, 44).At(190, y).AddText("→", 30)->color = style::kBodyColor;
    Text* next = panel.Child(name + "Next").Size(160, 44).At(310, y).AddText("", 30, TextAnchor::MiddleLeft);
    next->color = style::kTitleColor;
    return {current, next};
}

// x is a reference point between icon and text, not the icon's own position: with x = 0 the icon
// is centred at -90 and the text at 20. Without a SpriteSystem the plain currency name is passed
// as the sprite.
Text* BuildCostLine(ViewBuilder& panel, const std::string& name, float x, float y, MoneyType moneyType) {
    const SpriteSystem* sprites = SpriteSystem::Inst();
    const std::string icon = MoneyTypeName(moneyType);
    panel.Child(name + "Icon")
        .Size(48, 48)
        .At(x - 90, y)
        .AddImage(sprites ? sprites->GetUIIcons(icon) : icon);
    Text* text = panel.Child(name).Size(150, 44).At(x + 20, y).AddText("", 30, TextAnchor::MiddleLeft);
    text->color = style::kBodyColor;
    return text;
}

// Returns the fill image and passes the label back through text, which is overwritten. Fill and
// label both stretch over the bar, so they follow its size.
Image* BuildRateBar(ViewBuilder& panel, float y, Text*& text) {
    ViewBuilder bar = panel.Child("RateBar").Size(700, 40).At(-180, y);
    bar.AddImage(style::kCellSprite, style::kDim);
    Image* fill = bar.Child("Fill").Stretch().AddImage(style::kCellSprite, style::kPrimaryColor);
    fill->type = Image::Type::Filled;
    text = bar.Child("RateText").Stretch().AddText("", 28);
    return fill;
}

GameObject* BuildSuccessEffect(ViewBuilder& panel) {
    ViewBuilder effect = panel.Child("SuccessEffect").Size(600, 140).At(0, 60);
    effect.AddImage(style::kPanelSprite, Color{0.93f, 0.66f, 0.22f, 0.9f});
    effect.Child("Text").Stretch().AddText("SUCCESS", 72)->color = style::kPrimaryTextColor;
    effect.object()->SetActive(false);
    return effect.object();
}

// The coroutine runs on owner, not on the effect that it deactivates. A missing SoundSystem only
// drops the sound.
void ShowSuccess(Component& owner, GameObject* effect) {
    effect->SetActive(true);
    owner.StartCoroutine(HideAfter(effect, kSuccessSeconds));
    if (SoundSystem* sound = SoundSystem::Inst()) sound->PlaySuccessSound(0.7f);
}

}  // namespace ravenmark
