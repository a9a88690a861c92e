#include "data/tables/LotDatabaseStaticJson.h"

#include "data/json/RecordFolder.h"
#include "platform/Engine.h"

namespace ravenmark {

template <>
const Schema<LotMoneyPrice>& SchemaOf<LotMoneyPrice>() {
    using P = LotMoneyPrice;
    static const Schema<P> schema =
        Schema<P>()
            .Enum("moneyType", &P::moneyType, MoneyType::Coin, MoneyType::TransStone, "MoneyType")
            .Add("amount", &P::amount);
    return schema;
}

template <>
const Schema<LotScrollPrice>& SchemaOf<LotScrollPrice>() {
    using P = LotScrollPrice;
    static const Schema<P> schema =
        Schema<P>()
            .Enum("scrollType", &P::scrollType, LootScrollType::NormalCharacterScroll,
                  LootScrollType::RelicsScroll, "LootScrollType")
            .Add("amount", &P::amount);
    return schema;
}

template <>
const Schema<LotData>& SchemaOf<LotData>() {
    using L = LotData;
    static const Schema<L> schema =
        Schema<L>()
            .Add("lotName", &L::lotName)
            .Add("displayName", &L::displayName)
            .Enum("gameDataType", &L::gameDataType, GameDataType::Character, GameDataType::Item,
                  "GameDataType (1 Character, 2 Equipment, 3 Relic, 4 Item)")
            .Add("page", &L::page)
            .Add("buttonCounts", &L::buttonCounts)
            .Add("moneyPrices", &L::moneyPrices)
            .Add("scrollPrices", &L::scrollPrices)
            .Add("gradePercents", &L::gradePercents)
            .Add("multiLotGuaranteedGrade", &L::multiLotGuaranteedGrade)
            .Add("multiLotGradePercents", &L::multiLotGradePercents);
    return schema;
}

template <>
const Schema<LotDatabaseStaticJson>& SchemaOf<LotDatabaseStaticJson>() {
    using T = LotDatabaseStaticJson;
    static const Schema<T> schema =
        Schema<T>()
            .Add("normalLotGradePercents", &T::normalLotGradePercents)
            .Add("rareLotGradePercents", &T::rareLotGradePercents)
            .Add("legendLotGradePercents", &T::legendLotGradePercents)
            .Add("legendEquipmentLotGradePercents", &T::legendEquipmentLotGradePercents)
            .Add("normalItemLotGradePercents", &T::normalItemLotGradePercents)
            .Add("rareItemLotGradePercents", &T::rareItemLotGradePercents)
            .Add("lots", &T::lots);
    return schema;
}

void LotDatabaseStaticJson::Load() {
    LoadFrom(Engine::Current().resources());
}

void LotDatabaseStaticJson::LoadFrom(const Resources& resources) {
    TextResource resource = resources.LoadText(ResourcePath);
    LoadFromText(resource.text, resource.file);
}

void LotDatabaseStaticJson::LoadFromText(const std::string& text, const std::string& file) {
    ContentProblems problems;
    LotDatabaseStaticJson read = ReadRecordText<LotDatabaseStaticJson>(TextResource{ResourcePath, file, text},
                                                                       ReadMode::Game, problems);
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    *this = std::move(read);
}

const std::vector<float>* LotDatabaseStaticJson::FindGradePercents(const std::string& name) const {
    if (name == "normalLotGradePercents") return &normalLotGradePercents;
    if (name == "rareLotGradePercents") return &rareLotGradePercents;
    if (name == "legendLotGradePercents") return &legendLotGradePercents;
    if (name == "legendEquipmentLotGradePercents") return &legendEquipmentLotGradePercents;
    if (name == "normalItemLotGradePercents") return &normalItemLotGradePercents;
    if (name == "rareItemLotGradePercents") return &rareItemLotGradePercents;
    return nullptr;
}

const LotData* LotDatabaseStaticJson::FindLot(const std::string& lotName) const {
    for (const LotData& lot : lots)
        if (lot.lotName == lotName) return &lot;
    return nullptr;
}

std::vector<const LotData*> LotDatabaseStaticJson::LotsOf(GameDataType gameDataType) const {
    std::vector<const LotData*> found;
    for (const LotData& lot : lots)
        if (lot.gameDataType == gameDataType) found.push_back(&lot);
    return found;
}

}  // namespace ravenmark
