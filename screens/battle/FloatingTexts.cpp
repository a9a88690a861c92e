/*
 * Shows short-lived texts over the battlefield from a pool of copies of one hidden template. Show
 * starts the pool on first use, takes a copy, asks StackedHeight for a free height, fills in the
 * text and schedules its hiding. StackedHeight keeps its own record of where texts stand and until
 * when, which must agree with how long the pool shows them.
 */
#include "screens/battle/FloatingTexts.h"

#include <algorithm>
#include <cmath>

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

// Gives the same key before and after pooling: "FloatingText" has no space and is taken whole, and
// "FloatingText - 1" is cut back to it. Without a template the key is empty.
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
    // Asked only once a copy is in hand, because StackedHeight also records the new text.
    // Recording it earlier would reserve room for a text that might never appear.
    position.y = StackedHeight(c, position.y, scale);
    object->transform().SetPosition(position);
    object->transform().localScale = Vector3::One() * scale;
    if (Text* label = object->GetComponentInChildren<Text>(true)) {
        label->text = text;
        label->color = color;
    }
    // The same kSeconds sets the expiry that StackedHeight records; if the two differed, new texts
    // would avoid empty places or cover ones still showing.
    pool->InvokeAutoInactive(object, kSeconds);
}

// Compares heights alone, whatever the horizontal distance. At scale 1 a text is 0.34 tall: with
// others at 2.0 and 2.34, one wanted at 2.1 is lifted to 2.34 by the first and then to 2.68 by the
// second.
float FloatingTexts::StackedHeight(const BaseCharacter& c, float y, float scale) {
    const double now = Engine::Current().time().time;
    std::erase_if(standing_, [now](const Standing& text) { return text.until <= now; });
    std::vector<const Standing*> others;
    for (const Standing& text : standing_)
        if (text.about == &c) others.push_back(&text);
    std::sort(others.begin(), others.end(), [](const Standing* a, const Standing* b) { return a->y < b->y; });
    // Lowest first: a text in the way lifts the new one above it, which may meet the next.
    const float halfLine = kLine * scale * 0.5f;
    for (const Standing* text : others)
        if (std::abs(text->y - y) < text->halfLine + halfLine) y = text->y + text->halfLine + halfLine;
    // Has to follow the loop: `others` points into standing_, and adding an element can move the
    // whole vector.
    standing_.push_back({&c, y, halfLine, now + kSeconds});
    return y;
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
