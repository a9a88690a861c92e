#include "data/stages/DropLootData.h"

namespace ravenmark {

void DropLootData::NotifyGranted() const {
    // Over a copy: a listener that subscribes or leaves while being told
    // changes the next grant, not this one.
    auto listeners = onGranted;
    for (const auto& listener : listeners)
        if (listener) listener(*this);
}

template <>
const Schema<DropLootData>& SchemaOf<DropLootData>() {
    using D = DropLootData;
    static const Schema<D> schema =
        Schema<D>().Add("dropPercentage", &D::dropPercentage).Add("count", &D::count).Add("idx", &D::idx);
    return schema;
}

template <>
const Schema<MoneyDropLootData>& SchemaOf<MoneyDropLootData>() {
    using D = MoneyDropLootData;
    static const Schema<D> schema =
        Schema<D>()
            .Inherit(SchemaOf<DropLootData>())
            .Enum("detailLootType", &D::detailLootType, MoneyType::Coin, MoneyType::Other, "MoneyType");
    return schema;
}

template <>
const Schema<ScrollDropLootData>& SchemaOf<ScrollDropLootData>() {
    using D = ScrollDropLootData;
    static const Schema<D> schema =
        Schema<D>()
            .Inherit(SchemaOf<DropLootData>())
            .Enum("detailLootType", &D::detailLootType, LootScrollType::NormalCharacterScroll,
                  LootScrollType::RelicsScroll, "LootScrollType");
    return schema;
}

// The kinds without fields of their own read the common three.
#define RAVENMARK_PLAIN_LOOT_SCHEMA(Kind)                                                    \
    template <>                                                                              \
    const Schema<Kind>& SchemaOf<Kind>() {                                                   \
        static const Schema<Kind> schema = Schema<Kind>().Inherit(SchemaOf<DropLootData>()); \
        return schema;                                                                       \
    }
RAVENMARK_PLAIN_LOOT_SCHEMA(ExpDropLootData)
RAVENMARK_PLAIN_LOOT_SCHEMA(ItemDropLootData)
RAVENMARK_PLAIN_LOOT_SCHEMA(CharacterDropLootData)
RAVENMARK_PLAIN_LOOT_SCHEMA(EquipmentDropLootData)
RAVENMARK_PLAIN_LOOT_SCHEMA(RelicDropLootData)
#undef RAVENMARK_PLAIN_LOOT_SCHEMA

namespace {
const char* const Family = "DropLootData";
const bool registered =
    RecordKinds<DropLootData>::Register<MoneyDropLootData>(Family, "MoneyDropLootData") &&
    RecordKinds<DropLootData>::Register<ExpDropLootData>(Family, "ExpDropLootData") &&
    RecordKinds<DropLootData>::Register<ScrollDropLootData>(Family, "ScrollDropLootData") &&
    RecordKinds<DropLootData>::Register<ItemDropLootData>(Family, "ItemDropLootData") &&
    RecordKinds<DropLootData>::Register<CharacterDropLootData>(Family, "CharacterDropLootData") &&
    RecordKinds<DropLootData>::Register<EquipmentDropLootData>(Family, "EquipmentDropLootData") &&
    RecordKinds<DropLootData>::Register<RelicDropLootData>(Family, "RelicDropLootData");
}  // namespace

}  // namespace ravenmark
