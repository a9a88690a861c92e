/*
 * Builds and runs the character summon tab. BuildView lays out the category buttons and one
 * hidden-or-shown page for each, and LateStart later fills those pages with rows made from the lot
 * table. A buy button leads to ButtonBuyLot, which hands the purchase to BuyLot, shows a refusal
 * or the result, and refreshes the counts. Categories are numbered from 1 and the vectors from 0,
 * so page k sits at index k - 1 throughout.
 */
#include "screens/summon/SummonView.h"

#include "data/localization/LocalizationDataTable.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "foundation/presentation/SpriteSystem.h"
#include "platform/Engine.h"
#include "player/LotPurchase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "screens/common/LotPrice.h"
#include "screens/lots/LotRatesPopup.h"
#include "screens/lots/LotResultPopup.h"
#include "ui/Localize.h"
#include "ui/TextFormat.h"
#include "ui/popups/SimpleTextPopupView.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;
// Each key labels both the category's button and its page card, so the order must match the lot
// table's page numbers 1 to 3.
const char* const kCategoryKeys[SummonView::kCategoryCount] = {"lot_normal_character", "lot_rare_character",
                                                               "lot_legend_character"};
// RefreshView pairs these with scrollCountTexts by position, so the order must be the one in which
// the scroll rows are built.
const LootScrollType kScrolls[SummonView::kCategoryCount] = {LootScrollType::NormalCharacterScroll,
                                                             LootScrollType::RareCharacterScroll,
                                                             LootScrollType::LegendCharacterScroll};

}  // namespace

void SummonView::BuildView(ViewBuilder& self) {
    // A tab view: it fills the home screen's band between the bars.
    self.Stretch();
    ViewBuilder root = self.Child("RootView").Stretch();
    storedCountText =
        root.Child("StoredCountText").Size(900, 50).At(300, 390).AddText("", 30, TextAnchor::MiddleRight);
    storedCountText->color = style::kBodyColor;
    AddSecondaryButton(
        root.Child("ButtonRates").Size(240, 70).At(-640, -320), [this] { ButtonRates(); }, "ui_rates");

    for (int k = 1; k <= kCategoryCount; ++k) {
        // The click handler copies k, since the loop variable is gone by the time a button is
        // pressed. Buttons for k = 1, 2, 3 land at y = 220, 80 and -60.
        categoryButtons.push_back(AddSecondaryButton(
            root.Child("ButtonCategory" + std::to_string(k)).Size(360, 110).At(-640, 220 - 140 * (k - 1)),
            [this, k] { ButtonCategorySelect(k); }, kCategoryKeys[k - 1]));
        Card page =
            BuildCard(root, "CategoryView" + std::to_string(k), 260, -20, 1240, 720, kCategoryKeys[k - 1]);
        // The card's body is switched off; the page's content is the lot rows that LateStart adds.
        page.body->gameObject()->SetActive(false);
        categoryViews.push_back(page.object);
    }
}

// Runs its work once: a second call would add every row again and push extra entries into
// scrollCountTexts, breaking the pairing with kScrolls. It needs the pages from BuildView.
void SummonView::LateStart() {
    if (lotRowsBuilt_) return;
    lotRowsBuilt_ = true;
    const std::vector<const LotData*> lots = LotDatabaseStaticJson::Inst().LotsOf(GameDataType::Character);
    for (int k = 1; k <= kCategoryCount; ++k) {
        ViewBuilder page(categoryViews[k - 1]);
        float y = 150;
        for (const LotData* lot : lots) {
            // Rows keep table order within a page, and a lot whose page is outside 1 to 3 gets no
            // row. Rows are 220 high and 260 apart, so 40 stays free between them.
            if (lot->page != k) continue;
            BuildLotRow(page, *lot, y);
            y -= 260;
        }
    }
    RefreshView();
}

void SummonView::BuildLotRow(ViewBuilder& page, const LotData& lot, float y) {
    const SpriteSystem* sprites = SpriteSystem::Inst();
    ViewBuilder row = page.Child(lot.lotName).Size(1180, 220).At(0, y);
    row.AddImage(style::kPanelSprite, style::kPanelColor);
    // What one lot costs: each currency or scroll with its icon.
    float x = -520;
    // Draws one icon with its amount and moves x on by 300: the first icon is at -520 with its
    // text at -370, the next at -220 and -70. Without a sprite system the icon's own name serves
    // as the sprite.
    auto price = [&](const std::string& icon, int64_t amount) {
        row.Child(icon + "Icon").Size(56, 56).At(x, 50).AddImage(sprites ? sprites->GetUIIcons(icon) : icon);
        Text* text = row.Child(icon + "Price")
                         .Size(220, 50)
                         .At(x + 150, 50)
                         .AddText(GroupedAmount(amount), 32, TextAnchor::MiddleLeft);
        text->color = style::kBodyColor;
        x += 300;
    };
    // Currencies priced at zero are left out, so they take up no column.
    for (const LotMoneyPrice& cost : lot.moneyPrices)
        if (cost.amount > 0) price(MoneyTypeName(cost.moneyType), cost.amount);
    // A scroll lot shows how many of its scroll the player holds.
    for (const LotScrollPrice& cost : lot.scrollPrices) {
        price(LootScrollTypeName(cost.scrollType), cost.amount);
        Text* held =
            row.Child("ScrollCountText").Size(360, 44).At(-340, -50).AddText("", 28, TextAnchor::MiddleLeft);
        held->color = style::kBodyColor;
        // The text stays empty until RefreshView fills it. Its position here decides which scroll
        // it counts, so there must be one scroll price per page.
        scrollCountTexts.push_back(held);
    }
    float bx = 150;
    for (int32_t count : lot.buttonCounts) {
        // The handler holds its own copy of the name, so it does not depend on the lot reference
        // after this call.
        const std::string name = lot.lotName;
        AddPrimaryButton(
            row.Child("ButtonBuy" + std::to_string(count)).Size(250, 100).At(bx, 0),
            [this, name, count] { ButtonBuyLot(name, count); }, "ui_summon_" + std::to_string(count));
        bx += 280;
    }
}

// Refreshes before showing, so counts changed while the tab was hidden are not seen stale.
void SummonView::ActiveAction() {
    RefreshView();
    rootView->SetActive(true);
}

void SummonView::RefreshView() {
    storedCountText->text =
        FormatText(Localize("(보유 캐릭터 개수 : {0}/{1})"), UserCharacterDatabase::Inst().characters.size(),
                   UserCharacterDatabase::Max_Character_Stored_Count);
    const UserInfoDatabase& info = UserInfoDatabase::Inst();
    // The index is capped at 2, so any text after the third shows the legend scroll's count
    // instead of reading past kScrolls.
    for (size_t i = 0; i < scrollCountTexts.size(); ++i)
        scrollCountTexts[i]->text =
            FormatText(Localize("보유 개수 : {0}"), info.GetScrollPoint(kScrolls[std::min<size_t>(i, 2)]));
    // Selecting the current category again reapplies the button colours and page visibility.
    ButtonCategorySelect(curSelectCategoryNum);
}

void SummonView::ButtonCategorySelect(int num) {
    curSelectCategoryNum = num;
    const ColorSystem* colors = ColorSystem::Inst();
    for (int k = 1; k <= kCategoryCount; ++k) {
        const bool selected = k == num;
        // Without a colour system only the tinting is skipped; the pages still switch.
        if (colors) {
            categoryButtons[k - 1].face->color =
                selected ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
            categoryButtons[k - 1].label->color = selected ? Color::White() : colors->textGrayDisable;
        }
        categoryViews[k - 1]->SetActive(selected);
    }
}

// The lot is looked up by name on each press; an unknown name is logged and nothing is bought.
void SummonView::ButtonBuyLot(const std::string& lotName, int count) {
    const LotData* lot = LotDatabaseStaticJson::Inst().FindLot(lotName);
    if (!lot) {
        Engine::Current().log().Write("SummonView: no lot named " + lotName);
        return;
    }
    LotResult result = BuyLot(*lot, count, Engine::Current().random());
    if (result.action.refused()) {
        if (auto* popup = SimpleTextPopupView::Inst())
            popup->OpenText(result.action.message, result.action.positive);
        return;
    }
    // A result that is neither refused nor done ends here silently, with no pop-up and no refresh.
    if (!result.action.done()) return;
    // The callback is optional, and calling an empty std::function would throw.
    if (refreshAllMoneys) refreshAllMoneys();
    if (auto* popup = LotResultPopup::Inst()) popup->Open(result.records, GameDataType::Character);
    RefreshView();
}

void SummonView::ButtonRates() {
    if (auto* popup = LotRatesPopup::Inst()) popup->Open(GameDataType::Character);
}

void SummonView::RemapReferences(const ObjectRemap& remap) {
    ToggleViewBase::RemapReferences(remap);
    remap.Apply(storedCountText);
    for (GameObject*& view : categoryViews)
        remap.Apply(view);
}

}  // namespace ravenmark
