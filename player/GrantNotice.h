#pragma once
// Told when a character, an equipment piece, an item or a relic joins the
// player's records, whatever granted it (a stage drop, a shop pack, a lot),
// with the new or grown record,
// so the screens that list those records add it. The screens subscribe; this
// layer never knows them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "player/UserCharacterDatabase.h"
#include "player/UserInventoryDatabase.h"

namespace ravenmark {

template <typename Record>
class GrantNotice {
  public:
    using Listener = std::function<void(Record&)>;

    // One listener per key: subscribing again under the same key replaces it,
    // so wiring that runs twice never tells a screen twice.
    static void Subscribe(const std::string& key, Listener listener) {
        for (auto& [listed, existing] : Listeners()) {
            if (listed == key) {
                existing = std::move(listener);
                return;
            }
        }
        Listeners().emplace_back(key, std::move(listener));
    }
    static void Unsubscribe(const std::string& key) {
        std::erase_if(Listeners(), [&](const auto& entry) { return entry.first == key; });
    }

    // In subscription order, over a copy of the list: a listener that subscribes
    // or leaves while being told changes the next notice, not this one.
    static void Raise(Record& record) {
        auto snapshot = Listeners();
        for (const auto& [key, listener] : snapshot)
            if (listener) listener(record);
    }

  private:
    static std::vector<std::pair<std::string, Listener>>& Listeners() {
        static std::vector<std::pair<std::string, Listener>> listeners;
        return listeners;
    }
};

using CharacterGrantNotice = GrantNotice<UserCharacterDatabase::UserCharacterData>;
using EquipmentGrantNotice = GrantNotice<UserInventoryDatabase::UserEquipmentData>;
using ItemGrantNotice = GrantNotice<UserInventoryDatabase::UserItemData>;
using RelicGrantNotice = GrantNotice<UserInventoryDatabase::UserRelicData>;

// A new character of that idx in the roster (AddNewCharacter), then the notice.
UserCharacterDatabase::UserCharacterData& GrantCharacter(int32_t idx);
// A new equipment piece of that idx in the inventory (AddEquipment), then the notice.
UserInventoryDatabase::UserEquipmentData& GrantEquipment(int32_t idx);
// `count` more of the item (AddItem), then the notice with its stack.
UserInventoryDatabase::UserItemData& GrantItem(int32_t idx, int32_t count);
// `count` more copies of the relic (AddRelic), then the notice with its entry.
UserInventoryDatabase::UserRelicData& GrantRelic(int32_t idx, int32_t count);

}  // namespace ravenmark
