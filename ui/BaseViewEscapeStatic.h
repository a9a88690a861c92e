#pragma once
#include "ui/BaseViewStatic.h"
#include "ui/EscapeSystem.h"

namespace ravenmark {

// A single-instance view that the back key closes: open, it is listed with
// the escape system once; closed, it is taken off.
template <typename T>
class BaseViewEscapeStatic : public BaseViewStatic<T> {
  public:
    void Open() override {
        BaseViewStatic<T>::Open();
        if (EscapeSystem* escape = EscapeSystem::Inst()) escape->AddView({this, [this] { this->Close(); }});
    }
    void Close() override {
        BaseViewStatic<T>::Close();
        if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
    }
    void OnDestroy() override {
        if (EscapeSystem* escape = EscapeSystem::Inst()) escape->RemoveView(this);
    }

  protected:
    BaseViewEscapeStatic() = default;
    BaseViewEscapeStatic(const BaseViewEscapeStatic&) = default;
};

}  // namespace ravenmark
