/*
 * Maintains the tree of scene objects and turns changes to it into component hooks. A parent owns
 * its children, so moving an object means taking its owning pointer out of one list and putting it
 * into another. Hooks may change the tree while they run, so the loops that call them walk copied
 * lists. Destroying an object marks it and runs its last hooks, but frees nothing here.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Scheduler.h"

namespace ravenmark {
namespace {

// The raw pointers do not own the children; they let a caller keep looping while hooks add, move
// or reorder them.
std::vector<GameObject*> ChildSnapshot(const GameObject& object) {
    std::vector<GameObject*> list;
    list.reserve(object.childCount());
    for (const auto& child : object.children())
        list.push_back(child.get());
    return list;
}

std::vector<Component*> ComponentSnapshot(const GameObject& object) {
    std::vector<Component*> list;
    for (const auto& c : object.components())
        list.push_back(c.get());
    return list;
}

}  // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

GameObject* GameObject::parent() const {
    // Top objects really hang under the scene's hidden root. Callers see null, while code that
    // needs the true owner uses parent_.
    if (parent_ && scene_ && parent_ == scene_->hiddenRoot()) return nullptr;
    return parent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Visibility is compared before and after the flag changes, because under a hidden parent the
    // change has no visible effect and must run no hooks.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (scene_ && !destroyed_ && was != now) Activate(now);
}

void GameObject::Activate(bool active) {
    if (destroyed_) return;
    for (Component* c : ComponentSnapshot(*this)) {
        // A component that has not been awoken gets no enable or disable call. The enabledCalled_
        // flag keeps the two hooks in pairs, so repeated activation does not call either twice in
        // a row.
        if (!c->awoken_) continue;
        if (active && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
            // OnEnable may itself have hidden or destroyed the object, in which case Start is not
            // queued.
            if (!destroyed_ && activeInHierarchy()) scene_->QueueStart(c);
        } else if (!active && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
            // A hidden object's routines end, as they would in the engine.
            if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(c);
        }
        // If a hook destroyed the object, MarkDestroyed has already dealt with its components and
        // children.
        if (destroyed_) return;
    }
    for (GameObject* child : ChildSnapshot(*this)) {
        // A child hidden by its own flag was not shown and is not shown now.
        if (child->parent_ == this && child->activeSelf_) child->Activate(active);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // In a scene the component is handed over for waking before AddComponent returns; on a
    // template this waits until EnterScene.
    if (scene_ && !destroyed_) scene_->Awaken(raw);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_->children_;
}

size_t GameObject::SiblingsSize() const {
    return parent_ ? parent_->children_.size() : 1;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    // The index is the final position, clamped to the list. Moving A to 2 in A B C D first leaves
    // B C D, then gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parent_) return nullptr;
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership passes to the caller, who must store the pointer or the object dies. scene_ is
    // left as it was, which SetParent relies on to tell whether the scene changes.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject* raw = child.get();
    AdoptChild(std::move(child));
    // The child is linked to its parent first, so its scene entry sees the finished hierarchy.
    if (scene_) raw->EnterScene(scene_);
    return raw;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent && scene_) newParent = scene_->hiddenRoot();
    // Refuses the object itself and its own descendants, as either would make a cycle of ownership
    // cut off from the tree.
    if (!newParent || newParent == parent_ || newParent == this || newParent->IsChildOf(this)) return;
    // Position and visibility are read before the move, since both depend on the old parent.
    const Vector3 world = transform_.position();
    const bool was = activeInHierarchy();
    std::unique_ptr<GameObject> self = parent_ ? Detach() : nullptr;
    if (!self) return;  // a template's top object is owned by its holder, not a parent
    newParent->AdoptChild(std::move(self));
    if (worldPositionStays) transform_.SetPosition(world);
    if (newParent->scene_ && newParent->scene_ != scene_) {
        EnterScene(newParent->scene_);
    } else if (scene_ && was != activeInHierarchy()) {
        // Reached only when visibility changed, so !was is the new state: a visible object put
        // under a hidden parent gets Activate(false).
        Activate(!was);
    }
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    // Takes one name per round among direct children: "Panel/Button" looks for Panel, then for
    // Button inside it. The first live match is final, with no return to a later sibling of the
    // same name. An empty path gives the object itself.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name == part && !child->destroyed_) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name == childName) return child.get();
        // The whole subtree of one child is searched before the next child, so a deep match can
        // win over a later direct child.
        if (GameObject* found = child->FindDeep(childName)) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::CloneInto(ObjectRemap& remap) const {
    auto copy = std::make_unique<GameObject>(name);
    copy->transform_.localPosition = transform_.localPosition;
    copy->transform_.localScale = transform_.localScale;
    copy->transform_.localRotation = transform_.localRotation;
    copy->activeSelf_ = activeSelf_;
    remap.Add(this, copy.get());
    for (const auto& c : components_) {
        std::unique_ptr<Component> clone = c->CloneComponent();
        clone->gameObject_ = copy.get();
        // The copied flags describe the source's life. Clearing them lets EnterScene wake the copy
        // and run its hooks from the start.
        clone->awoken_ = clone->started_ = clone->enabledCalled_ = clone->waitingToStart_ = false;
        remap.Add(c.get(), clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) {
        if (!child->destroyed_) copy->AdoptChild(child->CloneInto(remap));
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::Clone() const {
    ObjectRemap remap;
    std::unique_ptr<GameObject> copy = CloneInto(remap);
    // References are fixed only after the whole tree is copied, because a component may point at
    // an object that is copied later. Inactive objects are included so that none keeps pointing
    // into the source.
    for (Component* c : copy->GetComponentsInChildren<Component>(true))
        c->RemapReferences(remap);
    return copy;
}

void GameObject::EnterScene(Scene* scene) {
    // Every object knows its scene before any component wakes, so Awake may
    // look through the whole new subtree.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (const auto& child : o->children_)
            stack.push_back(child.get());
    }
    for (Component* c : GetComponentsInChildren<Component>(true)) {
        // Components that are already awake, as on an object arriving from another scene, are not
        // woken twice.
        if (!c->awoken_ && !c->gameObject_->destroyed_) scene->Awaken(c);
    }
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Set before any hook runs, so a hook that destroys the object again returns at once.
    destroyed_ = true;
    for (Component* c : ComponentSnapshot(*this)) {
        // A shown component gets OnDisable before OnDestroy; one that was never awoken gets
        // neither.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (Scheduler* scheduler = Scheduler::Current()) scheduler->StopAll(c);
        if (c->awoken_) c->OnDestroy();
        if (scene_ && scene_->onComponentDestroyed) scene_->onComponentDestroyed(c);
    }
    if (scene_ && scene_->onObjectDestroyed) scene_->onObjectDestroyed(this);
    // Children follow after their parent's own hooks, whether they are active or not.
    for (GameObject* child : ChildSnapshot(*this))
        child->MarkDestroyed();
}

}  // namespace ravenmark
