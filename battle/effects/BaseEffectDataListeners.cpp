// Where an effect hooks onto its holder's events: its turn and count
// counters and, for a repeating effect, its action.
#include "battle/BaseCharacter.h"
#include "battle/effects/BaseEffectData.h"

namespace ravenmark {
namespace {

// A listener is added and removed by effect and name, so both calls must use the same constant.
// Separate names let one effect keep its countdown and its action on the same event, such as the
// turn end.
constexpr const char* kTurnMethod = "OnTurnDecreaseEvent";
constexpr const char* kCountMethod = "OnCountDecreaseEvent";
// The turn flow pauses after handlers of this name.
constexpr const char* kActionMethod = "EffectDetailAction";

// Adding and removing each look the event up from the timing field, so that field must not change
// while the effect is on a combatant, or the listener stays behind on the old event. The same
// holds for the two lookups below.
EventList* TurnEvent(BaseCharacter& c, EffectTurnDecreaseType timing) {
    switch (timing) {
        case EffectTurnDecreaseType::TurnInit:
            return &c.OnTurnInitListener;
        case EffectTurnDecreaseType::TurnEnd:
            return &c.OnTurnEndListener;
        default:
            return nullptr;
    }
}

EventList* CountEvent(BaseCharacter& c, EffectCountDecreaseType timing) {
    switch (timing) {
        case EffectCountDecreaseType::WaveStart:
            return &c.OnWaveStartListener;
        case EffectCountDecreaseType::Damaged:
            return &c.OnDamagedListener;
        case EffectCountDecreaseType::Protect:
            return &c.OnProtectListener;
        case EffectCountDecreaseType::Immune:
            return &c.OnImmuneListener;
        case EffectCountDecreaseType::Die:
            return &c.OnDieEvent;
        case EffectCountDecreaseType::Invincibility:
            return &c.OnInvincibilityListener;
        case EffectCountDecreaseType::Immortality:
            return &c.OnImmortalityListener;
        default:
            // With no event the count never falls by itself, so such an effect ends by its turns
            // or by being cleared from elsewhere.
            return nullptr;  // Resist, Dodged, Miss, Block and None have no event
    }
}

EventList* RepeatEvent(BaseCharacter& c, EffectRepeatType timing) {
    switch (timing) {
        case EffectRepeatType::WaveStart:
            return &c.OnWaveStartListener;
        case EffectRepeatType::TurnInit:
            return &c.OnTurnInitListener;
        case EffectRepeatType::TurnEnd:
            return &c.OnTurnEndListener;
        case EffectRepeatType::Damaged:
            return &c.OnDamagedListener;
        case EffectRepeatType::Protect:
            return &c.OnProtectListener;
        case EffectRepeatType::Immune:
            return &c.OnImmuneListener;
        case EffectRepeatType::Die:
            return &c.OnDieEvent;
        case EffectRepeatType::Invincibility:
            return &c.OnInvincibilityListener;
        case EffectRepeatType::Immortality:
            return &c.OnImmortalityListener;
        default:
            return nullptr;
    }
}

}  // namespace

void BaseEffectData::AddEffectTurnDecreaseListener() {
    if (!targetCharacter) return;
    EventList* event = TurnEvent(*targetCharacter, effectTurnDecreaseTimingType);
    // Leaves before the adjustment below, so an effect without a countdown gains no extra turn.
    if (!event) return;
    // Put on by the holder itself, a turn-end countdown would lose a turn to
    // the end of the very turn that applied it.
    if (effectTurnDecreaseTimingType == EffectTurnDecreaseType::TurnEnd &&
        ownerCharacter == targetCharacter) {
        // Three turns become 4; the end of the applying turn brings them back to 3, and three
        // further turn ends remain.
        ++maintainTurn;
    }
    // Bind takes a plain function pointer, so the lambda captures nothing and gets the effect as
    // its argument.
    event->Add(this, kTurnMethod, Bind([](BaseEffectData& e) { e.OnTurnDecreaseEvent(); }));
}

// ClearEffectData calls this whatever the remove type, so there may be no such listener to take
// off.
void BaseEffectData::RemoveEffectTurnDecreaseListener() {
    if (!targetCharacter) return;
    if (EventList* event = TurnEvent(*targetCharacter, effectTurnDecreaseTimingType))
        event->Remove(this, kTurnMethod);
}

void BaseEffectData::AddEffectCountDecreaseListener() {
    if (!targetCharacter) return;
    if (EventList* event = CountEvent(*targetCharacter, effectCountDecreaseTimingType)) {
        event->Add(this, kCountMethod, Bind([](BaseEffectData& e) { e.OnCountDecreaseEvent(); }));
    }
}

void BaseEffectData::RemoveEffectCountDecreaseListener() {
    if (!targetCharacter) return;
    if (EventList* event = CountEvent(*targetCharacter, effectCountDecreaseTimingType)) {
        event->Remove(this, kCountMethod);
    }
}

void BaseEffectData::AddEffectRepeatListener() {
    if (!targetCharacter) return;
    if (EventList* event = RepeatEvent(*targetCharacter, effectRepeatTimingType)) {
        // If the countdown sits on the same event, the effect may already be removed when this
        // handler runs. EffectDetailAction then still deals damage or recovery, but adds no
        // modifier and starts no independent effect.
        event->Add(this, kActionMethod, Bind([](BaseEffectData& e) { e.EffectDetailAction(); }));
    }
}

void BaseEffectData::RemoveEffectRepeatListener() {
    if (!targetCharacter) return;
    if (EventList* event = RepeatEvent(*targetCharacter, effectRepeatTimingType))
        event->Remove(this, kActionMethod);
}

}  // namespace ravenmark
