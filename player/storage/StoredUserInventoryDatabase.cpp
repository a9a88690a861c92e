#include "player/UserInventoryDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;
using Inventory = UserInventoryDatabase;

namespace {

const char* kEquipment = "UserInventoryDatabase+UserEquipmentData";
const char* kRelic = "UserInventoryDatabase+UserRelicData";
const char* kItem = "UserInventoryDatabase+UserItemData";

// Relics and items are both an idx with a count.
template <typename Entry>
WriteValue CountedList(GraphBuilder& builder, const char* className, const std::list<Entry>& entries) {
    std::vector<WriteValue> records;
    for (const Entry& entry : entries) {
        auto record = builder.NewGameObject(className);
        B::Add(*record, "idx", B::Int32(), WriteValue::Int32(entry.idx));
        B::Add(*record, "count", B::Int32(), WriteValue::Int32(entry.count));
        records.push_back(WriteValue::Ref(std::move(record)));
    }
    return builder.List(B::GameClass(className), std::move(records));
}

template <typename Entry>
std::list<Entry> ReadCountedList(const GraphView& view, const Value& value, const char* className,
                                 const std::string& where) {
    std::list<Entry> entries;
    const auto items = view.List(value, StoredSizes::GrownList, where);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string at = GraphView::Index(where, i);
        const nrbf::Object& record = view.Class(items[i], className, at);
        entries.push_back({view.Int32(*view.Member(record, "idx", at), at + ".idx"),
                           view.Int32(*view.Member(record, "count", at), at + ".count")});
    }
    return entries;
}

}  // namespace

std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserInventoryDatabase& db, GraphBuilder& builder) {
    auto root = builder.NewGameObject(Inventory::ClassName);
    B::Add(*root, "relics", B::ListOf(B::GameClass(kRelic)), CountedList(builder, kRelic, db.relics));
    std::vector<WriteValue> pieces;
    for (const auto& piece : db.equipments) {
        auto record = builder.NewGameObject(kEquipment);
        B::Add(*record, "uid", B::String(), WriteValue::Text(piece.uid));
        B::Add(*record, "idx", B::Int32(), WriteValue::Int32(piece.idx));
        B::Add(*record, "upgrade", B::Int32(), WriteValue::Int32(piece.upgrade));
        B::Add(*record, "equipedCharacterUId", B::String(), WriteValue::Text(piece.equipedCharacterUId));
        B::Add(*record, "isLocked", B::Bool(), WriteValue::Bool(piece.isLocked));
        pieces.push_back(WriteValue::Ref(std::move(record)));
    }
    B::Add(*root, "equipments", B::ListOf(B::GameClass(kEquipment)),
           builder.List(B::GameClass(kEquipment), std::move(pieces)));
    B::Add(*root, "items", B::ListOf(B::GameClass(kItem)), CountedList(builder, kItem, db.items));
    const StoredType deck = B::ArrayOf(B::Int32());
    std::vector<WriteValue> decks;
    for (const auto& slots : db.placedRelicDecks) {
        std::vector<WriteValue> values;
        for (int32_t idx : slots)
            values.push_back(WriteValue::Int32(idx));
        decks.push_back(builder.Array(B::Int32(), std::move(values)));
    }
    B::Add(*root, "placedRelicDecks", B::ListOf(deck), builder.List(deck, std::move(decks)));
    B::Add(*root, "itemMaxCountLevel", B::Int32(), WriteValue::Int32(db.itemMaxCountLevel));
    return root;
}

std::unique_ptr<UserInventoryDatabase> UserInventoryDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object) {
    auto db = std::make_unique<Inventory>(Inventory::Empty{});
    const std::string at = Inventory::ClassName;
    auto field = [&](const char* name) -> const Value& { return *view.Member(object, name, at); };
    auto path = [&](const char* name) { return at + "." + name; };
    db->relics = ReadCountedList<Inventory::UserRelicData>(view, field("relics"), kRelic, path("relics"));
    const auto pieces = view.List(field("equipments"), StoredSizes::GrownList, path("equipments"));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string where = GraphView::Index(path("equipments"), i);
        const nrbf::Object& record = view.Class(pieces[i], kEquipment, where);
        auto member = [&](const char* name) -> const Value& { return *view.Member(record, name, where); };
        db->equipments.push_back({view.String(member("uid"), where + ".uid"),
                                  view.Int32(member("idx"), where + ".idx"),
                                  view.Int32(member("upgrade"), where + ".upgrade"),
                                  view.String(member("equipedCharacterUId"), where + ".equipedCharacterUId"),
                                  view.Bool(member("isLocked"), where + ".isLocked")});
    }
    db->items = ReadCountedList<Inventory::UserItemData>(view, field("items"), kItem, path("items"));
    const auto decks =
        view.List(field("placedRelicDecks"), StoredSizes::RelicDecks, path("placedRelicDecks"));
    for (size_t i = 0; i < decks.size(); ++i)
        db->placedRelicDecks.push_back(view.Int32Array(decks[i], StoredSizes::RelicDeckSlots,
                                                       GraphView::Index(path("placedRelicDecks"), i)));
    db->itemMaxCountLevel = view.Int32(field("itemMaxCountLevel"), path("itemMaxCountLevel"));
    return db;
}

}  // namespace ravenmark
