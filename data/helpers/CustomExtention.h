#pragma once
#include "platform/GameObject.h"

namespace ravenmark {

class CustomExtention {
  public:
    // A pooled copy of `obj` under `parent`: the first call for a template
    // makes the pool (named like the template) from a new instance of it,
    // keeping its world position if asked. Null, with a debug line, when the
    // scene has no object pool.
    static GameObject* GetNewPooledInstance(const GameObject& obj, GameObject* parent,
                                            bool stayWorldPosition);
};

}  // namespace ravenmark
