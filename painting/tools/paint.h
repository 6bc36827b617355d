#pragma once
// A stand-alone stroke painter: a canvas shown on a flat quad (100 pixels a local unit, centred
// on the object) onto which a brush texture is stamped along strokes given as world positions.
// Strokes gather in a draw texture (their coverage) and a temp texture (their colour) until a
// commit lays them onto the canvas texture. Modes: plain colour, erase, scratch (a texture
// revealed under the strokes), scratch-cover (the canvas wiped under the strokes, the texture
// laid there) and pattern (a stamp from a list at every step).

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

class Paint : public engine::Behaviour {
 public:
  enum class Mode { Color = 0, Erase = 1, Scratch = 2, ScratchCover = 3, Pattern = 4 };

  static constexpr const char* kBrushResource = "Textures/Brush";

  bool debugDraw = false;
  Mode mode = Mode::Color;
  engine::Ref<engine::Camera> drawCamera;
  int canvasWidth = 512;
  int canvasHeight = 512;
  bool canvasSizeFollowClearTexture = true;
  engine::Ref<engine::Texture> brushTexture;
  engine::Color brushColor{0, 0, 0, 1};
  float brushScale = 1;
  unsigned drawSpacing = 1;
  engine::Ref<engine::Texture> scratchTexture;
  std::vector<engine::Ref<engine::Texture>> patternTextures;
  bool randomizePatternTexures = false;
  engine::Color startCanvasColor{1, 1, 1, 1};
  bool startClearWithScratchTexture = true;

  template <class V>
  void VisitFields(V& v) {
    v("debugDraw", debugDraw);
    v("mode", mode);
    v("canvasWidth", canvasWidth);
    v("canvasHeight", canvasHeight);
    v("canvasSizeFollowClearTexture", canvasSizeFollowClearTexture);
    v("brushTexture", brushTexture);
    v("brushColor", brushColor);
    v("brushScale", brushScale);
    v("drawSpacing", drawSpacing);
    v("scratchTexture", scratchTexture);
    v("patternTextures", patternTextures);
    v("randomizePatternTexures", randomizePatternTexures);
    v("startCanvasColor", startCanvasColor);
    v("startClearWithScratchTexture", startClearWithScratchTexture);
    v("sortingOrder", sortingOrder_);
  }

  void Draw(const engine::Vector3& worldPosition);
  void DrawByScreenPosition(const engine::Vector2& screenPosition);
  void Clear(const engine::Color& color);
  void Clear() { Clear(s_ClearColor); }
  void ClearWithNewSize(int width, int height, const engine::Color& color);
  void ClearWithTexture(engine::Texture* texture, const engine::Color& color);
  void SetMode(Mode newMode);
  engine::RenderTexture* GetCanvasRenderTexture() const { return m_CanvasRt.Get(); }
  void Initialize();
  std::string sortingLayerName() const;
  void sortingLayerName(const std::string& name);
  int sortingOrder() const;
  void sortingOrder(int order);

  // For tests and tools: the stroke's state.
  const std::vector<engine::Vector2>& StrokePoints() const { return m_DrawPathInDrawTexture; }
  const std::vector<engine::Vector2>& LastStamps() const { return _tempLerpPath; }
  float DrawRemainder() const { return m_DrawRemainder; }
  int PatternTexturesIndex() const { return m_PatternTexturesIndex; }
  // The pattern stamps the last Draw used, in order.
  const std::vector<int>& LastPatternIndices() const { return lastPatternIndices_; }
  engine::RenderTexture* DrawRenderTexture() const { return m_DrawRt.Get(); }
  engine::RenderTexture* TempRenderTexture() const { return m_TempRt.Get(); }
  engine::Mesh* CanvasMesh() const;
  // Lays the strokes since the last commit onto the canvas.
  void RenderTempToCanvas();

  static const engine::Color s_ClearColor;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Vector2 CalculatePositionInDrawTexture(const engine::Vector3& worldPosition) const;
  void DrawPoints(const std::vector<engine::Vector2>& points, engine::Texture* brush, engine::Material* mat);
  void DrawPoint(float x, float y, engine::Texture* brush, float scale, engine::Material* mat);
  bool Inside(const engine::Vector2& p) const;
  engine::Rect StampRect(float x, float y, const engine::Texture& brush, float scale) const;
  void BeginDraw(engine::RenderTexture* target);
  void EndDraw();
  void RenderToRenderTexture(engine::RenderTexture* dest, engine::Material* mat, int pass);
  void ClearRenderTexture(engine::RenderTexture* destTexture, const engine::Color& color);
  engine::RenderTexture* CreateRenderTexture() const;
  void DestroyRenderTexture(engine::Ref<engine::RenderTexture>& texture);
  void CreateRenderTextures();
  void SetRenderTexturesToCanvasMaterial();
  void ResizeCanvasMesh();
  unsigned Spacing() const;

  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  engine::Ref<engine::RenderTexture> m_CanvasRt;
  engine::Ref<engine::RenderTexture> m_DrawRt;
  engine::Ref<engine::RenderTexture> m_TempRt;
  engine::Ref<engine::Material> m_DrawMat;
  engine::Ref<engine::Material> m_EraseMat;
  engine::Ref<engine::Material> m_ScratchMat;
  engine::Ref<engine::Material> m_RenderTempToCanvasMat;
  engine::Ref<engine::Material> m_ClearTexMat;
  engine::Ref<engine::Material> m_CanvasMat;
  engine::Ref<engine::Mesh> m_Mesh;
  std::vector<engine::Vector2> m_DrawPathInDrawTexture;
  float m_DrawRemainder = 0;
  std::vector<engine::Vector2> _tempLerpPath;
  int m_PatternTexturesIndex = -1;
  std::vector<int> lastPatternIndices_;
  Mode m_LastMode = Mode::Color;
  engine::Color m_LastBrushColor;
  engine::Ref<engine::Texture> m_LastScratchTexture;
  engine::RenderTexture* m_LastActiveRt = nullptr;
  int sortingOrder_ = 0;
};
