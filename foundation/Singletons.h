#pragma once
// The three ways a long-lived service is reached through its type.
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace ravenmark {

// A plain object built on the first read of Inst() and kept for the process.
template <typename T>
class SimpleStaticClass {
  public:
    static T& Inst() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    // Drops the instance so the next read builds a fresh one (tests and tools
    // that load other content).
    static void ResetInstance() { Slot().reset(); }

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> inst;
        return inst;
    }
};

// A scene component that stores itself as the instance when it is created.
// A second one created later takes over; the first keeps working, unreachable
// through Inst(). Before any is created, and once it is destroyed, Inst() is null.
template <typename T>
class SimpleStaticMono : public Component {
  public:
    static T* Inst() {
        SimpleStaticMono* inst = Slot();
        if (!inst || (inst->gameObject() && inst->gameObject()->destroyed())) return nullptr;
        return static_cast<T*>(inst);
    }

    void Awake() final {
        Slot() = this;
        OnAwake();
    }

  protected:
    SimpleStaticMono() = default;
    SimpleStaticMono(const SimpleStaticMono&) = default;
    ~SimpleStaticMono() override {
        if (Slot() == this) Slot() = nullptr;
    }
    // The component's own creation step, after it has registered itself.
    virtual void OnAwake() {}

  private:
    // Held as the base so that the destructor can compare without a downcast.
    static SimpleStaticMono*& Slot() {
        static SimpleStaticMono* inst = nullptr;
        return inst;
    }
};

// As SimpleStaticMono, for components whose configured fields are nested
// records and dictionaries (set from content rather than by hand).
template <typename T>
class SimpleStaticSerializedMono : public SimpleStaticMono<T> {
  protected:
    SimpleStaticSerializedMono() = default;
    SimpleStaticSerializedMono(const SimpleStaticSerializedMono&) = default;
};

}  // namespace ravenmark
