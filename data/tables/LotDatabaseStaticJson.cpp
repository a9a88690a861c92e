/*
 * Turns the lot settings text into records and answers lookups on them by name or kind. Load
 * passes the engine's resources to LoadFrom, which fetches the text and passes it to LoadFromText,
 * where parsing and the swap of contents happen. The lookups scan the vectors in order and return
 * pointers into this object, so a LotData pointer must not be kept across another load.
 */
#include "data/tables/LotDatabaseStaticJson.h"

#include "data/json/RecordFolder.h"
#include "platform/Engine.h"

namespace ravenmark {

void LotMoneyPrice::ReadFields(FieldReader& r) {
    r.Read("moneyType", moneyType, Only(MoneyType::Coin, MoneyType::TransStone, "lot currency"));
    r.Read("amount", amount);
}

void LotScrollPrice::ReadFields(FieldReader& r) {
    r.Read("scrollType", scrollType);
    r.Read("amount", amount);
}

void LotData::ReadFields(FieldReader& r) {
    r.Read("lotName", lotName);
    r.Read("displayName", displayName);
    r.Read("gameDataType", gameDataType, Only(GameDataType::Character, GameDataType::Item, "lot kind"));
    r.Read("page", page);
    r.Read("buttonCounts", buttonCounts);
    r.Read("moneyPrices", moneyPrices);
    r.Read("scrollPrices", scrollPrices);
    r.Read("gradePercents", gradePercents);
    r.Read("multiLotGuaranteedGrade", multiLotGuaranteedGrade);
    r.Read("multiLotGradePercents", multiLotGradePercents);
}

void LotDatabaseStaticJson::ReadFields(FieldReader& r) {
    r.Read("normalLotGradePercents", normalLotGradePercents);
    r.Read("rareLotGradePercents", rareLotGradePercents);
    r.Read("legendLotGradePercents", legendLotGradePercents);
    r.Read("legendEquipmentLotGradePercents", legendEquipmentLotGradePercents);
    r.Read("normalItemLotGradePercents", normalItemLotGradePercents);
    r.Read("rareItemLotGradePercents", rareItemLotGradePercents);
    r.Read("lots", lots);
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
    // The text is read into a separate object, and this throw comes before the assignment, so a
    // bad file never leaves a half-filled table.
    if (!problems.empty()) throw ContentFileError(std::move(problems));
    *this = std::move(read);
}

// The strings repeat the keys used in ReadFields, and LotData names its table by one of them. A
// new table needs a line in both places; an unknown or empty name gives null, which the caller
// must test.
const std::vector<float>* LotDatabaseStaticJson::FindGradePercents(const std::string& name) const {
    if (name == "normalLotGradePercents") return &normalLotGradePercents;
    if (name == "rareLotGradePercents") return &rareLotGradePercents;
    if (name == "legendLotGradePercents") return &legendLotGradePercents;
    if (name == "legendEquipmentLotGradePercents") return &legendEquipmentLotGradePercents;
    if (name == "normalItemLotGradePercents") return &normalItemLotGradePercents;
    if (name == "rareItemLotGradePercents") return &rareItemLotGradePercents;
    return nullptr;
}

// If two lots share a name, the first in file order wins.
const LotData* LotDatabaseStaticJson::FindLot(const std::string& lotName) const {
    for (const LotData& lot : lots)
        if (lot.lotName == lotName) return &lot;
    return nullptr;
}

// No match gives an empty vector. The pointers refer to elements of lots and end with its
// contents.
std::vector<const LotData*> LotDatabaseStaticJson::LotsOf(GameDataType gameDataType) const {
    std::vector<const LotData*> found;
    for (const LotData& lot : lots)
        if (lot.gameDataType == gameDataType) found.push_back(&lot);
    return found;
}

}  // namespace ravenmark
