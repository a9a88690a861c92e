#include "player/UserCharacterDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;
using Roster = UserCharacterDatabase;

namespace {

const char* kCharacter = "UserCharacterDatabase+UserCharacterData";

}  // namespace

std::shared_ptr<nrbf::WriteObject> ToStoredGraph(const UserCharacterDatabase& db, GraphBuilder& builder) {
    auto root = builder.NewGameObject(Roster::ClassName);
    std::vector<WriteValue> characters;
    for (const auto& character : db.characters) {
        auto record = builder.NewGameObject(kCharacter);
        B::Add(*record, "uid", B::String(), WriteValue::Text(character.uid));
        B::Add(*record, "idx", B::Int32(), WriteValue::Int32(character.idx));
        B::Add(*record, "level", B::Int32(), WriteValue::Int32(character.level));
        B::Add(*record, "upgrade", B::Int32(), WriteValue::Int32(character.upgrade));
        B::Add(*record, "transcendence", B::Int32(), WriteValue::Int32(character.transcendence));
        B::Add(*record, "exp", B::Int32(), WriteValue::Int32(character.exp));
        std::vector<std::pair<WriteValue, WriteValue>> slots;
        for (const auto& [slot, uid] : character.equipedEquipments)
            slots.emplace_back(WriteValue::Int32(slot), WriteValue::Text(uid));
        B::Add(*record, "equipedEquipments", B::DictionaryOf(B::Int32(), B::String()),
               builder.Dictionary(B::Int32(), B::String(), std::move(slots)));
        B::Add(*record, "isLocked", B::Bool(), WriteValue::Bool(character.isLocked));
        characters.push_back(WriteValue::Ref(std::move(record)));
    }
    B::Add(*root, "characters", B::ListOf(B::GameClass(kCharacter)),
           builder.List(B::GameClass(kCharacter), std::move(characters)));
    const StoredType deck = B::ArrayOf(B::String());
    std::vector<WriteValue> decks;
    for (const auto& slots : db.placedCharacterDecks) {
        std::vector<WriteValue> uids;
        for (const NullableString& uid : slots)
            uids.push_back(uid.IsNull() ? WriteValue::Null() : WriteValue::Text(uid));
        decks.push_back(builder.Array(B::String(), std::move(uids)));
    }
    B::Add(*root, "placedCharacterDecks", B::ListOf(deck), builder.List(deck, std::move(decks)));
    return root;
}

std::unique_ptr<UserCharacterDatabase> UserCharacterDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object) {
    auto db = std::make_unique<Roster>(Roster::Empty{});
    const std::string at = Roster::ClassName;
    const auto characters =
        view.List(*view.Member(object, "characters", at), StoredSizes::GrownList, at + ".characters");
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string where = GraphView::Index(at + ".characters", i);
        const nrbf::Object& record = view.Class(characters[i], kCharacter, where);
        auto member = [&](const char* name) -> const Value& { return *view.Member(record, name, where); };
        Roster::UserCharacterData& character = db->characters.emplace_back();
        character.uid = view.String(member("uid"), where + ".uid");
        character.idx = view.Int32(member("idx"), where + ".idx");
        character.level = view.Int32(member("level"), where + ".level");
        character.upgrade = view.Int32(member("upgrade"), where + ".upgrade");
        character.transcendence = view.Int32(member("transcendence"), where + ".transcendence");
        character.exp = view.Int32(member("exp"), where + ".exp");
        character.equipedEquipments = ReadStoredMap<OrderedMap<int32_t, std::string>>(
            view, member("equipedEquipments"), StoredSizes::EquipmentSlots, where + ".equipedEquipments",
            [&](const Value& v, const std::string& w) { return view.Int32(v, w); },
            [&](const Value& v, const std::string& w) { return view.String(v, w); });
        character.isLocked = view.Bool(member("isLocked"), where + ".isLocked");
    }
    const auto decks = view.List(*view.Member(object, "placedCharacterDecks", at),
                                 StoredSizes::CharacterDecks, at + ".placedCharacterDecks");
    for (size_t i = 0; i < decks.size(); ++i)
        db->placedCharacterDecks.push_back(view.StringArray(
            decks[i], StoredSizes::CharacterDeckSlots, GraphView::Index(at + ".placedCharacterDecks", i)));
    return db;
}

}  // namespace ravenmark
