#pragma once

namespace ravenmark {

// Set-up that may only run once the static tables and the player databases
// are loaded; the start-up routine calls it on every component under the two roots.
class ILateStart {
  public:
    virtual ~ILateStart() = default;
    virtual void LateStart() = 0;
};

}  // namespace ravenmark
