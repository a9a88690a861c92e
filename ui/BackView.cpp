/*
 * Builds the frame's five pieces under this object when the scene has not supplied the plate; a
 * supplied plate makes creation stop before anything is touched. After that, switching between
 * home and battle toggles only the plate and the bottom line, so both bars and the top line keep
 * whatever state they have.
 */
#include "ui/BackView.h"

#include "ui/ViewBuilder.h"

namespace ravenmark {

void BackView::OnAwake() {
    if (backObj) return;  // given by the scene
    ViewBuilder self(gameObject());
    self.Stretch();
    const Color black{0.04f, 0.04f, 0.06f, 1.0f};
    const Color line{0.55f, 0.47f, 0.30f, 1.0f};
    ViewBuilder back = self.Child("BackObj").Stretch();
    back.AddImage("HomeBack", Color{0.12f, 0.13f, 0.18f, 1.0f});
    backObj = back.object();
    ViewBuilder top = self.Child("TopObjBlack").Anchor({0, 1}, {1, 1}).Size(0, 90).At(0, -45);
    top.AddImage("", black);
    topObjBlack = top.object();
    ViewBuilder topLine = self.Child("TopObjLine").Anchor({0, 1}, {1, 1}).Size(0, 4).At(0, -92);
    topLine.AddImage("", line);
    topObjLine = topLine.object();
    ViewBuilder bottomLine = self.Child("BottomObjLine").Anchor({0, 0}, {1, 0}).Size(0, 4).At(0, 162);
    bottomLine.AddImage("", line);
    bottomObjLine = bottomLine.object();
    ViewBuilder bottom = self.Child("BottomObjBlack").Anchor({0, 0}, {1, 0}).Size(0, 160).At(0, 80);
    bottom.AddImage("", black);
    bottomObjBlack = bottom.object();
}

void BackView::OpenHomeBack() {
    if (backObj) backObj->SetActive(true);
    if (bottomObjLine) bottomObjLine->SetActive(true);
}

void BackView::OpenBattleBack() {
    if (backObj) backObj->SetActive(false);
    if (bottomObjLine) bottomObjLine->SetActive(false);
}

void BackView::RemapReferences(const ObjectRemap& remap) {
    remap.Apply(backObj);
    remap.Apply(topObjBlack);
    remap.Apply(topObjLine);
    remap.Apply(bottomObjLine);
    remap.Apply(bottomObjBlack);
}

}  // namespace ravenmark
