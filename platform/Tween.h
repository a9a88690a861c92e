#pragma once
// Tweens: values driven over scaled time towards a goal, each tied to an
// object (killed with it) and finished by an optional callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Random.h"

namespace ravenmark {

class GameObject;
class Scene;

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic };
float Evaluate(Ease ease, float t);

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenManager {
  public:
    // Drives `apply(progress)` from 0 to 1 over `duration` scaled seconds.
    TweenHandle Play(GameObject* target, float duration, std::function<void(float)> apply,
                     Ease ease = Ease::OutQuad);

    TweenHandle Move(GameObject* target, Vector3 worldGoal, float duration, Ease ease = Ease::OutQuad);
    TweenHandle LocalMove(GameObject* target, Vector3 localGoal, float duration, Ease ease = Ease::OutQuad);
    TweenHandle Scale(GameObject* target, Vector3 goal, float duration, Ease ease = Ease::OutQuad);
    // Shakes around the current value and comes back to it. `vibrato` is the
    // number of shakes per second, `randomness` (0-180 degrees) how far each
    // shake's direction may stray from the opposite of the previous one.
    TweenHandle ShakePosition(GameObject* target, float duration, float strength, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);
    TweenHandle ShakeScale(GameObject* target, float duration, float strength, int vibrato = 10,
                           float randomness = 90.0f, bool fadeOut = true);
    // Colour and alpha of whatever tint the object draws with (image, text or sprite).
    TweenHandle FadeColor(GameObject* target, Color goal, float duration, Ease ease = Ease::OutQuad);
    TweenHandle FadeAlpha(GameObject* target, float goal, float duration, Ease ease = Ease::OutQuad);

    void OnComplete(TweenHandle handle, std::function<void()> callback);
    // Stops a tween where it is; with `complete`, jumps to its end and runs the callback.
    void Kill(TweenHandle handle, bool complete = false);
    void KillAll(const GameObject* target);
    bool IsPlaying(TweenHandle handle) const;
    size_t playingCount() const;

    void Update(float scaledDeltaTime);
    // Leaps (Engine::Leap): how many of the next `most` steps pass before one
    // in which a tween ends (and runs its callback), and the time those steps
    // add to every tween. A tween's look is a function of its time alone, so
    // the frame after the leap draws it as stepping would have.
    uint64_t IdleSteps(float scaledDeltaTime, uint64_t most) const;
    void LeapOver(float scaledDeltaTime, uint64_t steps);

    // Shakes draw from their own stream so presentation never moves the
    // battle's random numbers.
    void Seed(uint64_t seed) { random_.Seed(seed); }

  private:
    struct Entry {
        uint64_t id;
        GameObject* target;
        float duration;
        float elapsed = 0.0f;
        Ease ease;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool killed = false;
    };
    Entry* Find(uint64_t id);
    TweenHandle Shake(GameObject* target, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut, bool scale);

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    SeededRandom random_{0x7eed};
};

}  // namespace ravenmark
