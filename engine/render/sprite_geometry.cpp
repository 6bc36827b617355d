/*
 * Turns a sprite's rectangle into textured quads in local space, then into world-space vertices
 * for the batcher. AppendSpriteQuads only adds to the caller's list, so the quads of several calls
 * can gather there. QueueQuad takes one such quad at a time and applies the flips before the
 * matrix.
 */
#include "engine/render/sprite_geometry.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {

namespace {

// Cuts [a, b] at the two borders, shrinking them together when they do not fit.
void Cuts(float a, float b, float first, float last, float (&out)[4]) {
  float length = b - a, borders = first + last;
  // Borders 6 and 2 on a length of 4 give a scale of 0.5, so the inner cuts meet at a + 3. The
  // second test avoids dividing by zero when the length is negative and both borders are zero.
  if (borders > length && borders > 0.0f) {
    float scale = std::max(length, 0.0f) / borders;
    first *= scale;
    last *= scale;
  }
  out[0] = a;
  out[1] = a + first;
  out[2] = b - last;
  out[3] = b;
}

}  // namespace

void AppendSpriteQuads(const Sprite* sprite, const Rect& local, bool sliced, float unitsPerPixel,
                       std::vector<SpriteQuad>& out) {
  float x0 = local.x, y0 = local.y, x1 = local.x + local.width, y1 = local.y + local.height;
  if (!sprite) {
    out.push_back({x0, y0, x1, y1, 0, 0, 1, 1});
    return;
  }
  Vector4 uv = sprite->UV();
  Vector4 border = sprite->Border();
  bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
  if (!sliced || !hasBorder) {
    out.push_back({x0, y0, x1, y1, uv.x, uv.y, uv.z, uv.w});
    return;
  }
  const Rect& r = sprite->rect();
  float xs[4], ys[4], us[4], vs[4];
  Cuts(x0, x1, border.x * unitsPerPixel, border.z * unitsPerPixel, xs);
  Cuts(y0, y1, border.y * unitsPerPixel, border.w * unitsPerPixel, ys);
  // Texture cuts use the unshrunk borders, so a border squeezed on screen still shows its whole
  // strip of the picture.
  float du = (uv.z - uv.x) / r.width, dv = (uv.w - uv.y) / r.height;
  us[0] = uv.x, us[1] = uv.x + border.x * du, us[2] = uv.z - border.z * du, us[3] = uv.z;
  vs[0] = uv.y, vs[1] = uv.y + border.y * dv, vs[2] = uv.w - border.w * dv, vs[3] = uv.w;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A zero border or a middle squeezed to nothing leaves an empty cell, so fewer than nine
      // quads may come out.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      out.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]});
    }
}

void QueueQuad(DrawBatcher& batcher, const DrawState& state, const Matrix4x4& toWorld, const SpriteQuad& q,
               Color32 color, bool flipX, bool flipY) {
  float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  // The corners go round the quad from (x0, y0) by way of (x0, y1); flipping a single axis
  // reverses that winding.
  const float xs[4] = {q.x0, q.x0, q.x1, q.x1}, ys[4] = {q.y0, q.y1, q.y1, q.y0};
  const float us[4] = {q.u0, q.u0, q.u1, q.u1}, vs[4] = {q.v0, q.v1, q.v1, q.v0};
  DrawVertex corners[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 p = toWorld.MultiplyPoint3x4(Vector3(xs[i] * sx, ys[i] * sy, 0.0f));
    corners[i] = {p.x, p.y, p.z, us[i], vs[i], color};
  }
  batcher.AddQuad(state, corners);
}

}  // namespace engine
