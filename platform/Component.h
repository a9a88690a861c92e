#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/ObjectRemap.h"
#include "platform/Routine.h"

namespace ravenmark {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks:
// Awake when the component is created (also on an inactive object), OnEnable
// and OnDisable as its object is shown and hidden, Start once before its first
// Update, Update every frame with the scaled frame time, OnDestroy when it is
// destroyed, OnSceneUnload just before a scene reload clears it. Routines
// started on a component end when it is hidden or destroyed.
class Component {
  public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Headless, the engine leaps over the steps in which nothing wakes
    // (Engine::Leap). IdleSteps tells how many of the next `most` steps of
    // `deltaTime` this component's Update would spend on its own state alone
    // (moving or drawing its object); an Update that can start a routine, give
    // a turn or change what another object does stops the count before the
    // step in which it would. None unless the class says how many, so an
    // active component that has not thought about leaps is stepped frame by
    // frame. LeapOver then does what the Updates of those steps would have
    // done; by default it runs them.
    virtual uint64_t IdleSteps(float /*deltaTime*/, uint64_t /*most*/) const { return 0; }
    virtual void LeapOver(float deltaTime, uint64_t steps) {
        for (uint64_t i = 0; i < steps; ++i)
            Update(deltaTime);
    }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The scene is about to be cleared and built again (Engine::ReloadScene).
    virtual void OnSceneUnload() {}

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Instancing: a copy of this component for a copied object, and the fix-up
    // of its references into the copied tree.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual void RemapReferences(const ObjectRemap& /*remap*/) {}

    // Whether the class has an Update of its own: the scene calls Update only
    // on the components that do.
    virtual bool OverridesUpdate() const { return true; }

  protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool waitingToStart_ = false;  // in the scene's list of components to start
};

// Base for concrete components: copying is the class's own copy constructor.
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // `&Derived::Update` names Component's own member unless some class on
    // the way down declares an Update.
    bool OverridesUpdate() const override {
        return !std::is_same_v<decltype(&Derived::Update), void (Component::*)(float)>;
    }
};

}  // namespace ravenmark
