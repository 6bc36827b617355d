/*
 * Turns canvases into batched quads: the canvas list is filtered and sorted, each canvas yields
 * its graphics in draw order, and each graphic becomes quads handed to the DrawBatcher. Camera
 * canvases use the matrix index they are given, while overlay canvases push a pixel-to-clip matrix
 * of their own. The order of queuing decides which graphic covers which, so sorting is finished
 * before the first quad is queued.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The product of the enabled canvas groups' alphas from the object up, stopping after a group
// that ignores its parents.
float GroupAlpha(const GameObject* go) {
  float alpha = 1.0f;
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->Parent()) {
    // The stop waits until the whole object is done, so the other enabled groups on it still
    // count. A group of 0.5 on the object and one of 0.5 on its parent give 0.25.
    bool stop = false;
    for (CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      alpha *= group->alpha;
      if (group->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return alpha;
}

// The canvases of `all` (the scene's, in hierarchy order) that sort on their own (roots and those
// that override the sorting) whose root passes `keep`: roots by sorting order (equals in hierarchy
// order), each followed by its nested sorting canvases by theirs.
template <class Keep>
std::vector<Canvas*> SortingCanvases(const std::vector<Canvas*>& all, Keep keep) {
  std::vector<Canvas*> out;
  for (Canvas* c : all) {
    if (!c->Enabled() || c->SortingCanvas() != c || !keep(*c->RootCanvas())) continue;
    c->UpdateRootPlacement();
    out.push_back(c);
  }
  // The root's position in `all` keeps roots of equal order apart, so their nested canvases do not
  // interleave. False sorts before true, which puts a root ahead of its nested canvases even when
  // theirs is a negative order. Roots A and B at order 0, with a canvas at 5 nested in A, come out
  // as A, nested, B.
  auto key = [&all](const Canvas* c) {
    const Canvas* root = c->RootCanvas();
    auto rootIndex = std::find(all.begin(), all.end(), root) - all.begin();
    bool nested = c != root;
    return std::tuple(root->sortingOrder, rootIndex, nested, nested ? c->sortingOrder : 0);
  };
  std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  return out;
}

// A filled image shows the left share `amount` of its rectangle: the quads are cut at that x,
// their texture coordinates with them.
void FillFromLeft(const Rect& rect, float amount, std::vector<SpriteQuad>& quads) {
  const float edge = rect.x + rect.width * std::clamp(amount, 0.0f, 1.0f);
  // Quads starting at or past the edge go first, so those cut below have x0 < edge < x1 and the
  // division is never by zero. With the edge at 25, a quad over x 0..50 and u 0..0.5 ends at x 25
  // and u 0.25.
  std::erase_if(quads, [edge](const SpriteQuad& q) { return q.x0 >= edge; });
  for (SpriteQuad& q : quads) {
    if (q.x1 <= edge) continue;
    q.u1 = q.u0 + (q.u1 - q.u0) * (edge - q.x0) / (q.x1 - q.x0);
    q.x1 = edge;
  }
}

class GraphicQueue {
 public:
  GraphicQueue(DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats, int matrix)
      : batcher_(batcher), shaders_(shaders), stats_(stats), matrix_(matrix) {}

  // `pixelScale(t)`: screen pixels per local unit of a graphic's transform.
  template <class PixelScale>
  void Queue(const Canvas& canvas, PixelScale pixelScale) {
    graphics_.clear();
    canvas.GetGraphicsInDrawOrder(graphics_);
    for (Graphic* g : graphics_) QueueGraphic(*g, canvas, pixelScale(*g->transform()));
  }

 private:
  void QueueGraphic(const Graphic& g, const Canvas& canvas, float pixelScale) {
    const RectTransform* rt = g.gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Color tint = g.color;
    tint.a *= GroupAlpha(g.gameObject());
    // A graphic faded out by its colour or its groups queues nothing and is not counted in the
    // stats.
    if (tint.a <= 0.0f) return;
    Rect rect = rt->rect();
    DrawState state;
    state.program = shaders_.Default();
    state.matrix = matrix_;
    if (!state.program) return;
    quads_.clear();
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      const Sprite* sprite = image->sprite();
      // A sprite without a texture draws nothing, while an image with no sprite at all goes on
      // with a null texture as a coloured rectangle.
      if (sprite && !sprite->texture()) return;
      state.mainTexture = sprite ? sprite->texture() : nullptr;
      // Canvas units per sprite pixel: a canvas reference of 100 and a sprite of 50 pixels per
      // unit give 2.
      float unitsPerPixel = sprite ? canvas.referencePixelsPerUnit / sprite->PixelsPerUnit() : 1.0f;
      bool sliced = image->type == Image::Type::Sliced || image->type == Image::Type::Tiled;
      AppendSpriteQuads(sprite, rect, sliced, unitsPerPixel, quads_);
      if (image->type == Image::Type::Filled) FillFromLeft(rect, image->fillAmount, quads_);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
      state.mainTexture = raw->texture();
      const Rect& uv = raw->uvRect;
      quads_.push_back({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, uv.x, uv.y,
                        uv.x + uv.width, uv.y + uv.height});
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
      state.mainTexture = GlyphAtlas::Shared().Ready() ? GlyphAtlas::Shared().Texture() : nullptr;
      tints_.clear();
      LayoutText(*text, rect, pixelScale, quads_, &tints_);
    } else {
      return;
    }
    Matrix4x4 toWorld = g.transform()->LocalToWorldMatrix();
    Color32 color(tint);
    for (size_t i = 0; i < quads_.size(); ++i) {
      // A colour tag keeps the graphic's alpha.
      Color32 c = color;
      // The tag's alpha scales the graphic's: 128 * 128 / 255 gives 64 in integers. A quad past
      // the end of the tints, or with an empty one, keeps the graphic's own colour.
      if (i < tints_.size() && tints_[i]) c = Color32(tints_[i]->r, tints_[i]->g, tints_[i]->b, static_cast<uint8_t>(color.a * tints_[i]->a / 255));
      QueueQuad(batcher_, state, toWorld, quads_[i], c);
    }
    // Emptied after use, since an image queued next does not clear the list and would take over
    // this text's colour tags.
    tints_.clear();
    ++stats_.drawnItems;
  }

  DrawBatcher& batcher_;
  ShaderLibrary& shaders_;
  FrameStats& stats_;
  int matrix_;
  std::vector<Graphic*> graphics_;
  std::vector<SpriteQuad> quads_;
  std::vector<std::optional<Color32>> tints_;
};

Matrix4x4 ScreenPixelsToClip(int width, int height) {
  Matrix4x4 m = Matrix4x4::Zero();
  // For a width of 1920, x 0 maps to -1, 960 to 0 and 1920 to 1; y runs the same way, with 0 at
  // the bottom.
  m.m00 = 2.0f / static_cast<float>(width);
  m.m11 = 2.0f / static_cast<float>(height);
  m.m03 = -1.0f;
  m.m13 = -1.0f;
  m.m33 = 1.0f;  // z is kept out of the clip test: overlays lie over everything
  return m;
}

}  // namespace

void CanvasRenderer::QueueCameraCanvases(const std::vector<Canvas*>& canvases, const Camera& camera, int matrix,
                                         DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats) {
  const IScreenCamera* self = &camera;
  auto drawnHere = [&](const Canvas& root) {
    if (root.renderMode == RenderMode::ScreenSpaceCamera) return root.worldCamera.Get() == self;
    int layer = root.gameObject()->Layer();
    // Layers outside 0..31 have no bit in the mask and are not drawn. A mask of 5 shows layers 0
    // and 2.
    return root.renderMode == RenderMode::WorldSpace && layer >= 0 && layer < 32 &&
           ((static_cast<unsigned>(camera.CullingMask()) >> layer) & 1u);
  };
  GraphicQueue queue(batcher, shaders, stats, matrix);
  for (Canvas* canvas : SortingCanvases(canvases, drawnHere))
    queue.Queue(*canvas, [&](const Transform& t) {
      // The screen length of one local unit upwards at the graphic.
      Vector3 a = camera.WorldToScreenPoint(t.Position());
      // Measuring between two projected points takes in rotation, scale and perspective together.
      Vector3 b = camera.WorldToScreenPoint(t.Position() + t.TransformVector(Vector3(0, 1, 0)));
      return std::hypot(b.x - a.x, b.y - a.y);
    });
}

void CanvasRenderer::QueueOverlayCanvases(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight,
                                          DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats) {
  auto overlay = [](const Canvas& root) { return root.renderMode == RenderMode::ScreenSpaceOverlay; };
  std::vector<Canvas*> sorted = SortingCanvases(canvases, overlay);
  if (sorted.empty()) return;
  GraphicQueue queue(batcher, shaders, stats,
                     batcher.PushMatrix(ScreenPixelsToClip(screenWidth, screenHeight)));
  // An overlay's world units are screen pixels under the matrix above, so the world y scale alone
  // is the answer.
  for (Canvas* canvas : sorted)
    queue.Queue(*canvas, [](const Transform& t) { return std::fabs(t.LossyScale().y); });
}

}  // namespace engine
