#pragma once
// The component the game paints one canvas through: it keeps the brush parameters, sets up the
// one painter of the chosen kind on its own object (the picture, particle mask and canvas
// material carry over to the next painter), forwards touches to it and keeps the canvas's undo
// snapshots.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "painting/engine/cache_node.h"
#include "painting/engine/texture_painter.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace SkeletonPainter {

class TexturePainterManager : public Sandbox::SandboxMonoBehaviour {
 public:
  enum class PaintTypes : int32_t {
    None = 0,
    Line = 1,
    GlitterLine = 2,
    Scribble = 3,
    SequenceImage = 4,
    Bucket = 5,
    Spray = 6,
    GlowLine = 7,
    Eraser = 8,
    MoreLine = 9,
    SCLine = 10,
    SCSpray = 11,
    SCGlowLine = 12,
    ImageLine = 13,
    RelatedImageLine = 14,
    URImageLine = 15,
    DLImageLine = 16,
    DottedImageLine = 17,
    StickerPainter = 18,
  };
  static constexpr int kPaintTypeCount = 19;
  static constexpr const char* kParticleSettingPath = "Contents/P008Doodling/SpineParticleSetting.asset";

  // Parameters: the setter stores the value and passes it to the current painter.
  const std::string& SortingLayerName() const { return sortingLayerName; }
  void SetSortingLayerName(const std::string& v);
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int v);
  engine::Vector2 CanvasSize() const { return canvasSize; }
  void SetCanvasSize(engine::Vector2 v);
  engine::Color CanvasColor() const { return canvasColor; }
  void SetCanvasColor(const engine::Color& v);
  int CullMode() const { return cullMode; }
  void SetCullMode(int v);
  engine::RenderTexture* Rt() const { return rt.Get(); }
  void SetRt(engine::RenderTexture* v);
  engine::Material* CanvasMat() const { return canvasMat.Get(); }
  void SetCanvasMat(engine::Material* v);
  engine::RenderTexture* PMRt() const { return pMRt.Get(); }
  void SetPMRt(engine::RenderTexture* v);
  const ColorList& PenColors() const { return penColors; }
  void SetPenColors(const ColorList& v);
  const TextureList& PenTextures() const { return penTexs; }
  void SetPenTextures(const TextureList& v);
  engine::Texture* MaskTex() const { return maskTex.Get(); }
  void SetMaskTex(engine::Texture* v);
  engine::Texture* LineTex() const { return lineTex.Get(); }
  void SetLineTex(engine::Texture* v);
  engine::Texture* SourceTex() const { return sourceTex.Get(); }
  void SetSourceTex(engine::Texture* v);
  IgnoreReferenceColorType IgnoreReferenceColor() const { return ignoreReferenceColor; }
  void SetIgnoreReferenceColor(IgnoreReferenceColorType v);
  bool DrawParticle() const { return drawParticle; }
  void SetDrawParticle(bool v);
  float BrushScale() const { return brushScale; }
  void SetBrushScale(float v);
  float DrawLerpDamp() const { return drawLerpDamp; }
  void SetDrawLerpDamp(float v);
  float ChangeRate() const { return changeRate; }
  void SetChangeRate(float v);
  engine::Vector2 Discrete() const { return discrete; }
  void SetDiscrete(engine::Vector2 v);
  bool ImgRotate() const { return imgRotate; }
  void SetImgRotate(bool v);
  bool IsAutoInit() const { return isAutoInit; }
  void SetIsAutoInit(bool v);

  std::string LayerName() const;
  void SetLayerName(const std::string& name);

  PaintTypes PType() const { return _pType; }
  // Sets up a painter of the kind unless it is the current one. None or a value outside the
  // kinds is logged and changes nothing.
  void SetPType(PaintTypes type);
  TexturePainter* Painter() const { return _iPainter.Get(); }

  // A painter of the kind (the current one when the kind is the chosen one); the chosen kind
  // stays as it was.
  TexturePainter* InitPainterType(PaintTypes type);
  // The generic set-up of a painter of class T, with the manager's parameters or another
  // painter's.
  template <class T>
  T* InitPainterType();
  template <class T>
  T* InitPainterType(IPainter* painterParam);

  bool ColorTest(const engine::Vector3& screenPosition, engine::Camera* camera);
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera);
  void ClickDraw(const engine::Vector3& screenPosition, engine::Texture2D* picture, engine::Camera* camera);
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside);
  void EndDraw();
  void ClearCanvas();

  // A snapshot of the canvas over three frames (undone snapshots and, at the cap, the oldest are
  // dropped first).
  engine::Routine PushRecording();
  // Shows the snapshot before the current one; nothing at the first.
  void PopUndoRecording();
  // Drops the oldest snapshot and points the cursor at the newest.
  void RemoveLastRecording();
  void SetRtFromTex(engine::Texture2D* tex, engine::Texture2D* maskTex);
  // The finished picture, cut to the mask's regions with the line art over it.
  engine::Texture2D* ClipCanvas();
  bool CopyParam();
  bool CopyParam(IPainter* painterParam);

  int Cursor() const { return cursor; }
  int RecordingMaxNum() const { return recordingMaxNum; }
  void SetRecordingMaxNum(int max) { recordingMaxNum = max; }
  const std::vector<CacheNode>& RenderCache() const { return _renderCache; }
  static SpineParticleSetting* SharedParticleSetting() { return particleSetting().Get(); }

 protected:
  void OnDestroy() override;

 private:
  static engine::Ref<SpineParticleSetting>& particleSetting();
  static void LoadParticleSetting();
  // Steps 2 to 8 of the set-up, once the painter of the kind exists.
  template <class T, class Copy>
  T* SetUpPainter(Copy copy);
  void DropSnapshot(size_t index);
  // A new painter of the kind's class; none (logged) for None.
  TexturePainter* CreatePainter(PaintTypes type);

  PaintTypes _pType = PaintTypes::None;
  engine::Ref<TexturePainter> _iPainter;
  bool m_inited = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  engine::Vector2 canvasSize{100, 100};
  engine::Color canvasColor = engine::Color::White();
  int cullMode = 2;
  engine::Ref<engine::RenderTexture> rt;
  engine::Ref<engine::RenderTexture> pMRt;
  engine::Ref<engine::Material> canvasMat;
  ColorList penColors;
  TextureList penTexs;
  engine::Ref<engine::Texture> lineTex;
  engine::Ref<engine::Texture> maskTex;
  engine::Ref<engine::Texture> sourceTex;
  IgnoreReferenceColorType ignoreReferenceColor = IgnoreReferenceColorType::Off;
  bool drawParticle = false;
  float brushScale = 0.01f;
  float drawLerpDamp = 1;
  float changeRate = 1;
  engine::Vector2 discrete{0, 0};
  bool imgRotate = false;
  bool isAutoInit = false;
  int cursor = -1;
  int recordingMaxNum = 10;
  std::vector<CacheNode> _renderCache;
};

template <class T, class Copy>
T* TexturePainterManager::SetUpPainter(Copy copy) {
  LoadParticleSetting();
  if (m_inited) {
    if (TexturePainter* old = _iPainter.Get()) engine::Object::DestroyImmediate(old);
    _iPainter.Reset();
  }
  T* painter = gameObject()->AddComponent<T>();
  if (!painter) return nullptr;
  _iPainter = painter;
  copy();
  painter->Init();
  rt = painter->Rt();
  canvasMat = painter->CanvasMat();
  pMRt = painter->PMRt();
  m_inited = true;
  return painter;
}

template <class T>
T* TexturePainterManager::InitPainterType() {
  return SetUpPainter<T>([this] { CopyParam(); });
}

template <class T>
T* TexturePainterManager::InitPainterType(IPainter* painterParam) {
  return SetUpPainter<T>([this, painterParam] { CopyParam(painterParam); });
}

}  // namespace SkeletonPainter
