#pragma once
// Loot a stage may drop: one record class per kind, each of which grants
// itself into a LootInventory (the player layer's is player/DropLootGrants.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/stages/LootInventory.h"
#include "foundation/Enums.h"

namespace ravenmark {

class FieldReader;

class DropLootData {
  public:
    float dropPercentage = 100.0f;
    int32_t count = 1;
    int32_t idx = 0;

    virtual ~DropLootData() = default;

    virtual ravenmark::DropLootType DropLootType() const = 0;
    // Grants the entry into the inventory and tells onGranted of a new item,
    // character, equipment or relic. Experience grants nothing here: the
    // battle hands it out to each ally itself.
    virtual void AddDropLootToUserInventory(LootInventory& inventory) const = 0;
    // The entry's identity within its kind: idx, or the currency or scroll kind.
    virtual int GetIdx() const { return idx; }
    // Same kind and same GetIdx(); counts are not compared.
    bool EqualsType(const DropLootData& other) const {
        return DropLootType() == other.DropLootType() && GetIdx() == other.GetIdx();
    }
    virtual std::shared_ptr<DropLootData> DeepCopy() const = 0;
    // The class name, as content tags it.
    virtual const char* TypeName() const = 0;

    // Content tags a loot entry with its class name in "$type".
    static constexpr const char* kRecordFamily = "DropLootData";
    virtual void ReadFields(FieldReader& reader);

    // Told after a grant of an item, character, equipment or relic, with the
    // loot, so the screens above can list the new record (AddCombineData).
    static inline std::vector<std::function<void(const DropLootData&)>> onGranted;

  protected:
    void NotifyGranted() const;
};

using DropLootRef = std::shared_ptr<DropLootData>;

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
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddMoney(detailLootType, count);
    }
    void ReadFields(FieldReader& reader) override;
};

class ExpDropLootData final : public DropLootOf<ExpDropLootData, DropLootType::Exp> {
  public:
    const char* TypeName() const override { return "ExpDropLootData"; }
    void AddDropLootToUserInventory(LootInventory&) const override {}
};

class ScrollDropLootData final : public DropLootOf<ScrollDropLootData, DropLootType::Scroll> {
  public:
    LootScrollType detailLootType = LootScrollType::NormalCharacterScroll;
    int GetIdx() const override { return ToInt(detailLootType); }
    const char* TypeName() const override { return "ScrollDropLootData"; }
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddScroll(detailLootType, count);
    }
    void ReadFields(FieldReader& reader) override;
};

class ItemDropLootData final : public DropLootOf<ItemDropLootData, DropLootType::Item> {
  public:
    const char* TypeName() const override { return "ItemDropLootData"; }
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddItem(idx, count);
        NotifyGranted();
    }
};

// One new character whatever count says.
class CharacterDropLootData final : public DropLootOf<CharacterDropLootData, DropLootType::Character> {
  public:
    const char* TypeName() const override { return "CharacterDropLootData"; }
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddCharacter(idx);
        NotifyGranted();
    }
};

// One new equipment piece whatever count says.
class EquipmentDropLootData final : public DropLootOf<EquipmentDropLootData, DropLootType::Equipment> {
  public:
    const char* TypeName() const override { return "EquipmentDropLootData"; }
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddEquipment(idx);
        NotifyGranted();
    }
};

class RelicDropLootData final : public DropLootOf<RelicDropLootData, DropLootType::Relic> {
  public:
    const char* TypeName() const override { return "RelicDropLootData"; }
    void AddDropLootToUserInventory(LootInventory& inventory) const override {
        inventory.AddRelic(idx, count);
        NotifyGranted();
    }
};

}  // namespace ravenmark
