#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace ravenmark {

class Scene;

// A node of the scene: a name, an active flag, a transform, components and
// ordered children that it owns. An object outside any scene (a template) runs
// no hooks; instancing it into the scene creates its components there.
class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Scene* scene() const { return scene_; }
    bool destroyed() const { return destroyed_; }

    // Hierarchy. The parent of an object at the top of the scene is null.
    GameObject* parent() const;
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsSize()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    GameObject* CreateChild(std::string childName);
    // A descendant by path of child names ("Panel/Button"), or null.
    GameObject* Find(std::string_view path) const;
    // The first descendant with this name, depth first, or null.
    GameObject* FindDeep(std::string_view childName) const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // Components of a kind on this object and every descendant, in hierarchy
    // order, depth first.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent()) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A copy of this object's subtree, outside any scene; components are copied
    // and their references into the subtree moved to the copies.
    std::unique_ptr<GameObject> Clone() const;

  private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    size_t SiblingsSize() const;
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> CloneInto(ObjectRemap& remap) const;
    void EnterScene(Scene* scene);
    void Activate(bool active);  // runs OnEnable / OnDisable over the active subtree
    void MarkDestroyed();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        for (const auto& child : children_)
            child->CollectInChildren<T>(found, includeInactive);
    }

    Transform transform_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;  // the scene's hidden root for top objects
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ravenmark
