/*
 * Paints brush stamps onto a render texture shown by the object's renderer and tracks how much of
 * it was painted. DrawPoint turns a screen point into a ray, the hit's uv into a limited uv and
 * then a pixel, stamps there and marks one tile of a square grid; IsFinishDraw compares the marked
 * share with a goal. Awake makes the texture, grid and material the rest relies on, so nothing may
 * paint before it. RenderToTexture paints a given target and marks no tiles.
 */
#include "panels/toolkit/qv_drawingboard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"

namespace {

constexpr const char* kTag = "QVDrawingboard";

engine::Material* MaterialOf(const std::string& shaderName) {
  engine::Shader* shader = engine::Shader::Find(shaderName);
  if (!shader) shader = engine::Shader::Register(shaderName, nullptr);
  return engine::AssetStore::Create<engine::Material>(shader);
}

// Draws into the target under a pixel projection with the origin at its top left, then gives the
// previous target back.
template <class Draw>
void DrawInto(engine::RenderTexture* target, const Draw& draw) {
  // The render target and the projection are shared by all drawing, so both are put back, in
  // reverse order.
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture::SetActive(target);
  engine::GL::PushMatrix();
  engine::GL::LoadPixelMatrix(0, static_cast<float>(target->Width()), static_cast<float>(target->Height()), 0);
  draw();
  engine::GL::PopMatrix();
  engine::RenderTexture::SetActive(previous);
}

}  // namespace

void QVDrawingboard::Awake() {
  // The empty texture: four clear pixels.
  auto* none = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
  none->SetPixels32(std::vector<engine::Color32>(4, engine::Color32(0, 0, 0, 0)));
  none->Apply();
  mNoneTexture = none;
  if (!PaintBrush) PaintBrush = none;
  mRenderTexture = engine::AssetStore::Create<engine::RenderTexture>(std::max(TextureWith, 1), std::max(TextureHeigth, 1), 16,
                                                                     engine::RenderTextureFormat::ARGB32);
  if (auto* renderer = GetComponent<engine::Renderer>())
    if (engine::Material* material = renderer->sharedMaterial()) material->SetMainTexture(mRenderTexture.Get());
  // Raised to at least 1 before it sizes the grid and divides: 5 gives 25 tiles, each 0.2 wide in
  // uv.
  FillTileNum = std::max(FillTileNum, 1);
  mFillSign.assign(static_cast<size_t>(FillTileNum) * static_cast<size_t>(FillTileNum), false);
  mCurFillCount = 0;
  mTileLocationSize = engine::Vector2(1.0f / static_cast<float>(FillTileNum), 1.0f / static_cast<float>(FillTileNum));
  mPaintMat = MaterialOf(PaintShader);
}

void QVDrawingboard::Start() { Clear(); }

void QVDrawingboard::OnDestroy() {
  if (engine::RenderTexture* board = mRenderTexture.Get()) {
    board->Release();
    engine::Object::Destroy(board);
  }
}

void QVDrawingboard::SetPaintBrushShader(const std::string& shaderName) { mPaintMat = MaterialOf(shaderName); }

// Picture and tile marks are wiped together; marks left behind would let IsFinishDraw count paint
// that is gone.
void QVDrawingboard::Clear() {
  ClearTexture(mRenderTexture.Get(), ClearColor);
  std::fill(mFillSign.begin(), mFillSign.end(), false);
  mCurFillCount = 0;
}

void QVDrawingboard::ClearTexture(engine::RenderTexture* target, const engine::Color& color) {
  ENGINE_FAIL_COND_MSG(!target, kTag, "ClearTexture: no target");
  engine::Material* cover = MaterialOf(kCoverShader);
  cover->SetColor(color);
  // The cover replaces what is there.
  cover->SetInt("_BlendSrc", 1);
  cover->SetInt("_BlendDst", 0);
  cover->SetInt("_BlendSrcAlpha", 1);
  DrawInto(target, [&] {
    engine::Graphics::DrawTexture(
        engine::Rect(0, 0, static_cast<float>(target->Width()), static_cast<float>(target->Height())),
        mNoneTexture.Get(), cover);
  });
  engine::Object::Destroy(cover);
}

// Centres the brush on the position: 64x64 at scale 0.5 on (100, 100) fills the rectangle from
// (84, 84), 32 a side. It draws into the active target, so it belongs inside DrawInto.
void QVDrawingboard::Stamp(engine::Texture* source, engine::Vector2 position, engine::Vector2 scale) {
  const float w = static_cast<float>(source->Width()) * scale.x, h = static_cast<float>(source->Height()) * scale.y;
  engine::Graphics::DrawTexture(engine::Rect(position.x - w / 2, position.y - h / 2, w, h), source, mPaintMat.Get());
}

void QVDrawingboard::RenderToTexture(engine::RenderTexture* target, engine::Texture* source, engine::Vector2 position,
                                     const engine::Color& color, engine::Vector2 scale) {
  ENGINE_FAIL_COND_MSG(!target || !source, kTag, "RenderToTexture: no target or brush");
  mPaintMat->SetColor(color);
  DrawInto(target, [&] { Stamp(source, position, scale); });
}

void QVDrawingboard::RenderToTexture(engine::RenderTexture* target, engine::Texture* source, engine::Vector2 start,
                                     engine::Vector2 end, const engine::Color& color, engine::Vector2 scale) {
  ENGINE_FAIL_COND_MSG(!target || !source, kTag, "RenderToTexture: no target or brush");
  mPaintMat->SetColor(color);
  const engine::Vector2 delta = end - start;
  const float length = delta.Magnitude();
  // A start and end in one place give no length to divide by; the loop below still stamps once, at
  // distance 0.
  const engine::Vector2 direction = length < 1e-5f ? engine::Vector2(0, 0) : delta / length;
  DrawInto(target, [&] {
    if (Linegap <= 0) {
      // A gap of nothing would stamp forever: one stamp stands for the line.
      engine::Log::Warning(kTag, "a line needs a positive Linegap; drawn as one stamp");
      Stamp(source, start, scale);
      return;
    }
    // Linegap is in pixels here: a line of 10 with a gap of 4 is stamped at 0, 4 and 8.
    for (float d = 0; d <= length; d += static_cast<float>(Linegap)) Stamp(source, start + direction * d, scale);
  });
}

engine::Vector2 QVDrawingboard::Limit(engine::Vector2 uv) const {
  if (IsCircleLimit) {
    const engine::Vector2 centre(0.5f, 0.5f);
    const engine::Vector2 offset = uv - centre;
    const float distance = offset.Magnitude();
    // Pulls the point straight towards the centre until it lies on the rim: with radius 0.4, (1,
    // 0.5) becomes (0.9, 0.5).
    if (distance > CircleLimitRadius && distance > 0) uv = centre + offset * (CircleLimitRadius / distance);
    return uv;
  }
  // A LimitRange of 0.8 leaves a margin of 0.1 and clamps to 0.11..0.89. Below 0.02 the lower
  // bound would pass the upper, which std::clamp does not allow.
  const engine::Vector2 margin = (engine::Vector2(1, 1) - LimitRange) * 0.5f;
  uv.x = std::clamp(uv.x, margin.x + 0.01f, 0.99f - margin.x);
  uv.y = std::clamp(uv.y, margin.y + 0.01f, 0.99f - margin.y);
  return uv;
}

int QVDrawingboard::TileIndex(engine::Vector2 uv) const {
  // A coordinate of exactly 1 (or outside 0..1 under a circle limit) stays in the grid.
  const int last = FillTileNum - 1;
  // With 5 tiles a side, (0.5, 0.9) falls in column 2, row 4: index 2 + 4 * 5 = 22.
  const int column = std::clamp(static_cast<int>(uv.x / mTileLocationSize.x), 0, last);
  const int row = std::clamp(static_cast<int>(uv.y / mTileLocationSize.y), 0, last);
  return column + row * FillTileNum;
}

bool QVDrawingboard::DrawPoint(const engine::Vector3& screenPosition, const engine::Color& color, engine::Vector2 scale) {
  engine::Camera* camera = engine::Camera::main();
  ENGINE_FAIL_COND_V_MSG(!camera, false, kTag, "DrawPoint: no main camera");
  const engine::Vector3 origin = camera->transform()->Position();
  const engine::Vector3 through = camera->ScreenToWorldPoint(
      engine::Vector3(screenPosition.x, screenPosition.y, camera->NearClipPlane()));
  return DrawPoint(engine::Ray(origin, through - origin), color, scale);
}

bool QVDrawingboard::DrawPoint(const engine::Ray& ray, const engine::Color& color, engine::Vector2 scale) {
  bool counted = false;
  // All hits are looked at, so objects in front do not block the board. Only a non-convex mesh
  // collider on this very object counts, since the hit's textureCoord decides where to paint.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
    const auto* mesh = dynamic_cast<const engine::MeshCollider*>(hit.collider.Get());
    if (!mesh || mesh->convex() || mesh->gameObject() != gameObject()) continue;
    counted = true;
    const engine::Vector2 uv = Limit(hit.textureCoord);
    // uv counts up from the bottom, the pixel projection down from the top, hence the flip: (0.25,
    // 0.75) on 1000x500 is pixel (250, 125).
    const engine::Vector2 pixel(uv.x * static_cast<float>(TextureWith), (1.0f - uv.y) * static_cast<float>(TextureHeigth));
    engine::RenderTexture* board = mRenderTexture.Get();
    engine::Texture* brush = PaintBrush ? PaintBrush.Get() : mNoneTexture.Get();
    if (IsSeamless) {
      mPaintMat->SetColor(color);
      DrawInto(board, [&] {
        // Nine stamps, one board apart, wrap the brush round the edges: on a board 512 wide, a
        // brush 32 wide at x 5 also lands at 517 and paints the strip 501..512 that the left edge
        // cut off.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            Stamp(brush, pixel + engine::Vector2(static_cast<float>(dx * TextureWith), static_cast<float>(dy * TextureHeigth)),
                  scale);
      });
    } else {
      RenderToTexture(board, brush, pixel, color, scale);
    }
    const size_t tile = static_cast<size_t>(TileIndex(uv));
    // A tile counts once however often it is painted, and only the stamp's centre marks one,
    // whatever the brush size.
    if (!mFillSign[tile]) {
      mFillSign[tile] = true;
      ++mCurFillCount;
    }
  }
  return counted;
}

void QVDrawingboard::DrawLine(const engine::Vector3& screenStart, const engine::Vector3& screenEnd,
                              const engine::Color& color, engine::Vector2 scale) {
  if (Linegap <= 0) {
    engine::Log::Warning(kTag, "a line needs a positive Linegap; drawn as one stamp");
    DrawPoint(screenEnd, color, scale);
    return;
  }
  // Here Linegap is a number of parts, not pixels: at 4 each step is a quarter of the segment,
  // whatever its length.
  const engine::Vector3 step = (screenEnd - screenStart) / static_cast<float>(Linegap);
  engine::Vector3 at = screenStart;
  for (int i = 0; i <= Linegap; ++i) {
    at += step;
    DrawPoint(at, color, scale);
  }
}

bool QVDrawingboard::IsFinishDraw(float passingRate) const {
  // Before Awake the grid is empty and the share would be 0 / 0. passingRate is a fraction: 20 of
  // 25 tiles is 0.8 and passes 0.75.
  if (mFillSign.empty()) return false;
  return static_cast<float>(mCurFillCount) / static_cast<float>(mFillSign.size()) >= passingRate;
}
