/*
 * Reads loot records from content, registers the concrete kinds under their tag names and tells
 * listeners about grants. The kinds without a ReadFields of their own use the base fields alone.
 */
#include "data/stages/DropLootData.h"

#include "data/json/FieldReader.h"

namespace ravenmark {

void DropLootData::NotifyGranted() const {
    // Over a copy: a listener that subscribes or leaves while being told
    // changes the next grant, not this one.
    auto listeners = onGranted;
    // Calling an empty std::function throws, so empty entries are skipped.
    for (const auto& listener : listeners)
        if (listener) listener(*this);
}

void DropLootData::ReadFields(FieldReader& r) {
    r.Read("dropPercentage", dropPercentage, Range(0, 100));
    r.Read("count", count, AtLeast(0));
    r.Read("idx", idx);
}

// The base fields come first, then the currency. An idx is still read for money, but GetIdx
// answers with detailLootType instead.
void MoneyDropLootData::ReadFields(FieldReader& r) {
    DropLootData::ReadFields(r);
    r.Read("detailLootType", detailLootType);
}

void ScrollDropLootData::ReadFields(FieldReader& r) {
    DropLootData::ReadFields(r);
    r.Read("detailLootType", detailLootType);
}

namespace {
// These objects exist for their constructors, which run during static initialization. Each string
// has to match the "$type" tag in the content and the class's TypeName, and a new kind needs a
// line here as well.
const KindRegistrar<DropLootData, MoneyDropLootData> registeredMoneyDropLootData("MoneyDropLootData");
const KindRegistrar<DropLootData, ExpDropLootData> registeredExpDropLootData("ExpDropLootData");
const KindRegistrar<DropLootData, ScrollDropLootData> registeredScrollDropLootData("ScrollDropLootData");
const KindRegistrar<DropLootData, ItemDropLootData> registeredItemDropLootData("ItemDropLootData");
const KindRegistrar<DropLootData, CharacterDropLootData> registeredCharacterDropLootData(
    "CharacterDropLootData");
const KindRegistrar<DropLootData, EquipmentDropLootData> registeredEquipmentDropLootData(
    "EquipmentDropLootData");
const KindRegistrar<DropLootData, RelicDropLootData> registeredRelicDropLootData("RelicDropLootData");
}  // namespace

}  // namespace ravenmark
