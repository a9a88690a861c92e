#include "screens/battle/motion/AutoInactive.h"

#include "platform/GameObject.h"

namespace ravenmark {

void AutoInactive::OnEnable() {
    // A hidden object has lost its routines already; this clears any other run.
    StopAllCoroutines();
    StartCoroutine(HideLater(inactiveTime));
}

Routine AutoInactive::HideLater(float seconds) {
    co_await WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}

}  // namespace ravenmark
