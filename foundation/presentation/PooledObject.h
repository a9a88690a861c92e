#pragma once
#include <string>

#include "foundation/Singletons.h"

namespace ravenmark {

class ObjectPool;

// Marks an object as a member of a named pool, so the pool forgets it when it
// is destroyed by other means, and carries the object's auto-inactive timer:
// the timer lives on the object itself, so hiding the object cancels it and a
// stale timer can never hide the object after it has been handed out again.
class PooledObject final : public ComponentOf<PooledObject> {
  public:
    ObjectPool* pool = nullptr;  // null for an object that only uses the timer
    std::string poolName;

    void StartAutoInactive(float seconds);
    void OnDestroy() override;

  private:
    Routine AutoInactive(float seconds);
};

}  // namespace ravenmark
