/*
 * Keeps a tree of game objects and drives the life cycle of their components. An object joins
 * through Adopt; Awaken then wakes a component, lists it if it has an Update, and queues its
 * Start. RunStarts drains that queue, and RunUpdates calls only components that have started and
 * are active. Destroy moves an object to the graveyard, where it stays allocated so that the bare
 * pointers in both lists remain valid until CollectDestroyed drops them and frees it.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace ravenmark {

Scene::Scene() : root_(std::make_unique<GameObject>("<scene>")) {
    root_->scene_ = this;
}

Scene::~Scene() {
    // Tear-down frees objects without running their hooks: the services that
    // the hooks would call are going away too.
    pendingStart_.clear();
    updaters_.clear();
    graveyard_.clear();
    root_.reset();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy = original.Clone();
    copy->name += "(Clone)";
    return Adopt(std::move(copy), parent);
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    // Ownership moves to the parent on the next line, so the pointer to return is taken first.
    GameObject* raw = object.get();
    (parent ? parent : root_.get())->AdoptChild(std::move(object));
    raw->EnterScene(this);
    return raw;
}

void Scene::Destroy(GameObject* object) {
    // Null, the hidden root and an object already destroyed are ignored, so a second Destroy does
    // nothing.
    if (!object || object->destroyed_ || object == root_.get()) return;
    object->MarkDestroyed();
    if (std::unique_ptr<GameObject> owned = object->Detach()) Bury(std::move(owned));
}

void Scene::Bury(std::unique_ptr<GameObject> object) {
    graveyard_.push_back(std::move(object));
}

void Scene::Clear() {
    // roots() returns a copy, which the loop needs because Destroy detaches objects from the root
    // while it runs.
    for (GameObject* top : roots())
        Destroy(top);
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> list;
    for (const auto& child : root_->children_)
        list.push_back(child.get());
    return list;
}

GameObject* Scene::Find(std::string_view path) const {
    return root_->Find(path);
}

void Scene::Awaken(Component* component) {
    component->awoken_ = true;
    component->Awake();
    // Awake may destroy its own object, which must then get no OnEnable, Update or Start.
    if (component->gameObject_->destroyed_) return;
    if (component->OverridesUpdate()) updaters_.push_back(component);
    if (component->gameObject_->activeInHierarchy() && !component->enabledCalled_) {
        component->enabledCalled_ = true;
        component->OnEnable();
    }
    // A component woken on a hidden object starts when it is first shown.
    if (component->gameObject_->activeInHierarchy()) QueueStart(component);
}

void Scene::QueueStart(Component* component) {
    if (component->started_ || component->waitingToStart_) return;
    component->waitingToStart_ = true;
    pendingStart_.push_back(component);
}

void Scene::RunStarts() {
    // Components woken or shown by a Start wait for the next frame.
    std::vector<Component*> pending;
    pending.swap(pendingStart_);
    for (Component* c : pending) {
        c->waitingToStart_ = false;
        // A component hidden or disabled since it was queued drops out unstarted; its cleared flag
        // lets QueueStart take it again later.
        if (c->gameObject_->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a QueueStart made during Start is refused.
        c->started_ = true;
        c->Start();
    }
}

void Scene::RunUpdates(float deltaTime) {
    // Components woken during an update first update next frame; the list may
    // grow under the loop, so it is read by index.
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (c->started_ && c->isActiveAndEnabled()) c->Update(deltaTime);
    }
}

uint64_t Scene::IdleSteps(float deltaTime, uint64_t most) const {
    if (!pendingStart_.empty()) return 0;
    for (const Component* c : updaters_) {
        if (most == 0) break;
        // Each answer caps the next question: from 100 steps, a component idle for 40 and then one
        // idle for 12 leave 12.
        if (c->started_ && c->isActiveAndEnabled()) most = c->IdleSteps(deltaTime, most);
    }
    return most;
}

void Scene::LeapOver(float deltaTime, uint64_t steps) {
    for (Component* c : updaters_) {
        // The same test as in IdleSteps, so the components that leap are the ones that were asked.
        if (c->started_ && c->isActiveAndEnabled()) c->LeapOver(deltaTime, steps);
    }
}

void Scene::CollectDestroyed() {
    if (graveyard_.empty()) return;
    const auto gone = [](Component* c) { return c->gameObject()->destroyed(); };
    // The test reads each component's object, so both lists are purged while that memory still
    // exists.
    std::erase_if(pendingStart_, gone);
    std::erase_if(updaters_, gone);
    std::vector<std::unique_ptr<GameObject>> dead;
    // Objects buried while these are being freed land in the emptied graveyard and wait for the
    // next call, instead of growing a list that is being cleared.
    dead.swap(graveyard_);
    dead.clear();
}

void Scene::BroadcastPause(bool paused) {
    for (Component* c : root_->GetComponentsInChildren<Component>(false)) {
        // Tested again at its turn, because an earlier component's handler may have hidden or
        // disabled this one.
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastQuit() {
    for (Component* c : root_->GetComponentsInChildren<Component>(false)) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}

void Scene::BroadcastSceneUnload() {
    for (Component* c : root_->GetComponentsInChildren<Component>(false)) {
        if (c->isActiveAndEnabled()) c->OnSceneUnload();
    }
}

}  // namespace ravenmark
