#pragma once
#include <vector>

#include "platform/Engine.h"

namespace ravenmark {

class CommonMethods {
  public:
    // Destroys the scene object of every element, last first, and empties the
    // list so nothing is left pointing at destroyed objects.
    template <typename T>
    static void DestroyAllListObjects(std::vector<T*>& list) {
        Scene& scene = Engine::Current().scene();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            GameObject* object = ObjectOf(*it);
            if (object && !object->destroyed()) scene.Destroy(object);
        }
        list.clear();
    }

  private:
    static GameObject* ObjectOf(GameObject* object) { return object; }
    static GameObject* ObjectOf(Component* component) {
        return component ? component->gameObject() : nullptr;
    }
};

}  // namespace ravenmark
