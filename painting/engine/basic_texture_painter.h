#pragma once
// The base of every brush, for either input (a screen position seen through a camera on the
// doodling page, a world position on the station): one canvas (a quad showing the paint texture)
// and its three render textures (paint texture, particle mask, clip scratch), with touches turned
// into stamps on them.
// Stamps normally go through the clip pass: the target is copied into the scratch, the stamps
// are drawn onto the copy, and the copy is written back through the clip material, which lets
// only the pixels of the touched region through. Brush kinds choose the pen shader and set the
// pen material before each stamp (UpdateDrawingSate). Canvas pixels have y growing downwards.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector3.h"
#include "engine/render/texture_2d.h"
#include "painting/engine/i_painter.h"
#include "painting/engine/painter_input.h"
#include "painting/engine/spine_particle_setting.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace SkeletonPainter {

template <class Input>
class BasicTexturePainter : public Sandbox::SandboxMonoBehaviour,
                            public PainterParams<typename Input::Painter> {
 public:
  using IgnoreReferenceColorType = SkeletonPainter::IgnoreReferenceColorType;

  static constexpr engine::Color MaskC{1, 0, 0, 1};
  static constexpr engine::Color DMaskC{0, 0, 0, 1};
  // Engine blend factor numbers.
  static constexpr float kBlendOne = 1, kBlendSrcAlpha = 5, kBlendOneMinusSrcAlpha = 10;

  static constexpr const char* kCanvasShader = Input::kCanvasShader;
  static constexpr const char* kClipShader = "Painter/Canvas Clip Shader";
  static constexpr const char* kDrawLineShader = "Painter/Draw Line Shader";
  static constexpr const char* kDrawImageLineShader = "Painter/Draw Image Line Shader";
  static constexpr const char* kParticleTexture = "ParticleTexture/Auto";

  BasicTexturePainter();
  ~BasicTexturePainter() override;

  // Parameters
  const std::string& SortingLayerName() const override { return m_sortingLayerName; }
  void SetSortingLayerName(const std::string& name) override;
  int SortingOrder() const override { return m_sortingOrder; }
  void SetSortingOrder(int order) override;
  engine::Vector2 CanvasSize() const override { return m_canvasSize; }
  void SetCanvasSize(engine::Vector2 size) override;
  engine::Color CanvasColor() const override { return m_canvasColor; }
  void SetCanvasColor(const engine::Color& color) override { m_canvasColor = color; }
  engine::Shader* PaintShader() const override { return m_paintShader.Get(); }
  void SetPaintShader(engine::Shader* shader) override;
  engine::Shader* CanvasShader() const override { return m_canvasShader.Get(); }
  void SetCanvasShader(engine::Shader* shader) override;
  int CullMode() const override { return m_cullMode; }
  void SetCullMode(int mode) override { m_cullMode = mode; }
  engine::RenderTexture* Rt() const override { return m_rt.Get(); }
  void SetRt(engine::RenderTexture* rt) override;
  engine::Material* CanvasMat() const override { return m_canvasMat.Get(); }
  void SetCanvasMat(engine::Material* mat) override { m_canvasMat = mat; }
  const ColorList& PenColors() const override { return m_penColors; }
  void SetPenColors(const ColorList& colors) override;
  const TextureList& PenTexs() const override { return m_penTexs; }
  void SetPenTexs(const TextureList& textures) override;
  engine::Texture* LineTex() const override { return m_lineTex.Get(); }
  void SetLineTex(engine::Texture* texture) override { m_lineTex = texture; }
  engine::Texture* MaskTex() const override { return m_maskTex.Get(); }
  void SetMaskTex(engine::Texture* texture) override;
  engine::Texture* SourceTex() const override { return m_sourceTex.Get(); }
  void SetSourceTex(engine::Texture* texture) override;
  IgnoreReferenceColorType IgnoreReferenceColor() const override { return m_ignoreReferenceColor; }
  void SetIgnoreReferenceColor(IgnoreReferenceColorType type) override;
  float BrushScale() const override { return m_brushScale; }
  void SetBrushScale(float scale) override;
  float DrawLerpDamp() const override { return m_drawLerpDamp; }
  void SetDrawLerpDamp(float damp) override;
  float ChangeRate() const override { return m_changeRate; }
  void SetChangeRate(float rate) override { m_changeRate = rate; }
  engine::Vector2 Discrete() const override { return m_discrete; }
  void SetDiscrete(engine::Vector2 range) override { m_discrete = range; }
  bool ImgRotate() const override { return m_imgRotate; }
  void SetImgRotate(bool on) override { m_imgRotate = on; }
  bool DrawParticle() const override { return m_drawParticle; }
  void SetDrawParticle(bool on) override { m_drawParticle = on; }
  engine::RenderTexture* PMRt() const override { return m_PMRt.Get(); }
  void SetPMRt(engine::RenderTexture* rt) override;
  SpineParticleSetting* ParticleSetting() const override { return m_particleSetting.Get(); }
  void SetParticleSetting(SpineParticleSetting* setting) override;
  bool IsAutoInit() const override { return m_isAutoInit; }
  void SetIsAutoInit(bool on) override { m_isAutoInit = on; }

  // Operations. A touch is a position and a camera; the world input ignores the camera.
  virtual void Init();
  bool ColorTest(const engine::Vector3& screenPosition, engine::Camera* camera);
  virtual void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera);
  virtual void ClickDraw(const engine::Vector3& screenPosition, engine::Texture2D* picture,
                         engine::Camera* camera);
  virtual void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside);
  virtual void EndDraw() { m_isDrawing = false; }
  virtual void ClearCanvas();

  // Brush kinds set the pen material for the stamp about to be drawn (canvas pixels).
  virtual void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) = 0;
  // Stores the pen shader, nothing else.
  virtual void SetShader(engine::Shader* shader) { m_paintShader = shader; }
  // Builds the materials and the quad.
  virtual void SetCurType();
  virtual void LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                        const engine::Vector3& previous, bool drawOutside, engine::Material* mat);
  // Redraws every stamp of the stroke so far into the active target, in one draw.
  virtual void LerpDrawOfMask(engine::Texture* penTex, engine::Material* mat, bool drawPartcle);

  // A world point in UV of the canvas.
  engine::Vector2 SpriteHitPoint2UV(const engine::Vector3& worldPoint) const;
  // True when the rectangles overlap; sharing an edge is not enough.
  static bool Intersect(const engine::Rect& a, const engine::Rect& b);
  // Makes the material in the slot when it is empty (else gives it the shader) and sets its
  // blending, colour, alpha, cutoff and cull mode.
  void InitMat(engine::Ref<engine::Material>& slot, engine::Shader* shader, const engine::Color& color,
               float srcBlend, float dstBlend, float alpha, float cutoff);
  void CreateQuad(engine::Material* mat);

  bool IsDrawing() const { return m_isDrawing; }
  bool Inited() const { return m_inited; }
  const std::vector<engine::Rect>& Rects() const { return rects; }
  engine::RenderTexture* ClipRt() const { return m_clipRt.Get(); }
  engine::Material* PenMat() const { return m_penMat.Get(); }
  engine::Material* ClipMat() const { return m_clipMat.Get(); }
  const engine::Color& PenColor() const { return m_penColor; }
  int PenTexIndex() const { return m_penTexIndex; }
  const engine::Vector3& PrevMousePosition() const { return m_prevMousePosition; }
  const engine::RenderTextureDescriptor& RtDescriptor() const { return _rtDescriptor; }

  // A shader by name, registered as an empty one when missing: the GLSL program of that name
  // does the drawing.
  static engine::Shader* FindShader(const char* name);

 protected:
  void Start() override;
  void OnDestroy() override;

  // The pen texture in use, or none when the index is outside the list or it is absent.
  engine::Texture* CurrentPenTexture() const;
  // The touch in canvas UV; false when it is outside [0, 1) in u or v.
  bool TouchToUV(const engine::Vector3& screenPosition, engine::Camera* camera, engine::Vector2& uv) const;
  engine::Vector2 TouchUV(const engine::Vector3& screenPosition, engine::Camera* camera) const;
  // The touch in canvas pixels (y down).
  engine::Vector3 TouchToPixel(const engine::Vector3& screenPosition, engine::Camera* camera) const;
  // A stamp of the pen texture's scaled size centred on a canvas pixel.
  engine::Rect StampAt(engine::Texture* penTex, engine::Vector2 centre) const;
  engine::Rect StampAtUV(engine::Texture* penTex, engine::Vector2 uv) const;
  engine::Rect CanvasRect() const;
  bool OnCanvas(const engine::Rect& stamp) const { return Intersect(stamp, CanvasRect()); }
  // The checks of a touch-down: a usable pen texture, an accepted touch and a stamp on the canvas.
  bool AcceptTouchDown(const engine::Vector3& screenPosition, engine::Camera* camera,
                       engine::Texture*& penTex, engine::Rect& stamp) const;

  // Push and load the pixel projection; back to the screen and pop.
  void BeginPixelDraw() const;
  void EndPixelDraw() const;
  // The target becomes the scratch with the target's picture on it.
  void BeginClip(engine::RenderTexture* target);
  // The scratch goes back into the target through the clip material.
  void EndClip(engine::RenderTexture* target);
  // Draws with the material in `color` for this one draw.
  static void DrawInColor(const engine::Rect& stamp, engine::Texture* tex, engine::Material* mat,
                          const engine::Color& color);
  static void DrawAllInColor(const std::vector<engine::Rect>& stamps, engine::Texture* tex,
                             engine::Material* mat, const engine::Color& color);
  engine::Color MaskColor() const { return m_drawParticle ? MaskC : DMaskC; }
  // A fresh pen colour list of one opaque white when it is absent or empty.
  void EnsurePenColors();
  // Whether the stroke has begun; the first call only starts it.
  bool StartStroke();
  engine::RenderTexture* MakeCanvasTexture(const engine::RenderTextureDescriptor& descriptor) const;

  std::string m_sortingLayerName = "Default";
  int m_sortingOrder = 0;
  engine::Vector2 m_canvasSize{512, 512};
  engine::Color m_canvasColor = engine::Color::White();
  TextureList m_penTexs;
  int m_penTexIndex = 0;
  engine::Ref<engine::Texture> m_sourceTex;
  engine::Ref<engine::Texture> m_maskTex;
  engine::Ref<engine::Texture> m_lineTex;
  IgnoreReferenceColorType m_ignoreReferenceColor = IgnoreReferenceColorType::Off;
  engine::Ref<engine::Shader> m_paintShader;
  engine::Ref<engine::Shader> m_canvasShader;
  int m_cullMode = 2;
  engine::Color m_penColor = engine::Color::White();
  ColorList m_penColors;
  float m_brushScale = 1.0f;
  float m_drawLerpDamp = 0.02f;
  float m_changeRate = 1.0f;
  engine::Vector2 m_discrete{0, 0};
  bool m_imgRotate = false;
  bool m_isAutoInit = false;
  engine::Vector3 m_prevMousePosition{0, 0, 0};
  engine::RenderTextureDescriptor _rtDescriptor;
  engine::RenderTextureDescriptor _pmrtDescriptor;
  engine::Ref<engine::RenderTexture> m_rt;
  engine::Ref<engine::RenderTexture> m_PMRt;
  engine::Ref<engine::RenderTexture> m_clipRt;
  bool m_drawParticle = false;
  bool m_inited = false;
  engine::Ref<engine::Material> m_penMat;
  engine::Ref<engine::Material> m_canvasMat;
  engine::Ref<engine::Material> m_clipMat;
  bool m_isDrawing = false;
  engine::Rect m_uv{0, 0, 1, 1};
  std::vector<engine::Rect> rects;
  engine::Ref<SpineParticleSetting> m_particleSetting;

 protected:
  // The material the base stroke redraws the particle mask with.
  virtual engine::Material* StrokeMaskMaterial() { return m_penMat.Get(); }
  // Whether the base stroke marks the particle mask (the station's plain line does not).
  virtual bool StrokeMarksMask() const { return Input::kLineMarksParticleMask; }
  // The readable copy of the region mask the colour test samples; none without a mask.
  engine::Texture2D* ReadableMask();
  // Fills the two render-texture descriptions once.
  void InitRtDes();
  bool rtDesInit = false;

  // Colour cycling, once per stamp: the pen colour moves towards colour `index` by Δt × rate and
  // the index moves on once the time spent on it passes 1.
  void CycleColor(int& index, float& time);
  // The touch-down colour step: the pen takes colour `index`, which moves on to the next.
  void NextTouchColor(int& index);
  // Makes the mask pen when it does not exist yet; true when it was made here.
  bool InitMaskPen(engine::Ref<engine::Material>& maskPen);
  // A touch-down stamp drawn straight into the paint texture and the particle mask (no clip pass),
  // the pen material unchanged for particles and in DMaskC otherwise. `beforeDraw` runs after the
  // stamp test.
  template <class F>
  void DirectClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera, F beforeDraw);
  // A touch-down stamp through the clip pass, with the mask pen in the mask colour for the
  // particle mask.
  void ClipStamp(const engine::Rect& stamp, engine::Texture* penTex, engine::Material* penMat,
                 engine::Material* maskPen);
  // Stamps along a segment: every `spacing` (DrawLerpDamp times the smaller side of the stamp)
  // over `length` from `previous` towards `current`, none at `current`; stamps off the canvas are
  // skipped unless `drawOutside`. `place` gets each stamp.
  template <class F>
  void ForEachStamp(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                    float length, bool drawOutside, F place);
  // A stroke drawn straight into the paint texture (no clip pass): `segment` (p, previous) draws
  // the segment there, then the particle mask is redrawn with `maskMat`.
  template <class F>
  void DirectStroke(engine::Texture* penTex, const engine::Vector3& screenPosition, engine::Camera* camera,
                    engine::Material* maskMat, F segment);
  // A random index in [first, end) other than `previous`; a lone candidate may repeat.
  static int PickIndex(int first, int end, int previous);
  // The stamp straight into the paint texture, then into the particle mask as DirectClickDraw does.
  void DrawStraight(const engine::Rect& stamp, engine::Texture* penTex, engine::Material* pen);

  // Materials this painter made for itself (not the canvas material, which goes on to the next
  // painter): released with it.
  void Own(engine::Material* mat) { m_ownMaterials.emplace_back(mat); }

 private:
  // Replaces a canvas texture; one the CanvasSize setter made and nothing took over is released.
  static void Replace(engine::Ref<engine::RenderTexture>& slot, engine::Ref<engine::RenderTexture>& sized,
                      engine::RenderTexture* rt);

  engine::Ref<engine::RenderTexture> m_sizedRt;
  engine::Ref<engine::RenderTexture> m_sizedPMRt;
  std::vector<engine::Ref<engine::Material>> m_ownMaterials;

  // One readable copy of the region mask, kept while the mask stays the same.
  void ReleaseReadableMask();
  engine::Ref<engine::Texture2D> m_readableMask;
  engine::Ref<engine::Texture> m_readableMaskSource;
};

template <class Input>
template <class F>
void BasicTexturePainter<Input>::ForEachStamp(engine::Texture* penTex, const engine::Vector3& current,
                                              const engine::Vector3& previous, float length, bool drawOutside,
                                              F place) {
  if (!(length > 0)) return;
  float w = m_brushScale * static_cast<float>(penTex->Width());
  float h = m_brushScale * static_cast<float>(penTex->Height());
  float s = m_drawLerpDamp * std::min(w, h);
  if (!(s > 0)) return;
  float dx = current.x - previous.x, dy = current.y - previous.y;
  for (float t = 0; t < length; t += s) {
    engine::Rect stamp{previous.x + dx * t / length - w / 2, previous.y + dy * t / length - h / 2, w, h};
    if (!drawOutside && !OnCanvas(stamp)) continue;
    place(stamp);
  }
}

template <class Input>
template <class F>
void BasicTexturePainter<Input>::DirectStroke(engine::Texture* penTex, const engine::Vector3& screenPosition,
                                              engine::Camera* camera, engine::Material* maskMat, F segment) {
  if (!penTex) return;
  EnsurePenColors();
  engine::Vector3 p = TouchToPixel(screenPosition, camera);
  if (StartStroke()) {
    BeginPixelDraw();
    engine::RenderTexture::SetActive(m_rt.Get());
    segment(p, m_prevMousePosition);
    engine::RenderTexture::SetActive(m_PMRt.Get());
    LerpDrawOfMask(penTex, maskMat, m_drawParticle);
    EndPixelDraw();
  }
  m_prevMousePosition = p;
}

template <class Input>
template <class F>
void BasicTexturePainter<Input>::DirectClickDraw(const engine::Vector3& screenPosition,
                                                 engine::Camera* camera, F beforeDraw) {
  engine::Texture* penTex = nullptr;
  engine::Rect stamp;
  if (!AcceptTouchDown(screenPosition, camera, penTex, stamp)) return;
  beforeDraw();
  engine::Material* pen = m_penMat.Get();
  BeginPixelDraw();
  UpdateDrawingSate(pen, stamp);
  DrawStraight(stamp, penTex, pen);
  EndPixelDraw();
}

extern template class BasicTexturePainter<ScreenInput>;
extern template class BasicTexturePainter<WorldInput>;

}  // namespace SkeletonPainter
