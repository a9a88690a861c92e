/*
 * Stores relics, equipment, items, relic decks and the item count level as one record, and reads
 * them back. Relics and items have the same shape, so a pair of templates writes and reads both,
 * told apart by the class name passed in. Equipment has its own layout and is handled in the main
 * functions. On reading, the grown lists share one large limit, while the decks have small fixed
 * ones.
 */
#include "player/UserInventoryDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;
using Inventory = UserInventoryDatabase;

namespace {

// These three names are used on both sides: for the layouts when writing and for the expected
// class of each element when reading. Inventories already stored carry them, so they must not
// change.
const char* kEquipment = "UserInventoryDatabase+UserEquipmentData";
const char* kRelic = "UserInventoryDatabase+UserRelicData";
const char* kItem = "UserInventoryDatabase+UserItemData";

// Relics and items are both an idx with a count.
template <typename Entry>
WriteValue CountedList(GraphBuilder& builder, const char* className, const std::list<Entry>& entries) {
    // The order idx, then count, is repeated in the Record call below; both are int32, so only
    // position tells them apart.
    const auto& layout = builder.GameLayout(className, {{"idx", B::Int32()}, {"count", B::Int32()}});
    std::vector<WriteValue> records;
    records.reserve(entries.size());
    for (const Entry& entry : entries)
        records.push_back(
            builder.Record(layout, {WriteValue::Int32(entry.idx), WriteValue::Int32(entry.count)}));
    return builder.List(B::GameClass(className), records);
}

// The inverse of CountedList. Entry must accept a braced idx and count in that order; since both
// are int32, a struct with the two swapped would still compile and read counts as indices. An
// empty stored list gives an empty result.
template <typename Entry>
std::list<Entry> ReadCountedList(const GraphView& view, const Value& value, const char* className,
                                 const FieldPath& where) {
    std::list<Entry> entries;
    const auto items = view.List(value, StoredSizes::GrownList, where);
    for (size_t i = 0; i < items.size(); ++i) {
        const FieldPath at = where[i];
        const nrbf::Object& record = view.Class(items[i], className, at);
        entries.push_back({view.Int32(*view.Member(record, "idx", at), at / "idx"),
                           view.Int32(*view.Member(record, "count", at), at / "count")});
    }
    return entries;
}

}  // namespace

WriteValue ToStoredGraph(const UserInventoryDatabase& db, GraphBuilder& builder) {
    const StoredType number = B::Int32(), text = B::String(), piece = B::GameClass(kEquipment),
                     deck = B::ArrayOf(number);
    const auto& pieceLayout = builder.GameLayout(kEquipment, {{"uid", text},
                                                              {"idx", number},
                                                              {"upgrade", number},
                                                              {"equipedCharacterUId", text},
                                                              {"isLocked", B::Bool()}});
    // The element types named here for relics and items must match the class names given to
    // CountedList below, which builds the actual lists.
    const auto& layout =
        builder.GameLayout(Inventory::ClassName, {{"relics", B::ListOf(B::GameClass(kRelic))},
                                                  {"equipments", B::ListOf(piece)},
                                                  {"items", B::ListOf(B::GameClass(kItem))},
                                                  {"placedRelicDecks", B::ListOf(deck)},
                                                  {"itemMaxCountLevel", number}});
    // Each collection is built into a local before the inventory record that refers to it, so the
    // final Record call only has to list them in layout order.
    const WriteValue relics = CountedList(builder, kRelic, db.relics);
    std::vector<WriteValue> pieces;
    pieces.reserve(db.equipments.size());
    // By reference, because the uid texts are views into the database; views into a copied element
    // would dangle once the loop moved on.
    for (const auto& p : db.equipments)
        pieces.push_back(builder.Record(
            pieceLayout, {WriteValue::Text(p.uid), WriteValue::Int32(p.idx), WriteValue::Int32(p.upgrade),
                          WriteValue::Text(p.equipedCharacterUId), WriteValue::Bool(p.isLocked)}));
    const WriteValue equipments = builder.List(piece, pieces);
    const WriteValue items = CountedList(builder, kItem, db.items);
    std::vector<WriteValue> decks, values;
    // Slots are plain numbers, so there is no null case as in the character decks: each is written
    // as it stands, zero included. Slots 4, 0, 7 give three elements in that order, which keeps
    // every relic in its place.
    for (const auto& slots : db.placedRelicDecks) {
        values.clear();
        for (int32_t idx : slots)
            values.push_back(WriteValue::Int32(idx));
        decks.push_back(builder.Array(number, values));
    }
    return builder.Record(layout, {relics, equipments, items, builder.List(deck, decks),
                                   WriteValue::Int32(db.itemMaxCountLevel)});
}

std::unique_ptr<UserInventoryDatabase> UserInventoryDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object) {
    // Relics and items are assigned whole below, while equipment and decks are appended one by one
    // to what this constructor leaves.
    auto db = std::make_unique<Inventory>(Inventory::Empty{});
    const FieldPath at = Inventory::ClassName;
    auto field = [&](const char* name) -> const Value& { return *view.Member(object, name, at); };
    auto path = [&](const char* name) { return at / name; };
    db->relics = ReadCountedList<Inventory::UserRelicData>(view, field("relics"), kRelic, path("relics"));
    const FieldPath piecesAt = path("equipments");
    const auto pieces = view.List(field("equipments"), StoredSizes::GrownList, piecesAt);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const FieldPath where = piecesAt[i];
        const nrbf::Object& record = view.Class(pieces[i], kEquipment, where);
        auto member = [&](const char* name) -> const Value& { return *view.Member(record, name, where); };
        // The order must be that of the struct's members. Both uid and equipedCharacterUId are
        // texts, so exchanging them would compile and make a piece answer to its wearer's uid.
        db->equipments.push_back({view.String(member("uid"), where / "uid"),
                                  view.Int32(member("idx"), where / "idx"),
                                  view.Int32(member("upgrade"), where / "upgrade"),
                                  view.String(member("equipedCharacterUId"), where / "equipedCharacterUId"),
                                  view.Bool(member("isLocked"), where / "isLocked")});
    }
    db->items = ReadCountedList<Inventory::UserItemData>(view, field("items"), kItem, path("items"));
    const FieldPath decksAt = path("placedRelicDecks");
    // At most 3 decks of 3 slots, nine numbers in all; shorter decks keep their own length, since
    // nothing here pads them.
    const auto decks = view.List(field("placedRelicDecks"), StoredSizes::RelicDecks, decksAt);
    for (size_t i = 0; i < decks.size(); ++i)
        db->placedRelicDecks.push_back(view.Int32Array(decks[i], StoredSizes::RelicDeckSlots, decksAt[i]));
    db->itemMaxCountLevel = view.Int32(field("itemMaxCountLevel"), path("itemMaxCountLevel"));
    return db;
}

}  // namespace ravenmark
