/*
 * Keeps a panel's entry in the escape system in step with its visibility: enabling adds it,
 * disabling or destroying removes it. Without an escape system the panel simply works without the
 * back key.
 */
#include "ui/EscapeClosablePanel.h"

#include "platform/GameObject.h"
#include "ui/EscapeSystem.h"

namespace ravenmark {

void EscapeClosablePanel::OnEnable() {
    EscapeSystem* escape = EscapeSystem::Inst();
    if (!escape) return;
    escape->AddView({this, [this] {
                         // Hidden first, so onClosed finds the panel already closed.
                         gameObject()->SetActive(false);  // takes the panel off the list as well
                         if (onClosed) onClosed();
                     }});
}

void EscapeClosablePanel::OnDisable() {
    if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
}

void EscapeClosablePanel::OnDestroy() {
    if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
}

}  // namespace ravenmark
