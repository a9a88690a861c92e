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
    GameObject* raw = object.get();
    (parent ? parent : root_.get())->AdoptChild(std::move(object));
    raw->EnterScene(this);
    return raw;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_ || object == root_.get()) return;
    object->MarkDestroyed();
    if (std::unique_ptr<GameObject> owned = object->Detach()) Bury(std::move(owned));
}

void Scene::Bury(std::unique_ptr<GameObject> object) {
    graveyard_.push_back(std::move(object));
}

void Scene::Clear() {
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
    if (component->gameObject_->destroyed_) return;
    if (component->gameObject_->activeInHierarchy() && !component->enabledCalled_) {
        component->enabledCalled_ = true;
        component->OnEnable();
    }
    pendingStart_.push_back(component);
}

void Scene::RunStarts() {
    std::vector<Component*> pending;
    pending.swap(pendingStart_);
    std::vector<Component*> kept;
    for (Component* c : pending) {
        if (c->gameObject_->destroyed_ || c->started_) continue;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        } else {
            kept.push_back(c);  // starts when it is first shown
        }
    }
    kept.insert(kept.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(kept);
}

void Scene::RunUpdates(float deltaTime) {
    std::vector<Component*> active = root_->GetComponentsInChildren<Component>(false);
    for (Component* c : active) {
        if (c->started_ && c->isActiveAndEnabled()) c->Update(deltaTime);
    }
}

void Scene::CollectDestroyed() {
    if (graveyard_.empty()) return;
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c->gameObject()->destroyed(); }),
                        pendingStart_.end());
    std::vector<std::unique_ptr<GameObject>> dead;
    dead.swap(graveyard_);
    dead.clear();
}

void Scene::BroadcastPause(bool paused) {
    for (Component* c : root_->GetComponentsInChildren<Component>(false)) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastQuit() {
    for (Component* c : root_->GetComponentsInChildren<Component>(false)) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}

}  // namespace ravenmark
