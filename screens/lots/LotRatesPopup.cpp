/*
 * Lists the draw chances of the lots of one kind in a pop-up, with one lot taken per page. Open
 * collects and orders the lots, selects the first and opens the view, while ButtonLot changes the
 * selection; both end in RefreshView, which redraws from lots and curSelectLotNum. RefreshView
 * indexes the buttons and texts that BuildView creates, so the view must have been built by then.
 */
#include "screens/lots/LotRatesPopup.h"

#include <cstdio>

#include "data/localization/LocalizationDataTable.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"
#include "player/LotRates.h"
#include "player/UserInfoDatabase.h"
#include "ui/widgets/Backdrop.h"
#include "ui/widgets/WidgetStyle.h"

namespace ravenmark {
namespace {

namespace style = widget_style;
constexpr int kButtonSlots = 3;

// Keeps three decimals, so 1.5 becomes "1.500%".
std::string Percent(double percent) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", percent);
    return text;
}

std::string Hex(Color color) {
    char text[16];
    // Clamped so that each channel fits two hex digits, and rounded by the added 0.5: a channel of
    // 0.5 gives 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

std::string GradeLines(const DrawRates& rates) {
    const ColorSystem* colors = ColorSystem::Inst();
    std::string lines;
    for (const GradeChance& grade : rates.grades) {
        const std::string name = GradeTypeName(grade.grade);
        // The colour is a rich-text tag around the name; without a ColorSystem the plain name is
        // used.
        lines +=
            (colors ? "<color=" + Hex(colors->GetGradeColor(grade.grade)) + ">" + name + "</color>" : name) +
            "  " + Percent(grade.percent) + "\n";
    }
    return lines;
}

std::string Localized(const std::string& key) {
    return LocalizationDataTable::Inst().FindOfKey(key, UserInfoDatabase::Inst().language);
}

}  // namespace

void LotRatesPopup::BuildView(ViewBuilder& self) {
    ViewBuilder panel = BuildPopupPanel(self, 1700, 920);
    titleText = panel.Child("Title").Size(1600, 60).At(0, 410).AddText("", style::kTitleFontSize);
    titleText->color = style::kTitleColor;
    // Slots 1 to 3 sit at x -360, 0 and 360.
    for (int k = 1; k <= kButtonSlots; ++k)
        lotButtons.push_back(AddSecondaryButton(
            panel.Child("ButtonLot" + std::to_string(k)).Size(300, 70).At(-360 + 360 * (k - 1), 330),
            [this, k] { ButtonLot(k); }, ""));
    gradeText = panel.Child("GradeText").Size(420, 600).At(-610, -10).AddText("", 28, TextAnchor::UpperLeft);
    gradeText->color = style::kBodyColor;
    for (int c = 0; c < kEntryColumns; ++c) {
        Text* text = panel.Child("EntryText" + std::to_string(c + 1))
                         .Size(380, 600)
                         .At(-180 + 390 * c, -10)
                         .AddText("", 22, TextAnchor::UpperLeft);
        text->color = style::kBodyColor;
        entryTexts.push_back(text);
    }
    AddPrimaryButton(
        panel.Child("ButtonClose").Size(260, 80).At(0, -400), [this] { Close(); }, "ui_close");
}

void LotRatesPopup::Open(GameDataType gameDataType) {
    lots.clear();
    for (const LotData* lot : LotDatabaseStaticJson::Inst().LotsOf(gameDataType)) {
        // The first lot listed for a page stands for it, and later lots of that page are skipped.
        bool pageTaken = false;
        for (const LotData* listed : lots)
            pageTaken = pageTaken || listed->page == lot->page;
        if (!pageTaken) lots.push_back(lot);
    }
    std::stable_sort(lots.begin(), lots.end(),
                     [](const LotData* a, const LotData* b) { return a->page < b->page; });
    curSelectLotNum = 1;
    BaseViewEscapeStatic::Open();
    RefreshView();
}

void LotRatesPopup::ButtonLot(int num) {
    if (num < 1 || num > static_cast<int>(lots.size())) return;
    curSelectLotNum = num;
    RefreshView();
}

void LotRatesPopup::RefreshView() {
    const ColorSystem* colors = ColorSystem::Inst();
    for (int k = 1; k <= kButtonSlots; ++k) {
        LabeledButton& button = lotButtons[k - 1];
        button.button->gameObject()->SetActive(k <= static_cast<int>(lots.size()));
        // Hidden slots have no lot, so reading lots[k - 1] for them would run past the end.
        if (k > static_cast<int>(lots.size())) continue;
        button.label->text = Localized(lots[k - 1]->displayName);
        if (colors) {
            button.face->color =
                k == curSelectLotNum ? colors->buttonGrayBackEnable : colors->buttonGrayBackDisable;
            button.label->color = k == curSelectLotNum ? colors->textGrayEnable : colors->textGrayDisable;
        }
    }
    for (Text* text : entryTexts)
        text->text.clear();
    gradeText->text.clear();
    if (lots.empty()) return;
    const LotData& lot = *lots[curSelectLotNum - 1];
    titleText->text = Localized(lot.displayName) + " · " + Localized("ui_rates");
    const LotRates rates = ComputeLotRates(lot);
    std::string grades = Localized("ui_rates_single") + "\n" + GradeLines(rates.single);
    // With a guaranteed grade, that grade is listed at 100% under its own heading and the
    // remaining draws get a separate table from multiLater. Without one, the single-draw table
    // stands alone.
    if (rates.guaranteed) {
        grades +=
            "\n" + Localized("ui_rates_multi_first") + " " + GradeTypeName(*rates.guaranteed) + "  100%\n";
        grades += Localized("ui_rates_multi_rest") + "\n" + GradeLines(rates.multiLater);
    }
    gradeText->text = grades;
    // Rounds up so that the entries fit the columns: with 10 entries and three columns, (10 + 2) /
    // 3 gives 4, so the columns take 4, 4 and 2.
    const size_t perColumn = (rates.single.entries.size() + kEntryColumns - 1) / kEntryColumns;
    for (size_t i = 0; i < rates.single.entries.size(); ++i) {
        const EntryChance& entry = rates.single.entries[i];
        // The min keeps the column index inside entryTexts, and the max rules out a division by
        // zero.
        entryTexts[std::min(i / std::max<size_t>(perColumn, 1), entryTexts.size() - 1)]->text +=
            entry.displayName + " (" + GradeTypeName(entry.grade) + ")  " + Percent(entry.percent) + "\n";
    }
}

}  // namespace ravenmark
