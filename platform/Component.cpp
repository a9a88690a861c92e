/*
 * Forwards a component's routine calls to the current scheduler, naming the component as owner so
 * that all its routines can be stopped together. With no scheduler the calls do nothing, and a
 * start on a hidden, destroyed or sceneless object logs a message and returns an empty handle.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scheduler.h"

namespace ravenmark {

// The component must already be attached, since the object pointer is null until then.
Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->scene() && !gameObject_->destroyed() &&
           gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler) return {};
    if (!isActiveAndEnabled()) {
        scheduler->Log("Coroutine couldn't be started because the game object '" +
                       (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive!");
        return {};
    }
    return scheduler->Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Scheduler* scheduler = Scheduler::Current()) scheduler->Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(this);
}

}  // namespace ravenmark
