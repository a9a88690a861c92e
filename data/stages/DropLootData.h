#pragma once
// Loot a stage may drop: one record class per kind. The player layer grants
// them (player/DropLootGrants.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/json/RecordKinds.h"
#include "foundation/Enums.h"

namespace ravenmark {

class DropLootData {
  public:
    float dropPercentage = 100.0f;
    int32_t count = 1;
    int32_t idx = 0;

    virtual ~DropLootData() = default;

    virtual ravenmark::DropLootType DropLootType() const = 0;
    // The entry's identity within its kind: idx, or the currency or scroll kind.
    virtual int GetIdx() const { return idx; }
    // Same kind and same GetIdx(); counts are not compared.
    bool EqualsType(const DropLootData& other) const {
        return DropLootType() == other.DropLootType() && GetIdx() == other.GetIdx();
    }
    virtual std::shared_ptr<DropLootData> DeepCopy() const = 0;
    // The class name, as content tags it.
    virtual const char* TypeName() const = 0;

    // Told after a grant of an item, character, equipment or relic, with the
    // loot, so the screens above can list the new record (AddCombineData).
    static inline std::vector<std::function<void(const DropLootData&)>> onGranted;
    // Tells onGranted; called by the grant (player/DropLootGrants.h).
    void NotifyGranted() const;
};

using DropLootRef = std::shared_ptr<DropLootData>;

template <>
const Schema<DropLootData>& SchemaOf<DropLootData>();

// The seven kinds. Money and scrolls are told apart by detailLootType.
template <typename Self, ravenmark::DropLootType Kind>
class DropLootOf : public DropLootData {
  public:
    ravenmark::DropLootType DropLootType() const override { return Kind; }
    std::shared_ptr<DropLootData> DeepCopy() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
};

class MoneyDropLootData final : public DropLootOf<MoneyDropLootData, DropLootType::Money> {
  public:
    MoneyType detailLootType = MoneyType::Coin;
    int GetIdx() const override { return ToInt(detailLootType); }
    const char* TypeName() const override { return "MoneyDropLootData"; }
};

class ExpDropLootData final : public DropLootOf<ExpDropLootData, DropLootType::Exp> {
  public:
    const char* TypeName() const override { return "ExpDropLootData"; }
};

class ScrollDropLootData final : public DropLootOf<ScrollDropLootData, DropLootType::Scroll> {
  public:
    LootScrollType detailLootType = LootScrollType::NormalCharacterScroll;
    int GetIdx() const override { return ToInt(detailLootType); }
    const char* TypeName() const override { return "ScrollDropLootData"; }
};

class ItemDropLootData final : public DropLootOf<ItemDropLootData, DropLootType::Item> {
  public:
    const char* TypeName() const override { return "ItemDropLootData"; }
};

// One new character whatever count says.
class CharacterDropLootData final : public DropLootOf<CharacterDropLootData, DropLootType::Character> {
  public:
    const char* TypeName() const override { return "CharacterDropLootData"; }
};

// One new equipment piece whatever count says.
class EquipmentDropLootData final : public DropLootOf<EquipmentDropLootData, DropLootType::Equipment> {
  public:
    const char* TypeName() const override { return "EquipmentDropLootData"; }
};

class RelicDropLootData final : public DropLootOf<RelicDropLootData, DropLootType::Relic> {
  public:
    const char* TypeName() const override { return "RelicDropLootData"; }
};

}  // namespace ravenmark
