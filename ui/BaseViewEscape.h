#pragma once
#include "platform/Component.h"

namespace ravenmark {

class GameObject;

// A closable view of which there may be many (one component per view
// object): it finds its root like the single views, always starts hidden,
// and is listed with the escape system while open.
class BaseViewEscape : public Component {
  public:
    GameObject* rootView = nullptr;

    virtual void Open();
    virtual void Close();
    bool IsActive() const;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(rootView); }

  protected:
    BaseViewEscape() = default;
    BaseViewEscape(const BaseViewEscape&) = default;
};

}  // namespace ravenmark
