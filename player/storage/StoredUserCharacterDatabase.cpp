/*
 * Stores the character roster and the placed decks as one record, and rebuilds them from it.
 * Writing goes from the inside out: a character's equipment map first, then its record, then the
 * list of records, with the roster record last. Reading goes the other way, passing a field path
 * down at each level so that an error can name the exact element. Decks hold character uids as
 * text, with null for a slot that has none.
 */
#include "player/UserCharacterDatabase.h"
#include "player/storage/StoredDatabases.h"

namespace ravenmark {

using nrbf::Value;
using nrbf::WriteValue;
using B = GraphBuilder;
using Roster = UserCharacterDatabase;

namespace {

// Writing and reading share this name, so changing it would stop rosters stored under the old name
// from matching.
const char* kCharacter = "UserCharacterDatabase+UserCharacterData";

}  // namespace

WriteValue ToStoredGraph(const UserCharacterDatabase& db, GraphBuilder& builder) {
    const StoredType text = B::String(), number = B::Int32(), slotMap = B::DictionaryOf(number, text),
                     character = B::GameClass(kCharacter), deck = B::ArrayOf(text);
    // The order here must be that of the values given to Record below. Five neighbouring fields
    // are plain int32, so a swap among them would compile and store the wrong numbers.
    const auto& characterLayout = builder.GameLayout(kCharacter, {{"uid", text},
                                                                  {"idx", number},
                                                                  {"level", number},
                                                                  {"upgrade", number},
                                                                  {"transcendence", number},
                                                                  {"exp", number},
                                                                  {"equipedEquipments", slotMap},
                                                                  {"isLocked", B::Bool()}});
    const auto& rosterLayout = builder.GameLayout(
        Roster::ClassName, {{"characters", B::ListOf(character)}, {"placedCharacterDecks", B::ListOf(deck)}});
    std::vector<WriteValue> characters;
    characters.reserve(db.characters.size());
    std::vector<std::pair<WriteValue, WriteValue>> slots;
    // Taken by reference because the text values are views: a copy of the character would be gone
    // before the graph is written.
    for (const auto& c : db.characters) {
        slots.clear();
        for (const auto& [slot, uid] : c.equipedEquipments)
            slots.emplace_back(WriteValue::Int32(slot), WriteValue::Text(uid));
        characters.push_back(builder.Record(
            characterLayout,
            {WriteValue::Text(c.uid), WriteValue::Int32(c.idx), WriteValue::Int32(c.level),
             WriteValue::Int32(c.upgrade), WriteValue::Int32(c.transcendence), WriteValue::Int32(c.exp),
             builder.Dictionary(number, text, slots), WriteValue::Bool(c.isLocked)}));
    }
    std::vector<WriteValue> decks, uids;
    // A null slot is written as a null element, not skipped, since a slot is known by its
    // position. A deck of "a", null, "b" gives three elements; dropping the null would move "b"
    // from slot 2 to slot 1.
    for (const auto& deckSlots : db.placedCharacterDecks) {
        uids.clear();
        for (const NullableString& uid : deckSlots)
            uids.push_back(uid.IsNull() ? WriteValue::Null() : WriteValue::Text(uid));
        decks.push_back(builder.Array(text, uids));
    }
    return builder.Record(rosterLayout, {builder.List(character, characters), builder.List(deck, decks)});
}

std::unique_ptr<UserCharacterDatabase> UserCharacterDatabaseFromGraph(const GraphView& view,
                                                                      const nrbf::Object& object) {
    auto db = std::make_unique<Roster>(Roster::Empty{});
    const FieldPath at = Roster::ClassName;
    const FieldPath charactersAt = at / "characters", decksAt = at / "placedCharacterDecks";
    const auto characters =
        view.List(*view.Member(object, "characters", at), StoredSizes::GrownList, charactersAt);
    for (size_t i = 0; i < characters.size(); ++i) {
        const FieldPath where = charactersAt[i];
        const nrbf::Object& record = view.Class(characters[i], kCharacter, where);
        // Bound to this element's record and path, hence made anew in each pass.
        auto member = [&](const char* name) -> const Value& { return *view.Member(record, name, where); };
        // Filled in place. The reference is used only within this pass, before another
        // emplace_back could move the elements; if a read throws, db releases the part already
        // built.
        Roster::UserCharacterData& character = db->characters.emplace_back();
        character.uid = view.String(member("uid"), where / "uid");
        character.idx = view.Int32(member("idx"), where / "idx");
        character.level = view.Int32(member("level"), where / "level");
        character.upgrade = view.Int32(member("upgrade"), where / "upgrade");
        character.transcendence = view.Int32(member("transcendence"), where / "transcendence");
        character.exp = view.Int32(member("exp"), where / "exp");
        // The limit of three entries is below the point where ReadStoredMap starts hashing, so
        // slot numbers are compared in turn. A slot number that appears twice throws instead of
        // one uid replacing the other.
        character.equipedEquipments = ReadStoredMap<OrderedMap<int32_t, std::string>>(
            view, member("equipedEquipments"), StoredSizes::EquipmentSlots, where / "equipedEquipments",
            [&](const Value& v, const FieldPath& w) { return view.Int32(v, w); },
            [&](const Value& v, const FieldPath& w) { return view.String(v, w); });
        character.isLocked = view.Bool(member("isLocked"), where / "isLocked");
    }
    const auto decks =
        view.List(*view.Member(object, "placedCharacterDecks", at), StoredSizes::CharacterDecks, decksAt);
    // Both limits are upper bounds: at most 3 decks of at most 6 slots, 18 uids in all. The loop
    // runs over the decks the stream has, so fewer than three are taken as they are.
    for (size_t i = 0; i < decks.size(); ++i)
        db->placedCharacterDecks.push_back(
            view.StringArray(decks[i], StoredSizes::CharacterDeckSlots, decksAt[i]));
    return db;
}

}  // namespace ravenmark
