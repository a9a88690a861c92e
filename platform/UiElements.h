#pragma once
// The interface and world elements that the game sets and a renderer draws.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace ravenmark {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text element. `text` may hold rich-text colour tags: <color=#RRGGBB>..</color>.
class Text final : public ComponentOf<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
};

// An interface image; `fillAmount` 0-1 crops a filled image (gauges).
class Image final : public ComponentOf<Image, Graphic> {
  public:
    enum class Type { Simple, Filled };
    std::string sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
};

// A world sprite on a drawing layer ("Default", "TurnCharacter", "Effect", ...).
class SpriteRenderer final : public ComponentOf<SpriteRenderer, Graphic> {
  public:
    std::string sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    Vector2 size{1.0f, 1.0f};  // world units
};

// A straight line between two world points (beams, chains).
class LineRenderer final : public ComponentOf<LineRenderer, Graphic> {
  public:
    Vector3 start;
    Vector3 end;
    float width = 0.1f;
    std::string texture;
    float textureOffset = 0.0f;  // scrolled by beam motions
    std::string sortingLayerName = "Effect";
};

// A clickable element. Handlers run in the order added, over a snapshot, so a
// handler that removes handlers changes the next click only.
class Button final : public ComponentOf<Button> {
  public:
    using ListenerId = int;
    bool interactable = true;

    ListenerId AddListener(std::function<void()> handler);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // A press: runs the handlers if the button is interactable and shown.
    bool Click();
    // Runs the handlers whatever the state (what the engine's invoke does).
    void Invoke();

  private:
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextId_ = 1;
};

// Plays named clips with known lengths; the renderer reads the current clip and its time.
class Animation final : public ComponentOf<Animation> {
  public:
    struct Clip {
        std::string name;
        float length = 0.0f;
    };
    std::vector<Clip> clips;

    void AddClip(std::string name, float length) { clips.push_back({std::move(name), length}); }
    // Starts a clip from its beginning; false if there is no such clip.
    bool Play(const std::string& name);
    float ClipLength(const std::string& name) const;  // 0 if unknown
    bool isPlaying() const { return !current_.empty() && time_ < ClipLength(current_); }
    const std::string& currentClip() const { return current_; }
    float time() const { return time_; }
    void Update(float deltaTime) override { time_ += deltaTime; }
    uint64_t IdleSteps(float, uint64_t most) const override { return most; }
    void LeapOver(float deltaTime, uint64_t steps) override {
        for (uint64_t i = 0; i < steps; ++i)
            time_ += deltaTime;
    }

  private:
    std::string current_;
    float time_ = 0.0f;
};

// Where an interface object sits in its parent's rectangle: anchors in 0-1 of
// the parent, offsets in canvas pixels from those anchors.
class RectLayout final : public ComponentOf<RectLayout> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 offsetMin{-50.0f, -50.0f};
    Vector2 offsetMax{50.0f, 50.0f};
    Vector2 pivot{0.5f, 0.5f};

    void SetSize(Vector2 size);
    Vector2 Size() const { return offsetMax - offsetMin; }  // with equal anchors
    void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, offsetMin = {0, 0}, offsetMax = {0, 0}; }
};

// The root of the interface; its children are laid out in a reference
// resolution and drawn over the world.
class Canvas final : public ComponentOf<Canvas> {
  public:
    Vector2 referenceResolution{1920.0f, 1080.0f};
    int sortingOrder = 0;
};

// A clipped, scrollable list: `content` moves inside the object's rectangle.
class ScrollRect final : public ComponentOf<ScrollRect> {
  public:
    GameObject* content = nullptr;
    bool vertical = true;
    bool horizontal = false;
    Vector2 scrollOffset;  // canvas pixels the content has moved
    void RemapReferences(const ObjectRemap& remap) override { remap.Apply(content); }
};

// The world camera: orthographic, `orthographicSize` world units from the centre to the top.
class Camera final : public ComponentOf<Camera> {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();
    bool isMain = true;
};

}  // namespace ravenmark
