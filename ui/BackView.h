#pragma once
#include "foundation/Singletons.h"

namespace ravenmark {

// The frame drawn around the home screens: a back plate, black bars and
// lines at the top and bottom. Battles hide the plate and the bottom line.
class BackView final : public ComponentOf<BackView, SimpleStaticMono<BackView>> {
  public:
    GameObject* backObj = nullptr;
    GameObject* topObjBlack = nullptr;
    GameObject* topObjLine = nullptr;
    GameObject* bottomObjLine = nullptr;
    GameObject* bottomObjBlack = nullptr;

    void OpenHomeBack();
    void OpenBattleBack();

    void RemapReferences(const ObjectRemap& remap) override;

  private:
    void OnAwake() override;
};

}  // namespace ravenmark
