#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/Singletons.h"
#include "platform/Math.h"

namespace ravenmark {

struct TextResource;

// Every named colour of the game's texts and frames. The palette lives in the
// designers' file "GameData/Colors" (hex "#RRGGBB" or "#RRGGBBAA"); the values
// below are the same palette, kept so a missing or broken entry still draws.
class ColorSystem final : public ComponentOf<ColorSystem, SimpleStaticSerializedMono<ColorSystem>> {
  public:
    static constexpr const char* kColorsResource = "GameData/Colors";

    Color buttonGrayBackEnable{0.290f, 0.333f, 0.408f, 1.0f};
    Color buttonGrayBackDisable{0.176f, 0.188f, 0.208f, 0.8f};
    Color textGrayEnable{0.902f, 0.902f, 0.902f, 1.0f};
    Color textGrayDisable{0.478f, 0.478f, 0.478f, 1.0f};
    Color textPositiveColor{0.435f, 0.878f, 0.541f, 1.0f};
    Color textNegativeColor{1.0f, 0.420f, 0.420f, 1.0f};
    Color skillActiveFrameColor{0.949f, 0.702f, 0.239f, 1.0f};
    Color skillPassiveFrameColor{0.365f, 0.663f, 0.914f, 1.0f};
    Color autoTextEnableColor{1.0f, 0.835f, 0.290f, 1.0f};
    Color autoTextDisableColor{0.549f, 0.549f, 0.549f, 1.0f};
    Color winTextColor{1.0f, 0.835f, 0.290f, 1.0f};
    Color loseTextColor{0.878f, 0.322f, 0.322f, 1.0f};
    Color endTextColor{0.690f, 0.690f, 0.690f, 1.0f};
    Color relicColor{0.706f, 0.549f, 1.0f, 1.0f};

    std::array<Color, 3> enemyPowerTypeColors{Color::Black(), Color::Black(), Color::Black()};
    std::vector<Color> gradeColors;
    std::vector<Color> battlePositionColors;
    std::vector<Color> elementColors;
    std::map<LootScrollType, Color> scrollColors;
    std::map<MoneyType, Color> moneyColors;

    Color damageNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color damageEffectColor{0.780f, 0.490f, 1.0f, 1.0f};
    Color damageCriColor{1.0f, 0.231f, 0.188f, 1.0f};
    Color damageDodgeColor{0.604f, 0.816f, 1.0f, 1.0f};
    Color damageMissColor{0.627f, 0.627f, 0.627f, 1.0f};
    Color damageBlockColor{0.561f, 0.639f, 0.722f, 1.0f};
    Color damageShieldColor{0.498f, 0.859f, 1.0f, 1.0f};
    Color effectInvincibilityColor{1.0f, 0.878f, 0.400f, 1.0f};
    Color effectBuffColor{0.365f, 0.663f, 0.914f, 1.0f};
    Color effectDebuffColor{1.0f, 0.420f, 0.420f, 1.0f};
    Color effectRecoveryColor{0.361f, 0.886f, 0.478f, 1.0f};
    Color effectRecoveryMpColor{0.302f, 0.651f, 1.0f, 1.0f};
    Color effectRecoveryBpColor{1.0f, 0.788f, 0.302f, 1.0f};
    Color effectResistColor{0.753f, 0.753f, 0.753f, 1.0f};
    Color effectBuffOutLineColor{0.122f, 0.306f, 0.478f, 1.0f};
    Color effectDebuffOutLineColor{0.478f, 0.122f, 0.122f, 1.0f};
    Color effectPassiveOutLineColor{0.180f, 0.420f, 0.227f, 1.0f};
    Color effectActiveOutLineColor{0.478f, 0.353f, 0.122f, 1.0f};

    // The single colours by their field names, in declared order.
    static const std::vector<std::pair<const char*, Color ColorSystem::*>>& NamedColors();

    Color GetGradeColor(GradeType gradeType) const;
    Color GetBattlePositionColor(BattlePositionType battlePositionType) const;
    Color GetElementColor(ElementType elementType) const;
    Color GetScrollColor(LootScrollType lootScrollType) const;
    Color GetMoneyColor(MoneyType moneyType) const;
    Color GetEnemyPowerTypeColor(EnemyPowerType enemyPowerType) const;
    // Buff (0) and debuff (1) colours; white for any other kind.
    Color GetEffectTypeColor(int effectType) const;

    // Fills the tables with the built-in palette, then reads the designers' file.
    void LoadDefaultPalette();
    // Applies every valid entry of a colour file; each bad entry is logged with
    // the file and field and keeps its current colour. Returns the errors found.
    int ApplyColors(const TextResource& resource);

  private:
    void OnAwake() override;
};

// "#RRGGBB" or "#RRGGBBAA"; false when the text is neither.
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace ravenmark
