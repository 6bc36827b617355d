#pragma once
// Turns a 3D mesh into a surface the child paints on with a brush texture, tracks how much of it
// has been covered on a grid of tiles and answers whether a share is reached (a colouring or
// scratch-off board). The object needs a renderer and a concave mesh collider with texture
// coordinates.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

namespace engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace engine

class QVDrawingboard : public engine::Behaviour {
 public:
  static constexpr const char* kCoverShader = "QVShader/CoverDest";

  int TextureWith = 256;
  int TextureHeigth = 256;
  engine::Ref<engine::Texture> PaintBrush;
  std::string PaintShader = "QVShader/Draw Texture";
  engine::Color ClearColor = engine::Color(1, 1, 1, 0);
  int Linegap = 8;
  bool IsCircleLimit = false;
  float CircleLimitRadius = 1.0f;
  engine::Vector2 LimitRange{0.9f, 0.9f};
  bool IsSeamless = false;
  int FillTileNum = 10;

  bool DrawPoint(const engine::Vector3& screenPosition, const engine::Color& color, engine::Vector2 scale);
  bool DrawPoint(const engine::Ray& ray, const engine::Color& color, engine::Vector2 scale);
  void DrawLine(const engine::Vector3& screenStart, const engine::Vector3& screenEnd, const engine::Color& color,
                engine::Vector2 scale);
  void RenderToTexture(engine::RenderTexture* target, engine::Texture* source, engine::Vector2 position,
                       const engine::Color& color, engine::Vector2 scale);
  void RenderToTexture(engine::RenderTexture* target, engine::Texture* source, engine::Vector2 start,
                       engine::Vector2 end, const engine::Color& color, engine::Vector2 scale);
  void ClearTexture(engine::RenderTexture* target, const engine::Color& color);
  void Clear();
  void SetPaintBrushShader(const std::string& shaderName);
  bool IsFinishDraw(float passingRate) const;

  // The texture coordinate a touch at (u, v) paints at, after the circle or range limit.
  engine::Vector2 Limit(engine::Vector2 uv) const;
  // The coverage tile of a texture coordinate, always inside the grid.
  int TileIndex(engine::Vector2 uv) const;
  int filledTiles() const { return mCurFillCount; }
  engine::RenderTexture* board() const { return mRenderTexture.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("TextureWith", TextureWith);
    v("TextureHeigth", TextureHeigth);
    v("PaintShader", PaintShader);
    v("ClearColor", ClearColor);
    v("Linegap", Linegap);
    v("IsCircleLimit", IsCircleLimit);
    v("CircleLimitRadius", CircleLimitRadius);
    v("LimitRange", LimitRange);
    v("IsSeamless", IsSeamless);
    v("FillTileNum", FillTileNum);
  }

 private:
  // One brush stamp centred on a pixel of the active target.
  void Stamp(engine::Texture* source, engine::Vector2 position, engine::Vector2 scale);
  engine::Ref<engine::RenderTexture> mRenderTexture;
  engine::Ref<engine::Texture> mNoneTexture;
  engine::Ref<engine::Material> mPaintMat;
  std::vector<bool> mFillSign;
  int mCurFillCount = 0;
  engine::Vector2 mTileLocationSize;
};
