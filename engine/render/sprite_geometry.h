#pragma once
// The quads that draw a sprite over a rectangle, shared by sprite renderers and UI images: one
// quad for a plain picture, nine for a sliced one. Internal to the renderer.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/render/draw_batcher.h"

namespace engine {

class Sprite;

struct SpriteQuad {
  float x0, y0, x1, y1;  // local corners
  float u0, v0, u1, v1;  // texture coordinates
};

// `local` is the rectangle in the object's space. Sliced, the sprite's borders (pixels of
// `unitsPerPixel` local units each) keep their size while the middle stretches; borders wider than
// the rectangle shrink to fit it. Without a sprite, one quad covers the whole of a white texture.
void AppendSpriteQuads(const Sprite* sprite, const Rect& local, bool sliced, float unitsPerPixel,
                       std::vector<SpriteQuad>& out);

// Queues `quad` through `toWorld`, mirrored about the local origin on the flipped axes.
void QueueQuad(DrawBatcher& batcher, const DrawState& state, const Matrix4x4& toWorld, const SpriteQuad& quad,
               Color32 color, bool flipX = false, bool flipY = false);

}  // namespace engine
