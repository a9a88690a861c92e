/*
 * Shows and hides a view's root and keeps the escape system's list in step, with this component's
 * address as the key. Awake must run before Open or Close, which use the root unchecked.
 */
#include "ui/BaseViewEscape.h"

#include "ui/EscapeSystem.h"
#include "ui/ViewRoot.h"

namespace ravenmark {

void BaseViewEscape::Awake() {
    if (!rootView) rootView = FindRootView(gameObject());
    rootView->SetActive(false);
}

void BaseViewEscape::Open() {
    rootView->SetActive(true);
    if (EscapeSystem* escape = EscapeSystem::Inst()) escape->AddView({this, [this] { Close(); }});
}

void BaseViewEscape::Close() {
    rootView->SetActive(false);
    if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
}

bool BaseViewEscape::IsActive() const {
    return rootView && rootView->activeSelf();
}

// A view destroyed while open would otherwise leave an entry whose close operation calls into a
// dead object.
void BaseViewEscape::OnDestroy() {
    if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
}

}  // namespace ravenmark
