/*
 * Draws one frame of a scene: black over the whole target, then the world inside the game
 * viewport, then the canvases on top. World graphics are gathered into one list and sorted before
 * drawing, while canvas nodes are drawn in the order the layout gives them. The painter, text and
 * art helpers share one SDL renderer, and so its clip rectangle, which has to be set again
 * whenever the area to draw in changes.
 */
#include "platform/desktop/SceneRenderer.h"

#include "platform/desktop/WorldMapping.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/UiElements.h"
#include "platform/desktop/DrawingLayers.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/RichText.h"
#include "platform/desktop/SpriteArt.h"
#include "platform/desktop/TextPainter.h"

namespace ravenmark {
namespace {

// One thing to draw in the world. The pointers are borrowed from the scene and used within a
// single DrawWorld call.
struct WorldItem {
    int layer;
    int order;
    size_t sequence;  // hierarchy order breaks ties, as the scene lists them
    std::variant<const SpriteRenderer*, const LineRenderer*, const GameObject*> what;  // object: world UI
};

}  // namespace

// art_ is built from *text_, so text_ must be declared before it in the class: members are
// initialised in declaration order, not in the order written here.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFace font, std::string spritesFolder)
    : renderer_(renderer),
      painter_(std::make_unique<Painter>(renderer)),
      text_(std::make_unique<TextPainter>(renderer, std::move(font))),
      art_(std::make_unique<SpriteArt>(renderer, *text_, std::move(spritesFolder))) {
    // SDL's default mode overwrites the target, alpha included; without this, translucent fills
    // from the painter would come out solid.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Defined here, where the helper classes are complete types, as unique_ptr needs in order to
// delete them.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::DropCaches() {
    art_->DropStills();
}

void SceneRenderer::Render(const Scene& scene, int width, int height, double time) {
    drawn_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelRect viewport = GameViewport(width, height);
    // With no room for the game the frame stays black, and the clip is already off.
    if (viewport.w <= 0 || viewport.h <= 0) return;
    Clip(viewport, std::nullopt);
    DrawWorld(scene, viewport, time);
    // Later layers cover earlier ones. HitTest walks the same layout backwards, so the pointer
    // finds the topmost node first; the two orders must stay opposite.
    for (const CanvasLayer& layer : LayOutCanvases(scene))
        DrawCanvas(layer, viewport, time);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::Clip(const PixelRect& viewport, const std::optional<PixelRect>& clip) {
    PixelRect r = viewport;
    if (clip) {
        const float x0 = std::max(r.x, clip->x), y0 = std::max(r.y, clip->y);
        const float x1 = std::min(r.x + r.w, clip->x + clip->w), y1 = std::min(r.y + r.h, clip->y + clip->h);
        // Rectangles that do not overlap would give a negative size, so it is held at zero.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // floor rather than a plain cast, which would move -0.5 to 0 instead of -1. Sizes are rounded
    // up and kept at 1 or more, so SDL is not handed an empty rectangle.
    const SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                        std::max(1, static_cast<int>(std::ceil(r.w))),
                        std::max(1, static_cast<int>(std::ceil(r.h)))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::DrawWorld(const Scene& scene, const PixelRect& viewport, double time) {
    const Camera* camera = WorldMapping::MainCamera(scene);
    // Without a camera the world is left out, but the canvases are still drawn.
    if (!camera) return;
    painter_->FillRect(viewport.x, viewport.y, viewport.w, viewport.h,
                       WithAlpha(camera->backgroundColor, 1.0f));
    const WorldMapping map = WorldMapping::For(*camera, viewport);

    std::vector<WorldItem> items;
    size_t sequence = 0;
    const int worldUiRank = DrawingLayerRank("WorldUi");
    const GameObject* lastUi = nullptr;
    for (const Graphic* graphic : scene.FindObjectsOfType<Graphic>()) {
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(graphic)) {
            if (sprite->enabled && !sprite->sprite.empty())
                items.push_back(
                    {DrawingLayerRank(sprite->sortingLayerName), sprite->sortingOrder, sequence++, sprite});
        } else if (auto* line = dynamic_cast<const LineRenderer*>(graphic)) {
            if (line->enabled)
                items.push_back({DrawingLayerRank(line->sortingLayerName), 0, sequence++, line});
        } else if (graphic->gameObject() != lastUi && IsWorldUi(*graphic->gameObject())) {
            lastUi = graphic->gameObject();  // an object's image and text are one item
            items.push_back({worldUiRank, 0, sequence++, lastUi});
        }
    }
    // Layer first, then order within the layer. The sequence numbers are unique, so no two items
    // compare equal and std::sort, which is not stable, cannot shuffle ties from frame to frame.
    std::sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const WorldItem& item : items) {
        if (auto* const* sprite = std::get_if<const SpriteRenderer*>(&item.what)) {
            const Transform& t = (*sprite)->transform();
            const Vector3 scale = t.lossyScale();
            const Point at = map.ToScreen(t.position());
            // The size takes the scale without its sign, and a negative x scale becomes a flip
            // instead. Size 2 at scale -1.5 and 100 pixels per unit is 300 pixels wide.
            const float w = (*sprite)->size.x * std::fabs(scale.x) * map.ppu;
            const float h = (*sprite)->size.y * std::fabs(scale.y) * map.ppu;
            // Mirroring twice cancels out: flipX together with a negative x scale draws the sprite
            // unflipped.
            const bool flip = (*sprite)->flipX != (scale.x < 0);
            art_->Draw(*painter_, (*sprite)->sprite, Frame2D::Box(at.x, at.y, w, h, t.rotation(), flip),
                       (*sprite)->color, time);
        } else if (auto* const* object = std::get_if<const GameObject*>(&item.what)) {
            DrawWorldUi(**object, map, viewport, time);
        } else {
            const LineRenderer* line = std::get<const LineRenderer*>(item.what);
            // The width is kept to at least one pixel so that a thin beam does not vanish when the
            // view is small.
            art_->Beam(*painter_, line->texture, map.ToScreen(line->start), map.ToScreen(line->end),
                       std::max(1.0f, line->width * map.ppu), line->color, time, line->textureOffset);
        }
        ++drawn_;
    }
}

void SceneRenderer::DrawCanvas(const CanvasLayer& layer, const PixelRect& viewport, double time) {
    // Must be the same fit as MappingFor, which HitTest uses, or clicks would land beside what is
    // drawn.
    const CanvasMapping mapping = CanvasMapping::Fit(viewport, layer.canvas->referenceResolution.x,
                                                     layer.canvas->referenceResolution.y);
    for (const CanvasNode& node : layer.nodes) {
        const Image* image = node.object->GetComponent<Image>();
        const Text* text = node.object->GetComponent<Text>();
        if (!(image && image->enabled) && !(text && text->enabled)) continue;
        const PixelRect box = mapping.ToScreen(node.rect);
        std::optional<PixelRect> clip;
        if (node.clip) clip = mapping.ToScreen(*node.clip);
        // Set anew for each node drawn, so one node's clip does not carry over to the next.
        Clip(viewport, clip);
        // A fully transparent image is not drawn, yet it can still take the pointer: hit testing
        // looks at enabled and raycastTarget, not at the colour.
        if (image && image->enabled && image->color.a > 0) {
            if (image->type == Image::Type::Filled) {
                // A filled image (a gauge) shows its left part, as much as its fill amount says.
                const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
                PixelRect shown{box.x, box.y, box.w * fill, box.h};
                // Clip takes one rectangle besides the viewport, so the filled part and the node's
                // clip are combined here. A box from 100 to 300 at fill 0.5 shows 100 to 200; a
                // clip starting at 150 leaves 150 to 200.
                if (clip) {
                    // The right edge is worked out before shown.x moves, as the old x and width
                    // are needed for it.
                    const float x1 = std::min(shown.x + shown.w, clip->x + clip->w);
                    shown = {std::max(shown.x, clip->x), std::max(shown.y, clip->y), 0, 0};
                    shown.w = std::max(0.0f, x1 - shown.x);
                    shown.h = std::max(0.0f, std::min(box.y + box.h, clip->y + clip->h) - shown.y);
                }
                // The sprite is still drawn at full size below and merely cut off, so a gauge's
                // art is not squashed as it empties.
                Clip(viewport, shown);
            }
            if (image->sprite.empty())
                painter_->FillRect(box.x, box.y, box.w, box.h, image->color);
            else
                art_->Draw(*painter_, image->sprite,
                           Frame2D::Box(box.x + box.w / 2, box.y + box.h / 2, box.w, box.h), image->color,
                           time);
            // Puts the node's own clip back, or the text below would be cut to the filled part.
            if (image->type == Image::Type::Filled) Clip(viewport, clip);
            ++drawn_;
        }
        if (text && text->enabled && !text->text.empty()) {
            text_->Draw(ParseRichText(text->text, text->color, text->richText), text->fontSize,
                        mapping.scale * node.scale, box, text->alignment);
            ++drawn_;
        }
    }
}

}  // namespace ravenmark

namespace ravenmark {

void SceneRenderer::DrawWorldUi(const GameObject& object, const WorldMapping& map, const PixelRect& viewport,
                                double time) {
    const Image* image = object.GetComponent<Image>();
    const Text* text = object.GetComponent<Text>();
    const PixelRect box = WorldUiBox(object, map);
    if (image && image->enabled && image->color.a > 0) {
        PixelRect shown = box;
        // A filled image (a gauge) shows its left part, as much as its fill amount says.
        if (image->type == Image::Type::Filled) shown.w *= std::clamp(image->fillAmount, 0.0f, 1.0f);
        // A filled image is a flat rectangle here even when it names a sprite, so narrowing the
        // box is enough and no clip is needed: 80 pixels at fill 0.25 become 20.
        if (image->sprite.empty() || image->type == Image::Type::Filled) {
            painter_->FillRect(shown.x, shown.y, shown.w, shown.h, image->color);
        } else {
            art_->Draw(*painter_, image->sprite,
                       Frame2D::Box(box.x + box.w / 2, box.y + box.h / 2, box.w, box.h), image->color, time);
        }
        ++drawn_;
    }
    if (text && text->enabled && !text->text.empty()) {
        // Converts the text's own pixels to screen pixels, following the object's height scale.
        // With map.ppu at twice kWorldUiPixelsPerUnit and a y scale of 0.5, the text keeps its
        // nominal size.
        const float scale = map.ppu / kWorldUiPixelsPerUnit * std::fabs(object.transform().lossyScale().y);
        text_->Draw(ParseRichText(text->text, text->color, text->richText), text->fontSize, scale, box,
                    text->alignment);
        ++drawn_;
    }
    (void)viewport;
}

}  // namespace ravenmark
