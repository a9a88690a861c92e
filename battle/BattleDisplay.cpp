/*
 * Provides the single shared display that shows nothing, created on first use.
 */
#include "battle/BattleDisplay.h"

namespace ravenmark {

BattleDisplay& BattleDisplay::None() {
    static BattleDisplay none;
    return none;
}

}  // namespace ravenmark
