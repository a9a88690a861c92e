/*
 * Fills the game's colour tables from built-in hex strings, then lets an optional JSON file
 * override single entries. OnAwake starts LoadDefaultPalette, which sets the lists and maps before
 * ApplyColors reads the file through ColorReader. That order matters, because the reader checks
 * list lengths against the current contents and keeps the current colour wherever an entry is bad.
 * The getters then look colours up by enumeration value and fall back to white.
 */
#include "foundation/presentation/ColorSystem.h"

#include <nlohmann/json.hpp>

#include "foundation/presentation/PresentationNames.h"
#include "platform/Engine.h"

namespace ravenmark {
namespace {

// For the constants below only: the parse result is not checked, so each string must be well
// formed.
Color Hex(const char* text) {
    Color color;
    ParseHexColor(text, color);
    return color;
}

// The built-in tables, by enumeration value.
constexpr const char* kGrades[] = {"#9AA5B1", "#4FC3F7", "#B388FF", "#FFB74D", "#FF5277"};
constexpr const char* kPositions[] = {"#FF7043", "#AB47BC", "#66BB6A", "#42A5F5", "#FFCA28", "#FFFFFF"};
constexpr const char* kElements[] = {"#FF5A36", "#3FA7FF", "#4CC860", "#FFE066",
                                     "#9C5CFF", "#C8C8C8", "#FFFFFF"};
// Needs an entry for each slot of enemyPowerTypeColors, whose size bounds the loop that reads this
// table.
constexpr const char* kEnemyPowers[] = {"#FFFFFF", "#FFA94D", "#FF4D4D"};
// Must hold at least kLootScrollTypeCount entries, as LoadDefaultPalette indexes it up to that
// count.
constexpr const char* kScrolls[] = {"#B0BEC5", "#4FC3F7", "#FFB74D", "#A5D6A7",
                                    "#81D4FA", "#FF8A65", "#B48CFF"};
// The same holds here for kMoneyTypeCount.
constexpr const char* kMoneys[] = {"#FFD54A", "#FF8A65", "#FFB74D", "#B48CFF", "#4DD0E1", "#FFFFFF"};

// Returns 0 to 15, or -1 for a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one colour field; a bad one is logged and leaves `out` as it was.
class ColorReader {
  public:
    // Keeps references only, so the JSON root and the file name must outlive the reader.
    ColorReader(const nlohmann::json& root, const std::string& file) : root_(root), file_(file) {}
    int errors = 0;

    void Read(const nlohmann::json& value, const std::string& field, Color& out) {
        Color parsed;
        // The type test comes first because get<std::string> throws on any other JSON type.
        if (!value.is_string() || !ParseHexColor(value.get<std::string>(), parsed)) {
            Fail(field, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        out = parsed;
    }
    template <typename Container>
    void ReadList(const char* field, Container& list) {
        auto it = root_.find(field);
        // An absent field is no error; the current colours stand.
        if (it == root_.end()) return;
        if (!it->is_array()) return Fail(field, "is not a list of colours");
        // Entries are matched by position, so a list of another length is refused whole: four
        // grade colours against five change nothing.
        if (it->size() != list.size())
            return Fail(field, "has " + std::to_string(it->size()) + " entries, expected " +
                                   std::to_string(list.size()));
        // Each entry stands alone, so a bad one keeps its old colour while the others still apply.
        for (size_t i = 0; i < list.size(); ++i)
            Read((*it)[i], std::string(field) + "[" + std::to_string(i) + "]", list[i]);
    }
    // Keys are names, so the loop tries the values 0 to count - 1 until nameOf gives the same
    // text. Kinds the file does not mention keep their colour.
    template <typename Key, typename NameOf>
    void ReadMap(const char* field, std::map<Key, Color>& map, NameOf nameOf, int count) {
        auto it = root_.find(field);
        if (it == root_.end()) return;
        if (!it->is_object()) return Fail(field, "is not an object of colours by kind");
        for (auto entry = it->begin(); entry != it->end(); ++entry) {
            bool known = false;
            for (int v = 0; v < count && !known; ++v) {
                if (nameOf(static_cast<Key>(v)) != entry.key()) continue;
                known = true;
                // Indexing would insert a default Color for a key not yet in the map, so the map
                // should already hold every kind, as it does after LoadDefaultPalette.
                Read(entry.value(), std::string(field) + "." + entry.key(), map[static_cast<Key>(v)]);
            }
            // An unknown name adds one error and the remaining entries are still read.
            if (!known) Fail(std::string(field) + "." + entry.key(), "is no known kind");
        }
    }
    void Fail(const std::string& field, const std::string& why) {
        ++errors;
        Engine::Current().log().Write(file_ + ": colour field " + field + " " + why);
    }

  private:
    const nlohmann::json& root_;
    const std::string& file_;
};

}  // namespace

// Accepts "#" and six or eight hex digits in either case. On failure it returns false with out
// unchanged.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float channels[4] = {1, 1, 1, 1};
    // Takes two digits per channel: i runs 1, 3, 5 and, with alpha, 7. The length test guarantees
    // that the second digit exists.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // In "#FFA94D" the second pair is 10 * 16 + 9 = 169, which gives about 0.663.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Pairs each JSON key with a pointer to its member, so ApplyColors can fill them all in one loop.
// A new single colour needs an entry here before the file can set it.
const std::vector<std::pair<const char*, Color ColorSystem::*>>& ColorSystem::NamedColors() {
    static const std::vector<std::pair<const char*, Color ColorSystem::*>> fields = {
        {"buttonGrayBackEnable", &ColorSystem::buttonGrayBackEnable},
        {"buttonGrayBackDisable", &ColorSystem::buttonGrayBackDisable},
        {"textGrayEnable", &ColorSystem::textGrayEnable},
        {"textGrayDisable", &ColorSystem::textGrayDisable},
        {"textPositiveColor", &ColorSystem::textPositiveColor},
        {"textNegativeColor", &ColorSystem::textNegativeColor},
        {"skillActiveFrameColor", &ColorSystem::skillActiveFrameColor},
        {"skillPassiveFrameColor", &ColorSystem::skillPassiveFrameColor},
        {"autoTextEnableColor", &ColorSystem::autoTextEnableColor},
        {"autoTextDisableColor", &ColorSystem::autoTextDisableColor},
        {"winTextColor", &ColorSystem::winTextColor},
        {"loseTextColor", &ColorSystem::loseTextColor},
        {"endTextColor", &ColorSystem::endTextColor},
        {"relicColor", &ColorSystem::relicColor},
        {"damageNormalColor", &ColorSystem::damageNormalColor},
        {"damageEffectColor", &ColorSystem::damageEffectColor},
        {"damageCriColor", &ColorSystem::damageCriColor},
        {"damageDodgeColor", &ColorSystem::damageDodgeColor},
        {"damageMissColor", &ColorSystem::damageMissColor},
        {"damageBlockColor", &ColorSystem::damageBlockColor},
        {"damageShieldColor", &ColorSystem::damageShieldColor},
        {"effectInvincibilityColor", &ColorSystem::effectInvincibilityColor},
        {"effectBuffColor", &ColorSystem::effectBuffColor},
        {"effectDebuffColor", &ColorSystem::effectDebuffColor},
        {"effectRecoveryColor", &ColorSystem::effectRecoveryColor},
        {"effectRecoveryMpColor", &ColorSystem::effectRecoveryMpColor},
        {"effectRecoveryBpColor", &ColorSystem::effectRecoveryBpColor},
        {"effectResistColor", &ColorSystem::effectResistColor},
        {"effectBuffOutLineColor", &ColorSystem::effectBuffOutLineColor},
        {"effectDebuffOutLineColor", &ColorSystem::effectDebuffOutLineColor},
        {"effectPassiveOutLineColor", &ColorSystem::effectPassiveOutLineColor},
        {"effectActiveOutLineColor", &ColorSystem::effectActiveOutLineColor},
    };
    return fields;
}

void ColorSystem::OnAwake() {
    LoadDefaultPalette();
}

void ColorSystem::LoadDefaultPalette() {
    // Clearing before filling keeps a repeated call from doubling the lists. The single colours of
    // NamedColors are not reset here and keep what an earlier file gave them.
    gradeColors.clear();
    for (const char* c : kGrades)
        gradeColors.push_back(Hex(c));
    battlePositionColors.clear();
    for (const char* c : kPositions)
        battlePositionColors.push_back(Hex(c));
    elementColors.clear();
    for (const char* c : kElements)
        elementColors.push_back(Hex(c));
    // The slots exist already, so they are overwritten in place.
    for (size_t i = 0; i < enemyPowerTypeColors.size(); ++i)
        enemyPowerTypeColors[i] = Hex(kEnemyPowers[i]);
    for (int i = 0; i < kLootScrollTypeCount; ++i)
        scrollColors[static_cast<LootScrollType>(i)] = Hex(kScrolls[i]);
    for (int i = 0; i < kMoneyTypeCount; ++i)
        moneyColors[static_cast<MoneyType>(i)] = Hex(kMoneys[i]);

    Resources& resources = Engine::Current().resources();
    // The file is optional; without it the built-in tables are the whole palette.
    if (!resources.Exists(kColorsResource)) return;
    try {
        // The error count can be dropped because each problem has already been logged. If the text
        // fails to load with a ResourceError, the built-in colours stay in use.
        ApplyColors(resources.LoadText(kColorsResource));
    } catch (const ResourceError& error) {
        Engine::Current().log().Write(error.what());
    }
}

// Returns the number of errors, 0 when everything applied. Good entries take effect even when
// others fail.
int ColorSystem::ApplyColors(const TextResource& resource) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the return below.
    const nlohmann::json root = nlohmann::json::parse(resource.text, nullptr, false);
    if (!root.is_object()) {
        Engine::Current().log().Write(resource.file + ": the colour file is not a JSON object");
        return 1;
    }
    ColorReader reader(root, resource.file);
    for (const auto& [name, field] : NamedColors()) {
        // The search goes from known names to the file, so a top-level key that matches no field
        // is passed over without an error.
        if (auto it = root.find(name); it != root.end()) reader.Read(*it, name, this->*field);
    }
    reader.ReadList("enemyPowerTypeColors", enemyPowerTypeColors);
    reader.ReadList("gradeColors", gradeColors);
    reader.ReadList("battlePositionColors", battlePositionColors);
    reader.ReadList("elementColors", elementColors);
    reader.ReadMap("scrollColors", scrollColors, LootScrollTypeName, kLootScrollTypeCount);
    reader.ReadMap("moneyColors", moneyColors, MoneyTypeName, kMoneyTypeCount);
    return reader.errors;
}

namespace {
template <typename List>
Color At(const List& list, int index, const char* what) {
    // Stored kinds can lie outside their enumeration, so the index is tested at both ends. Grade 7
    // against five colours logs "no colour for grade 7" and gives white.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    Engine::Current().log().Write(std::string("no colour for ") + what + " " + std::to_string(index));
    return Color::White();
}
template <typename Key>
Color In(const std::map<Key, Color>& map, Key key, const char* what) {
    // Uses find because indexing would insert an entry, which a const map does not allow.
    if (auto it = map.find(key); it != map.end()) return it->second;
    Engine::Current().log().Write(std::string("no colour for ") + what + " " +
                                  std::to_string(static_cast<int>(key)));
    return Color::White();
}
}  // namespace

Color ColorSystem::GetGradeColor(GradeType gradeType) const {
    return At(gradeColors, static_cast<int>(gradeType), "grade");
}
Color ColorSystem::GetBattlePositionColor(BattlePositionType battlePositionType) const {
    return At(battlePositionColors, static_cast<int>(battlePositionType), "battle position");
}
Color ColorSystem::GetElementColor(ElementType elementType) const {
    return At(elementColors, static_cast<int>(elementType), "element");
}
Color ColorSystem::GetScrollColor(LootScrollType lootScrollType) const {
    return In(scrollColors, lootScrollType, "scroll");
}
Color ColorSystem::GetMoneyColor(MoneyType moneyType) const {
    return In(moneyColors, moneyType, "money");
}
Color ColorSystem::GetEnemyPowerTypeColor(EnemyPowerType enemyPowerType) const {
    return At(enemyPowerTypeColors, static_cast<int>(enemyPowerType), "enemy power");
}
// Takes a plain integer: 0 gives the buff colour and 1 the debuff colour. Any other value gives
// white without a log line, unlike the getters above.
Color ColorSystem::GetEffectTypeColor(int effectType) const {
    if (effectType == 0) return effectBuffColor;
    if (effectType == 1) return effectDebuffColor;
    return Color::White();
}

}  // namespace ravenmark
