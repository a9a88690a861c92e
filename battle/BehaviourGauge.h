#pragma once
// The behaviour gauge's arithmetic, apart from the combatant that owns it: the
// combatant fills its gauge with it, and the headless leap over idle steps
// makes the very same additions on copies.

namespace ravenmark {

struct BehaviourGauge {
    float point = 0.0f;      // the bp base point
    float overPoint = 0.0f;  // behaviourOverPoint
    float max = 1.0f;        // MAX_BEHAVIOUR_AMOUNT

    // Adds `amount`. A full gauge stops at the maximum and keeps only the
    // latest overflow, which orders the next turns; an empty one stops at 0.
    void Add(float amount) {
        point += amount;
        if (point >= max) {
            overPoint = point - max;
            point = max;
        } else if (point <= 0.0f) {
            point = 0.0f;
        }
    }
    bool full() const { return point >= max; }
};

}  // namespace ravenmark
