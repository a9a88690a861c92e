#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace ravenmark {

// The scene: every live object hangs under its hidden root. The engine calls
// RunStarts, RunUpdates and CollectDestroyed once per frame. A frame walks no
// tree: the scene keeps the components waiting for their Start (woken or shown
// since the last frame) and the components with an Update of their own.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Copies a template (from the scene or outside it) under `parent` (null: the
    // top of the scene). The copy is named "<name>(Clone)".
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Takes an object built outside the scene (a template) into it.
    GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);
    // Runs the destroy hooks at once and frees the memory at the end of the frame.
    void Destroy(GameObject* object);
    // Destroys every object (reloading the scene).
    void Clear();

    std::vector<GameObject*> roots() const;
    GameObject* Find(std::string_view path) const;  // from the top: "Canvas/HomeView"

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return root_->GetComponentsInChildren<T>(includeInactive);
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    void RunStarts();
    void RunUpdates(float deltaTime);
    void CollectDestroyed();
    // Leaps (Engine::Leap): how many of the next `most` steps every updating
    // component spends idle (none while a component waits to start), and
    // those steps' updates.
    uint64_t IdleSteps(float deltaTime, uint64_t most) const;
    void LeapOver(float deltaTime, uint64_t steps);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void BroadcastSceneUnload();

    // Told of every component as it is destroyed, so services can drop what
    // they hold for it (routines, tweens).
    std::function<void(Component*)> onComponentDestroyed;
    std::function<void(GameObject*)> onObjectDestroyed;

    GameObject* hiddenRoot() const { return root_.get(); }

  private:
    friend class GameObject;
    void Awaken(Component* component);
    // A component is shown before its first Start: it starts next frame.
    void QueueStart(Component* component);
    void Bury(std::unique_ptr<GameObject> object);

    std::unique_ptr<GameObject> root_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;  // in the order they woke
    std::vector<std::unique_ptr<GameObject>> graveyard_;
};

}  // namespace ravenmark
