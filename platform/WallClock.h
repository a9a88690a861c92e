#pragma once
#include "platform/DateTime.h"

namespace ravenmark {

// The local date and time of the player's device.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

// Reads the operating system's clock in local time.
class SystemClock final : public WallClock {
  public:
    DateTime Now() const override;
};

// A clock that stands still until a test moves it.
class FixedClock final : public WallClock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void AddHours(double hours) { now_ = now_.AddHours(hours); }

  private:
    DateTime now_;
};

}  // namespace ravenmark
