#pragma once
#include "foundation/Singletons.h"
#include "ui/ViewBuilder.h"
#include "ui/ViewRoot.h"

namespace ravenmark {

// A screen of which there is one: it registers as its type's instance when
// created, finds its root, and shows or hides it as a whole. A view created
// without scene content builds its own (BuildView) before the root is found.
template <typename T>
class BaseViewStatic : public SimpleStaticMono<T> {
  public:
    bool startActive = false;
    GameObject* rootView = nullptr;

    virtual void Open() { rootView->SetActive(true); }
    virtual void Close() { rootView->SetActive(false); }
    bool IsActive() const { return rootView && rootView->activeSelf(); }

    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(rootView); }

  protected:
    BaseViewStatic() = default;
    BaseViewStatic(const BaseViewStatic&) = default;

    // Makes the view's content under its object; the default makes an empty "RootView".
    virtual void BuildView(ViewBuilder& self) { self.Child("RootView").Stretch(); }
    // The view's own creation step, once its root is known.
    virtual void OnViewAwake() {}

  private:
    void OnAwake() final {
        GameObject* self = this->gameObject();
        if (!rootView && self->childCount() == 0) {
            ViewBuilder builder(self);
            BuildView(builder);
        }
        if (!rootView) rootView = FindRootView(self);
        rootView->SetActive(startActive);
        OnViewAwake();
    }
};

}  // namespace ravenmark
