/*
 * Drives timed changes to scene objects: each tween is an entry holding a target, a clock and a
 * function that is given eased progress from 0 to 1. The moves, scales, shakes and fades capture
 * the value at the call and hand Play a function that writes the values in between. Update
 * advances the clocks, applies the progress, runs completion callbacks and lastly removes the
 * ended entries. Until that removal a stopped entry stays in the list with its killed flag set,
 * and lookups and counts skip it. IdleSteps and LeapOver repeat Update's clock arithmetic to pass
 * many frames without applying anything.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Graphic.h"

namespace ravenmark {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            // The two halves meet at t = 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
    }
    return t;
}

// Nothing is applied here: the target first changes in an Update. A negative duration becomes 0,
// which Update finishes in one step. Ids count up from 1, so an empty handle (id 0) matches no
// tween.
TweenHandle TweenManager::Play(GameObject* target, float duration, std::function<void(float)> apply,
                               Ease ease) {
    auto entry = std::make_unique<Entry>(
        Entry{nextId_++, target, std::max(duration, 0.0f), 0.0f, ease, std::move(apply), nullptr, false});
    const TweenHandle handle{entry->id};
    entries_.push_back(std::move(entry));
    return handle;
}

// The start is read once, at the call. Two moves on one target therefore do not add up: the entry
// later in the list writes last in each Update.
TweenHandle TweenManager::Move(GameObject* target, Vector3 worldGoal, float duration, Ease ease) {
    const Vector3 from = target->transform().position();
    return Play(
        target, duration,
        [target, from, worldGoal](float k) {
            target->transform().SetPosition(Vector3::Lerp(from, worldGoal, k));
        },
        ease);
}

TweenHandle TweenManager::LocalMove(GameObject* target, Vector3 localGoal, float duration, Ease ease) {
    const Vector3 from = target->transform().localPosition;
    return Play(
        target, duration,
        [target, from, localGoal](float k) {
            target->transform().localPosition = Vector3::Lerp(from, localGoal, k);
        },
        ease);
}

TweenHandle TweenManager::Scale(GameObject* target, Vector3 goal, float duration, Ease ease) {
    const Vector3 from = target->transform().localScale;
    return Play(
        target, duration,
        [target, from, goal](float k) { target->transform().localScale = Vector3::Lerp(from, goal, k); },
        ease);
}

TweenHandle TweenManager::Shake(GameObject* target, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut, bool scale) {
    // The path is rolled once: one offset per shake, alternating in direction
    // with some randomness, fading towards the end when asked, ending at rest.
    const int shakes = std::max(1, static_cast<int>(std::round(vibrato * duration)));
    // A vibrato of 10 over 0.5 seconds makes 5 shakes; a very short tween still gets one.
    std::vector<Vector3> offsets;
    offsets.reserve(shakes + 1);
    float angle = random_.Range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // When fading, the first of 5 shakes has full strength and the last 1 - 4/5 = 0.2 of it.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
        const float radians = angle * 3.14159265f / 180.0f;
        offsets.push_back(Vector3{std::cos(radians), std::sin(radians), 0.0f} * (strength * fade));
        // Half a turn plus the stray: with a randomness of 90 the next direction lies 90 to 270
        // degrees on from this one.
        angle += 180.0f + random_.Range(-randomness, randomness);
    }
    offsets.push_back(Vector3{});
    const Vector3 rest = scale ? target->transform().localScale : target->transform().localPosition;
    auto apply = [target, rest, offsets, scale](float k) {
        // With 5 shakes, k = 0.5 gives a span of 2.5, so i is 2 and the offset lies halfway from
        // offsets[1] to offsets[2]. The first shake starts from zero, so the object leaves its
        // rest without a jump.
        const float span = k * static_cast<float>(offsets.size() - 1);
        const size_t i = std::min(static_cast<size_t>(span), offsets.size() - 2);
        const Vector3 offset = Vector3::Lerp(i == 0 ? Vector3{} : offsets[i - 1], offsets[i], span - i);
        // The last step writes the saved value itself, so neither an offset nor a rounding error
        // remains.
        const Vector3 value = k >= 1.0f ? rest : rest + offset;
        if (scale) {
            target->transform().localScale = value;
        } else {
            target->transform().localPosition = value;
        }
    };
    return Play(target, duration, std::move(apply), Ease::Linear);
}

TweenHandle TweenManager::ShakePosition(GameObject* target, float duration, float strength, int vibrato,
                                        float randomness, bool fadeOut) {
    return Shake(target, duration, strength, vibrato, randomness, fadeOut, false);
}

TweenHandle TweenManager::ShakeScale(GameObject* target, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Shake(target, duration, strength, vibrato, randomness, fadeOut, true);
}

TweenHandle TweenManager::FadeColor(GameObject* target, Color goal, float duration, Ease ease) {
    Graphic* graphic = target->GetComponent<Graphic>();
    // An object without a Graphic still gets a tween of full length, so the handle and its
    // callback work as they do for a drawn one.
    if (!graphic)
        return Play(
            target, duration, [](float) {}, ease);
    const Color from = graphic->color;
    return Play(
        target, duration, [graphic, from, goal](float k) { graphic->color = Color::Lerp(from, goal, k); },
        ease);
}

TweenHandle TweenManager::FadeAlpha(GameObject* target, float goal, float duration, Ease ease) {
    Graphic* graphic = target->GetComponent<Graphic>();
    // The goal keeps the red, green and blue of this moment. The fade writes the whole colour at
    // each step, so a tint set meanwhile is overwritten.
    Color to = graphic ? graphic->color : Color{};
    to.a = goal;
    return FadeColor(target, to, duration, ease);
}

TweenManager::Entry* TweenManager::Find(uint64_t id) {
    for (auto& e : entries_) {
        if (e->id == id && !e->killed) return e.get();
    }
    return nullptr;
}

void TweenManager::OnComplete(TweenHandle handle, std::function<void()> callback) {
    // Replaces an earlier callback. If the tween has already ended or been killed, the new one is
    // dropped and never runs.
    if (Entry* e = Find(handle.id)) e->onComplete = std::move(callback);
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    Entry* e = Find(handle.id);
    if (!e) return;
    // Marked first, so that a second Kill of this handle from apply or the callback finds nothing.
    // The entry is left for Update to remove, because this may run inside Update's loop.
    e->killed = true;
    if (complete) {
        e->apply(Evaluate(e->ease, 1.0f));
        if (e->onComplete) e->onComplete();
    }
}

// Values stay where they are and no completion callback runs.
void TweenManager::KillAll(const GameObject* target) {
    for (auto& e : entries_) {
        if (e->target == target) e->killed = true;
    }
}

bool TweenManager::IsPlaying(TweenHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->killed; });
}

size_t TweenManager::playingCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->killed; });
}

// Each live tween can only lower the count, so the result is the smallest of them. A tween of
// duration 1 at time 0 with steps of 0.25 allows 3: the fourth addition would end it.
uint64_t TweenManager::IdleSteps(float scaledDeltaTime, uint64_t most) const {
    for (const auto& e : entries_) {
        if (e->killed) continue;
        // The same additions Update makes, stopping before the one that ends the tween.
        float elapsed = e->elapsed;
        uint64_t steps = 0;
        while (steps < most) {
            elapsed += scaledDeltaTime;
            if (e->duration <= 0.0f || elapsed / e->duration >= 1.0f) break;
            ++steps;
        }
        most = steps;
    }
    return most;
}

// The steps must not exceed what IdleSteps returned, since no end is checked here. Time is added
// step by step because one multiplication could round differently from Update's sums.
void TweenManager::LeapOver(float scaledDeltaTime, uint64_t steps) {
    for (auto& e : entries_) {
        if (e->killed) continue;
        for (uint64_t i = 0; i < steps; ++i)
            e->elapsed += scaledDeltaTime;
    }
}

void TweenManager::Update(float scaledDeltaTime) {
    // Callbacks may start new tweens; those are stepped from the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The vector holds pointers, so e stays valid when a callback starts a tween and the
        // vector grows.
        Entry* e = entries_[i].get();
        if (e->killed) continue;
        e->elapsed += scaledDeltaTime;
        const float t = e->duration <= 0.0f ? 1.0f : std::min(e->elapsed / e->duration, 1.0f);
        e->apply(Evaluate(e->ease, t));
        // apply may have killed this tween itself, in which case the callback must not run from
        // here.
        if (t >= 1.0f && !e->killed) {
            // Set before the callback, so IsPlaying is already false inside it.
            e->killed = true;
            if (e->onComplete) {
                auto callback = std::move(e->onComplete);
                callback();
            }
        }
    }
    // Erasing inside the loop would shift the entries still to be visited.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->killed; }),
                   entries_.end());
}

}  // namespace ravenmark
