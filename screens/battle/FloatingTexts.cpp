#include "screens/battle/FloatingTexts.h"

#include <algorithm>

#include "foundation/presentation/ObjectPool.h"
#include "platform/Engine.h"

namespace ravenmark {

FloatingTexts* FloatingTexts::Build(GameObject* field) {
    GameObject* holder = field->CreateChild("FloatingTexts");
    FloatingTexts* texts = holder->AddComponent<FloatingTexts>();
    GameObject* floating = holder->CreateChild("FloatingText");
    floating->AddComponent<Text>()->fontSize = 30;
    floating->SetActive(false);
    texts->textTemplate = floating;
    return texts;
}

std::string FloatingTexts::PoolName() const {
    // Pooling renames the template "<pool> - 1"; the pool is the first word.
    return textTemplate ? textTemplate->name.substr(0, textTemplate->name.find(' ')) : std::string();
}

void FloatingTexts::Show(const BaseCharacter& c, Vector3 position, float scale, const std::string& text,
                         Color color) {
    ObjectPool* pool = ObjectPool::Inst();
    if (!textTemplate || !pool) return;
    const std::string poolName = PoolName();
    if (!pool->ContainsKey(poolName)) pool->CreatePool(poolName, textTemplate);
    GameObject* object = pool->GetObjIfEmptyToCreate(poolName);
    if (!object) return;
    object->SetAsLastSibling();  // the newest text draws over the others
    // A text begun on the same frame as another sits at least a line above it, whatever the scatter.
    Stack& stack = stacks_[&c];
    const uint64_t frame = Engine::Current().time().frameCount;
    if (frame == stack.frame) position.y = std::max(position.y, stack.top + kLine * scale);
    stack.frame = frame;
    stack.top = position.y;
    object->transform().SetPosition(position);
    object->transform().localScale = Vector3::One() * scale;
    if (Text* label = object->GetComponentInChildren<Text>(true)) {
        label->text = text;
        label->color = color;
    }
    pool->InvokeAutoInactive(object, kSeconds);
}

std::vector<std::string> FloatingTexts::Shown() const {
    std::vector<std::string> shown;
    ObjectPool* pool = ObjectPool::Inst();
    const std::string poolName = PoolName();
    if (!pool || !pool->ContainsKey(poolName)) return shown;
    for (GameObject* object : pool->list.at(poolName)) {
        if (!object->activeSelf()) continue;
        if (Text* text = object->GetComponentInChildren<Text>(true)) shown.push_back(text->text);
    }
    return shown;
}

}  // namespace ravenmark
