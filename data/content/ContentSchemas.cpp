// The kinds of content file of the data layer, for the generated JSON Schemas
// (data/json/Schema.h): the static tables, the definition folders, stages,
// character templates and the colour palette.
#include "data/json/Schema.h"
#include "data/localization/LocalizationDataTable.h"
#include "data/scenes/BookViewSettings.h"
#include "data/scenes/HomeViewSettings.h"
#include "data/scenes/SettingViewSettings.h"
#include "data/scenes/ShopViewSettings.h"
#include "data/scenes/StageSelectSettings.h"
#include "data/stages/StageData.h"
#include "data/tables/CharacterDatabaseStaticJson.h"
#include "data/tables/CharacterTemplate.h"
#include "data/tables/GameData.h"
#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "data/tables/ItemRecords.h"
#include "data/tables/LotDatabaseStaticJson.h"
#include "data/tables/ValueDatabaseStaticJson.h"
#include "foundation/presentation/ColorSystem.h"
#include "foundation/presentation/PresentationNames.h"

namespace ravenmark {
namespace {

std::string FileOf(const char* resourcePath) {
    return std::string(resourcePath) + ".json";
}

// The colour file is read by the presentation layer (ColorSystem::ApplyColors),
// which sits below the record reader; its shape is taken from the same lists.
SchemaJson ColourFile(SchemaDefs& defs) {
    // The definition goes into the caller's `defs`, so the returned schema is complete only
    // together with it. The ^ and $ are needed because a JSON Schema pattern may match anywhere in
    // a string. "#FFAA00" and "#FFAA0080" pass; "#FA0", "FFAA00" and a seven-digit value do not.
    defs.defs["colour"] = {{"title", "colour"},
                           {"description", "\"#RRGGBB\" or \"#RRGGBBAA\""},
                           {"type", "string"},
                           {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}};
    // The name must equal the key stored just above, or every reference below would point at
    // nothing. Sharing one reference keeps the pattern in a single place.
    const SchemaJson colour = SchemaDefs::Ref("colour");
    SchemaJson properties = SchemaJson::object();
    // Only the name matters to the schema; `member` is unused. A colour added to NamedColors is
    // therefore accepted in the file without a change here.
    for (const auto& [name, member] : ColorSystem::NamedColors())
        properties[name] = colour;
    // One colour per value of the enumeration, in stored order.
    auto list = [&](const EnumList& of) {
        // Equal minItems and maxItems fix the exact length, since a colour belongs to its
        // enumeration value by position alone. GradeType names five values, B to SSS, so a list of
        // four or six colours is rejected, and the description spells out which place is whose.
        return SchemaJson{{"description", "one colour per " + of.name + ": " + of.Listing()},
                          {"type", "array"},
                          {"items", colour},
                          {"minItems", of.values.size()},
                          {"maxItems", of.values.size()}};
    };
    // The lengths follow the RAVENMARK_ENUM_NAMES lists, catch-all values included: three enemy
    // powers, five grades, six battle positions counting All, and seven elements counting ALL.
    // Naming another value there makes the matching colour list one entry longer.
    properties["enemyPowerTypeColors"] = list(EnumNames<EnemyPowerType>::List());
    properties["gradeColors"] = list(EnumNames<GradeType>::List());
    properties["battlePositionColors"] = list(EnumNames<BattlePositionType>::List());
    properties["elementColors"] = list(EnumNames<ElementType>::List());
    // Colours by the kind's name.
    auto byName = [&](const char* what, int count, auto nameOf) {
        SchemaJson named = SchemaJson::object();
        // Values run from 0 to count - 1, so the enumeration has to be contiguous from zero. Two
        // values with the same name would fall on one key and leave a single property.
        for (int value = 0; value < count; ++value)
            named[nameOf(value)] = colour;
        // A misspelt kind is rejected as an additional property, but nothing is listed as
        // required, so a kind left out still passes.
        return SchemaJson{{"description", std::string("colours by ") + what},
                          {"type", "object"},
                          {"properties", named},
                          {"additionalProperties", false}};
    };
    // The loop counts in plain integers, hence the cast in the lambda. Keys come from the count
    // and the name function, not from the EnumNames list, so those two decide which scrolls the
    // file may colour.
    properties["scrollColors"] = byName("LootScrollType", kLootScrollTypeCount, [](int value) {
        return LootScrollTypeName(static_cast<LootScrollType>(value));
    });
    properties["moneyColors"] = byName(
        "MoneyType", kMoneyTypeCount, [](int value) { return MoneyTypeName(static_cast<MoneyType>(value)); });
    // As in the objects by name, an unknown top-level key fails while a missing one is accepted.
    return {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
}

// The initialiser runs during static initialisation, for its side effect; the value itself is not
// read. Because && stops at the first false, a registration that returned false would leave out
// all kinds after it. Each entry gives a name, a description, the file patterns and the function
// that builds the schema. Table is used for the files made of rows and Record for those holding
// one object, which includes the lot table; the colours pass ColourFile because they have no
// record type to derive a schema from.
const bool registered =
    ContentSchemas::Register({"character-table",
                              "The character table: every character, allies and enemies",
                              {FileOf(CharacterDatabaseStaticJson::ResourcePath)},
                              ContentSchemas::Table<GameData>}) &&
    ContentSchemas::Register({"level-table",
                              "The level table: per-level experience, rewards and costs",
                              {FileOf(ValueDatabaseStaticJson::ResourcePath)},
                              ContentSchemas::Table<ValueDatabaseStaticJson::ValueData>}) &&
    ContentSchemas::Register({"lot-table",
                              "The lots: grade tables, prices and what a multi-lot guarantees",
                              {FileOf(LotDatabaseStaticJson::ResourcePath)},
                              ContentSchemas::Record<LotDatabaseStaticJson>}) &&
    ContentSchemas::Register({"localization",
                              "The interface texts in every language",
                              {FileOf(LocalizationDataTable::ResourcePath)},
                              ContentSchemas::Table<LocalizationDataTable::LocalizationData>}) &&
    ContentSchemas::Register({"equipment",
                              "One equipment definition",
                              {std::string(ItemDatabaseResoucesLoad::EquipmentFolder) + "/**/*.json"},
                              ContentSchemas::Record<EquipmentData>}) &&
    ContentSchemas::Register({"relic",
                              "One relic definition",
                              {std::string(ItemDatabaseResoucesLoad::RelicFolder) + "/**/*.json"},
                              ContentSchemas::Record<RelicData>}) &&
    ContentSchemas::Register({"item",
                              "One item definition and its battle behaviour",
                              {std::string(ItemDatabaseResoucesLoad::ItemFolder) + "/**/*.json"},
                              ContentSchemas::Record<ItemData>}) &&
    ContentSchemas::Register({"stage",
                              "One stage of a battle mode",
                              {"GameData/StageData/**/*.json"},
                              ContentSchemas::Record<StageData>}) &&
    ContentSchemas::Register({"character-template",
                              "How a character's scene object looks, and its skills",
                              {"Characters/**/*.json"},
                              ContentSchemas::Record<CharacterTemplate>}) &&
    ContentSchemas::Register({"home-view-settings",
                              "The home screen: which tab of the bottom bar holds which view",
                              {FileOf(HomeViewSettings::kResource)},
                              ContentSchemas::Record<HomeViewSettings>}) &&
    ContentSchemas::Register({"setting-view-settings",
                              "The settings tab: its language buttons and the language each stores",
                              {FileOf(SettingViewSettings::kResource)},
                              ContentSchemas::Record<SettingViewSettings>}) &&
    ContentSchemas::Register({"stage-select-settings",
                              "The battle tab and the stage screen: labels and entries per row",
                              {FileOf(StageSelectSettings::kResource)},
                              ContentSchemas::Record<StageSelectSettings>}) &&
    ContentSchemas::Register({"book-view-settings",
                              "The collection book: its categories, character filters and entries per row",
                              {FileOf(BookViewSettings::kResource)},
                              ContentSchemas::Record<BookViewSettings>}) &&
    ContentSchemas::Register({"shop-view-settings",
                              "The shop tab: its categories, the product or free reward of each entry",
                              {FileOf(ShopViewSettings::kResource)},
                              ContentSchemas::Record<ShopViewSettings>}) &&
    ContentSchemas::Register({"colours",
                              "The named colours of the game's texts and frames",
                              {FileOf(ColorSystem::kColorsResource)},
                              ColourFile});

}  // namespace
}  // namespace ravenmark
