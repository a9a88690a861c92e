#pragma once
#include <unordered_map>

namespace ravenmark {

class GameObject;
class Component;

// While a template is instanced, maps each original object and component to
// its copy, so that copied components can point into the new tree. References
// that lead outside the template are kept as they are.
class ObjectRemap {
  public:
    void Add(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void Add(const Component* from, Component* to) { components_[from] = to; }

    GameObject* Map(GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? original : it->second;
    }
    template <typename T>
    T* Map(T* original) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = components_.find(original);
            return it == components_.end() ? original : static_cast<T*>(it->second);
        } else {
            return Map(static_cast<GameObject*>(original));
        }
    }
    template <typename T>
    void Apply(T*& reference) const {
        reference = Map(reference);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace ravenmark
