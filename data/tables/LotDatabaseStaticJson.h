#pragma once
// The lots that turn currencies and scrolls into random characters and
// equipment: the cumulative grade tables they draw from, what one lot costs,
// how many lots a button buys and what a multi-lot guarantees. These are the
// summon and equipment screens' settings, kept as content
// ("GameData/Ravenmark - lotDatas").
#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ContentProblem.h"
#include "foundation/Enums.h"
#include "foundation/Singletons.h"
#include "platform/Resources.h"

namespace ravenmark {

class FieldReader;

// One currency a lot costs, per lot bought.
struct LotMoneyPrice {
    MoneyType moneyType = MoneyType::Coin;
    int64_t amount = 0;

    static constexpr const char* kRecordName = "LotMoneyPrice";
    void ReadFields(FieldReader& reader);
};

// One scroll kind a lot costs, per lot bought.
struct LotScrollPrice {
    LootScrollType scrollType = LootScrollType::NormalCharacterScroll;
    int64_t amount = 1;

    static constexpr const char* kRecordName = "LotScrollPrice";
    void ReadFields(FieldReader& reader);
};

struct LotData {
    std::string lotName;                                  // "RareCharacterLotByStone"
    std::string displayName;                              // localization key of the lot's title
    GameDataType gameDataType = GameDataType::Character;  // what it adds: Character, Equipment, Relic or Item
    int32_t page = 1;                                     // page of its screen's lot panel, from 1
    std::vector<int32_t> buttonCounts{1};                 // lots bought by each of its buttons
    std::vector<LotMoneyPrice> moneyPrices;               // tested and spent in this order
    std::vector<LotScrollPrice> scrollPrices;
    std::string gradePercents;  // name of the grade table a lot draws from
    // A multi-lot (any count but 1) whose first lot is this grade without a
    // draw (-1: none), and the table its other lots draw from.
    int32_t multiLotGuaranteedGrade = -1;
    std::string multiLotGradePercents;

    static constexpr const char* kRecordName = "LotData";
    void ReadFields(FieldReader& reader);
};

class LotDatabaseStaticJson : public SimpleStaticClass<LotDatabaseStaticJson> {
  public:
    static constexpr const char* ResourcePath = "GameData/Ravenmark - lotDatas";

    // Cumulative percentages: entry i is the exclusive upper bound of grade value i.
    std::vector<float> normalLotGradePercents;
    std::vector<float> rareLotGradePercents;
    std::vector<float> legendLotGradePercents;
    std::vector<float> legendEquipmentLotGradePercents;
    std::vector<float> normalItemLotGradePercents;
    std::vector<float> rareItemLotGradePercents;
    std::vector<LotData> lots;

    // Throws ContentFileError or ResourceError naming the file; the old lots stay if it cannot read.
    void Load();
    void LoadFrom(const Resources& resources);
    void LoadFromText(const std::string& text, const std::string& file);

    // The table of that field name ("rareLotGradePercents"), or null.
    const std::vector<float>* FindGradePercents(const std::string& name) const;
    const LotData* FindLot(const std::string& lotName) const;
    // The lots that add that kind, in file order.
    std::vector<const LotData*> LotsOf(GameDataType gameDataType) const;

    static constexpr const char* kRecordName = "LotDatabaseStaticJson";
    void ReadFields(FieldReader& reader);
};

}  // namespace ravenmark
