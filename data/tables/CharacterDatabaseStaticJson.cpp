/*
 * Holds the character table, orders it, answers which element beats which, and turns a character
 * number into a game object. LoadFromText replaces the list that FindOfIdx searches, so loading
 * has to come before any creation. Creating an object looks up the record, derives a path from it,
 * and uses that path both as the pool key and as the resource to load when the pool has nothing
 * free.
 */
#include "data/tables/CharacterDatabaseStaticJson.h"

#include <algorithm>

#include "data/json/JsonHelper.h"
#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"

namespace ravenmark {

void CharacterDatabaseStaticJson::Load() {
    TextResource resource = Engine::Current().resources().LoadText(ResourcePath);
    LoadFromText(resource.text, resource.file);
}

void CharacterDatabaseStaticJson::LoadFromText(const std::string& text, const std::string& file) {
    characters = JsonHelper::FromJson<GameData>(text, true, file);
}

// Returns a pointer into characters. Loading again invalidates it, and sorting can leave it
// pointing at a different character.
const GameData* CharacterDatabaseStaticJson::FindOfIdx(int idx) const {
    for (const GameData& data : characters)
        if (data.idx == idx) return &data;
    return nullptr;
}

// Negative puts a first. Higher grades lead, then lower element values, then lower battle
// positions, and last the higher idx: if all else is equal, 12 comes before 7.
int CharacterDatabaseStaticJson::SortCharacterList(const GameData& a, const GameData& b) {
    if (a.gradeType != b.gradeType) return a.gradeType > b.gradeType ? -1 : 1;
    if (a.elementType != b.elementType) return a.elementType < b.elementType ? -1 : 1;
    if (a.battlePositionType != b.battlePositionType)
        return a.battlePositionType < b.battlePositionType ? -1 : 1;
    if (a.idx != b.idx) return a.idx > b.idx ? -1 : 1;
    return 0;
}

void CharacterDatabaseStaticJson::SortCharacterList() {
    // Records that compare as 0 keep their order from the file, because the sort is stable.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const GameData& a, const GameData& b) { return SortCharacterList(a, b) < 0; });
}

// Gives the element that beats the argument: water beats fire, forest beats water, fire beats
// forest. Light and dark name each other, normal names itself, and anything else gives ALL.
ElementType CharacterDatabaseStaticJson::GetWeaknessElement(ElementType elementType) {
    switch (elementType) {
        case ElementType::FIRE:
            return ElementType::WATER;
        case ElementType::WATER:
            return ElementType::FOREST;
        case ElementType::FOREST:
            return ElementType::FIRE;
        case ElementType::LIGHT:
            return ElementType::DARK;
        case ElementType::DARK:
            return ElementType::LIGHT;
        case ElementType::NORMAL:
            return ElementType::NORMAL;
        default:
            return ElementType::ALL;
    }
}

// The inverse of GetWeaknessElement, so the two tables have to change together: the weakness of
// FIRE is WATER, and the strength of WATER is FIRE.
ElementType CharacterDatabaseStaticJson::GetStrengthElement(ElementType elementType) {
    switch (elementType) {
        case ElementType::FIRE:
            return ElementType::FOREST;
        case ElementType::WATER:
            return ElementType::FIRE;
        case ElementType::FOREST:
            return ElementType::WATER;
        case ElementType::LIGHT:
            return ElementType::DARK;
        case ElementType::DARK:
            return ElementType::LIGHT;
        case ElementType::NORMAL:
            return ElementType::NORMAL;
        default:
            return ElementType::ALL;
    }
}

// Element value 2 and idx 15 give the pool prefix, then 2, an underscore and the element's name as
// the folder, then 15 as the file.
std::string CharacterDatabaseStaticJson::CharacterObjectPath(const GameData& data) {
    return std::string(CHAR_POOL_NAME) + std::to_string(ToInt(data.elementType)) + "_" +
           ElementTypeName(data.elementType) + "/" + std::to_string(data.idx);
}

GameObject* CharacterDatabaseStaticJson::CreateCharacterGameObject(int idx) {
    Engine& engine = Engine::Current();
    const GameData* data = FindOfIdx(idx);
    if (!data) {
        engine.log().Write("no character " + std::to_string(idx));
        return nullptr;
    }
    const std::string path = CharacterObjectPath(*data);
    ObjectPool* pool = ObjectPool::Inst();
    // Without a pool, each call builds a new object. A pooled object is returned as it is, without
    // reading the template or running the attach hook again.
    if (pool) {
        if (GameObject* pooled = pool->GetInactiveObj(path)) return pooled;
    }
    // A template that is no JSON gives no object; a bad field keeps its
    // default, with a debug line.
    CharacterTemplate characterTemplate;
    try {
        TextResource resource = engine.resources().LoadText(path);
        ContentProblems problems;
        const bool parsed =
            ReadJsonText(resource.text, characterTemplate, resource.file, ReadMode::Game, problems);
        // Thrown inside the try on purpose: text that does not parse and a failed load end in the
        // same log line and null result. Problems in single fields are only logged, and building
        // goes on.
        if (!parsed) throw ContentFileError(problems);
        LogContentProblems(problems);
    } catch (const std::exception& error) {
        engine.log().Write(std::string("character template unreadable: ") + error.what());
        return nullptr;
    }
    GameObject* object = characterTemplate.Build(characterTemplate.name.empty() ? std::to_string(idx)
                                                                                : characterTemplate.name);
    // Runs before the object is handed to the pool, so whatever the hook adds is already on it by
    // then.
    if (characterObjectHooks.attach) characterObjectHooks.attach(object, *data, characterTemplate);
    if (pool) {
        pool->CreatePool(path, object);  // hides it
        // The caller receives this same object, so it has to be made active again after CreatePool
        // hid it.
        object->SetActive(true);
    }
    return object;
}

Component* CharacterDatabaseStaticJson::CreateCharacterObject(int idx) {
    GameObject* object = CreateCharacterGameObject(idx);
    if (!object) return nullptr;
    // The hook decides which component stands for the character. Without it the first component is
    // used, and null then means the object has none, although the object itself was created.
    if (characterObjectHooks.componentOf) return characterObjectHooks.componentOf(object);
    const auto& components = object->components();
    return components.empty() ? nullptr : components.front().get();
}

}  // namespace ravenmark
