/*
 * Keeps one current projection and a stack of saved ones, shared by all callers, and uses it to
 * turn drawing coordinates into the pixels of a render texture and back. An empty projection
 * stands for the target's own pixels, so both conversions then return their input. Clearing
 * ignores the projection and fills the active render texture on the GPU, or in memory when no
 * device can be started.
 */
#include "engine/render/gl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "GL";

}  // namespace

std::optional<GL::Projection>& GL::Current() {
  static std::optional<Projection> current;
  return current;
}

std::vector<std::optional<GL::Projection>>& GL::Stack() {
  static std::vector<std::optional<Projection>> stack;
  return stack;
}

void GL::PushMatrix() { Stack().push_back(Current()); }

void GL::PopMatrix() {
  ENGINE_FAIL_COND_MSG(Stack().empty(), Tagged(kTag, "PopMatrix without PushMatrix"));
  Current() = Stack().back();
  Stack().pop_back();
}

void GL::LoadPixelMatrix() { Current().reset(); }

// Equal edges are refused and the earlier projection stays, since both spans are divisors in
// ToTargetPixels.
void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
  ENGINE_FAIL_COND_MSG(left == right || bottom == top,
                       Tagged(kTag, "LoadPixelMatrix needs a projection of some size"));
  Current() = Projection{left, right, bottom, top};
}

void GL::LoadOrtho() { Current() = Projection{0.0f, 1.0f, 0.0f, 1.0f}; }

void GL::Reset() {
  Current().reset();
  Stack().clear();
}

// With LoadPixelMatrix(0, 200, 100, 0) and a 400 by 200 target, the point (50, 25) gives x = 50 /
// 200 * 400 = 100 and y = (25 - 100) / (0 - 100) * 200 = 150.
Vector2 GL::ToTargetPixels(Vector2 point, const RenderTexture& target) {
  const std::optional<Projection>& p = Current();
  if (!p) return point;
  return {(point.x - p->left) / (p->right - p->left) * target.Width(),
          (point.y - p->bottom) / (p->top - p->bottom) * target.Height()};
}

Vector2 GL::FromTargetPixels(Vector2 pixel, const RenderTexture& target) {
  const std::optional<Projection>& p = Current();
  if (!p) return pixel;
  return {p->left + pixel.x / target.Width() * (p->right - p->left),
          p->bottom + pixel.y / target.Height() * (p->top - p->bottom)};
}

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
  (void)clearDepth;
  (void)depth;
  RenderTexture* target = RenderTexture::Active();
  ENGINE_FAIL_COND_MSG(!target,
                       Tagged(kTag, "Clear: the screen is not drawn here; make a render texture active"));
  if (!clearColor) return;
  if (!RenderDevice::IsStarted() && !RenderDevice::StartHeadless()) {
    std::vector<Color32>& pixels = target->MutablePixels();
    std::fill(pixels.begin(), pixels.end(), Color32(backgroundColor));
    return;
  }
  GpuResources& gpu = *RenderDevice::Resources();
  int width = 0, height = 0;
  gpu.BindTarget(target, width, height, false);
  // glClear obeys the scissor box and colour mask, so state left by earlier drawing could keep
  // part of the target unfilled.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  // Records the GPU pixels as newest, so that the next Upload does not replace them with those in
  // memory.
  gpu.MarkDrawn(target);
}

}  // namespace engine
