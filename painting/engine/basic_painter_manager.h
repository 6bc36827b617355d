/*
 * Holds brush values and canvas textures that outlive the painter using them. A setter writes its
 * field first and then the current painter, so values can be set before a painter exists.
 * SetUpPainter puts a new painter in place of the old one, hands it the values through CopyParam,
 * runs Init and reads the picture, particle mask and material back into the fields; that round
 * trip carries a drawing from one painter class to the next. SetRtFromTex fills those textures
 * from outside, and ClipCanvas reads the picture out. The particle setting is shared by all
 * managers of one PainterT.
 */
#pragma once
// What a painter manager is, for either painter family (the doodling page's and the station's):
// it keeps the brush parameters, sets up the one painter of a chosen class on its own object
// (the picture, particle mask and canvas material carry over to the next painter) and forwards
// touches to it. The undo snapshots and the choice of class by paint kind belong to each user.

#include <string>
#include <utility>

#include "assets/addressable_helper.h"
#include "assets/addressable_manager.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "foundation/utilities.h"
#include "painting/engine/i_painter.h"
#include "painting/engine/spine_particle_setting.h"
#include "painting/engine/texture2d_io.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace SkeletonPainter {

// The 19 paint kinds, shared by both families.
enum class PaintKind : int32_t {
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

// PainterT is the family's common painter type. A class T given to InitPainterType must be a
// component whose pointer converts to PainterT*, and PainterT must offer a static FindShader for
// ClipCanvas.
template <class PainterT>
class BasicPainterManager : public Sandbox::SandboxMonoBehaviour {
 public:
  using PaintTypes = PaintKind;
  using Params = PainterParams<PainterT>;
  // Counts None as well: the values run from 0 to 18, so a new kind with value 19 would make this
  // 20.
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

  // The layer is not a stored field but is read from and written to the game object itself, so it
  // holds across a change of painter without being copied.
  std::string LayerName() const { return engine::LayerMask::LayerToName(gameObject()->Layer()); }
  void SetLayerName(const std::string& name) { gameObject()->SetLayer(engine::LayerMask::NameToLayer(name)); }

  PaintTypes PType() const { return _pType; }
  // Null until a set-up has succeeded, and again if adding a new painter fails after the old one
  // was destroyed.
  PainterT* Painter() const { return _iPainter.Get(); }

  // The generic set-up of a painter of class T, with the manager's parameters or another
  // painter's.
  template <class T>
  T* InitPainterType() {
    // The copy is passed as a callable because it has to run in the middle of the set-up, when
    // _iPainter already points to the new painter.
    return SetUpPainter<T>([this] { CopyParam(); });
  }
  template <class T>
  T* InitPainterType(Params* painterParam) {
    // painterParam must not belong to this manager's current painter, which is destroyed before
    // the copy reads it. With null, nothing is copied, but the new painter is still initialised
    // and returned.
    return SetUpPainter<T>([this, painterParam] { CopyParam(painterParam); });
  }

  // Touches, forwarded to the painter in the painter's own terms (a screen position and a
  // camera, or a world position); nothing (false) without a painter.
  template <class... Touch>
  bool ColorTest(const Touch&... touch) {
    // The body is compiled only for the argument lists actually used, so a family's painter needs
    // just the overloads that its own callers ask for.
    PainterT* p = _iPainter.Get();
    return p && p->ColorTest(touch...);
  }
  template <class... Touch>
  void ClickDraw(const Touch&... touch) {
    if (PainterT* p = _iPainter.Get()) p->ClickDraw(touch...);
  }
  template <class... Touch>
  void Drawing(const Touch&... touch) {
    if (PainterT* p = _iPainter.Get()) p->Drawing(touch...);
  }
  void EndDraw() {
    if (PainterT* p = _iPainter.Get()) p->EndDraw();
  }
  void ClearCanvas() {
    if (PainterT* p = _iPainter.Get()) p->ClearCanvas();
  }

  // Loads an existing picture, and optionally its particle mask, into the render targets. A null
  // tex leaves both targets untouched, even if a mask is given.
  void SetRtFromTex(engine::Texture2D* tex, engine::Texture2D* maskTex);
  // The finished picture, cut to the mask's regions with the line art over it.
  engine::Texture2D* ClipCanvas();
  bool CopyParam();
  bool CopyParam(Params* painterParam);

  // The template's settings of the canvas and its brush.
  template <class V>
  void VisitFields(V& v) {
    // The visitor receives the fields by reference, so it can write them as well as read them.
    // Such a write bypasses the setters, and the current painter does not hear of it. Textures and
    // pen colours are not visited.
    v("sortingLayerName", sortingLayerName);
    v("sortingOrder", sortingOrder);
    v("canvasSize", canvasSize);
    v("canvasColor", canvasColor);
    v("cullMode", cullMode);
    v("ignoreReferenceColor", ignoreReferenceColor);
    v("drawParticle", drawParticle);
    v("brushScale", brushScale);
    v("drawLerpDamp", drawLerpDamp);
    v("changeRate", changeRate);
    v("discrete", discrete);
    v("imgRotate", imgRotate);
    v("isAutoInit", isAutoInit);
  }

  // One glitter setting for all canvases of the family.
  static SpineParticleSetting* SharedParticleSetting() { return particleSetting().Get(); }

 protected:
  // A static inside a member of a class template exists once per PainterT, so the two families
  // hold separate references. It is created on first use and returned by reference so that
  // LoadParticleSetting can fill it.
  static engine::Ref<SpineParticleSetting>& particleSetting() {
    static engine::Ref<SpineParticleSetting> setting;
    return setting;
  }
  static void LoadParticleSetting();
  // Steps 2 to 8 of the set-up, once the painter of the class exists.
  template <class T, class Copy>
  T* SetUpPainter(Copy copy);

  // The set-up does not write this field. Whoever picks the class by kind has to keep it in step,
  // or PType() goes on naming the previous kind.
  PaintTypes _pType = PaintTypes::None;
  engine::Ref<PainterT> _iPainter;
  // Becomes true at the end of the first complete set-up; from then on a set-up removes the old
  // painter first.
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
};

// The order matters: destroy, add, point _iPainter at the new painter, copy, Init, read back. Both
// InitPainterType overloads end here and differ only in the copy step.
template <class PainterT>
template <class T, class Copy>
T* BasicPainterManager<PainterT>::SetUpPainter(Copy copy) {
  // Comes first because CopyParam hands the shared particle setting to the painter.
  LoadParticleSetting();
  if (m_inited) {
    // Destroyed at once rather than at the end of the frame, so that the old painter is gone
    // before the new one is added to the same object.
    if (PainterT* old = _iPainter.Get()) engine::Object::DestroyImmediate(old);
    _iPainter.Reset();
  }
  T* painter = gameObject()->AddComponent<T>();
  // On this path the stored values remain, but there is no painter, so touches are ignored and
  // ColorTest returns false.
  if (!painter) return nullptr;
  _iPainter = painter;
  // Runs before Init, so that Init finds the canvas size, the brush values and any existing
  // targets already set.
  copy();
  painter->Init();
  // Init may settle on other targets than those passed in. On a first set-up null goes in, and
  // what the painter holds afterwards is kept here; the next painter receives it through SetRt and
  // continues the same picture.
  rt = painter->Rt();
  canvasMat = painter->CanvasMat();
  pMRt = painter->PMRt();
  m_inited = true;
  return painter;
}

template <class PainterT>
void BasicPainterManager<PainterT>::LoadParticleSetting() {
  // A loaded setting ends the work here. A failed load leaves the reference empty, so the next
  // set-up tries again and, failing again, logs again.
  if (particleSetting()) return;
  // Kept apart from the load result, so that repeated attempts to load do not register the asset
  // type again for this PainterT.
  static bool registered = false;
  if (!registered) {
    OSTREL::Addressable::AddressableHelper::RegisterAssetType<SpineParticleSetting>();
    registered = true;
  }
  // Asked only of a catalogue that is there: without one the content is not served at all.
  if (OSTREL::Addressable::AddressableManager::IsReady())
    particleSetting() = Utilities::LoadByRelativePathIfExists<SpineParticleSetting>(kParticleSettingPath);
  // Also reached when the catalogue is not ready. The set-up goes on regardless, and the painter
  // is then given a null particle setting.
  if (!particleSetting()) engine::Log::Error("Resources 资源目录中无法找到 配置文件 -> SpineParticleSetting");
}

// The painter's setter is a separate argument because the names can differ: SetPenTextures calls
// SetPenTexs. Type must repeat the declared parameter type exactly, or the definition matches no
// member. The value is passed on even if it has not changed.
#define MOSSFOLD_PAINTER_SETTER(Name, field, Type, PainterSetter) \
  template <class PainterT>                                       \
  void BasicPainterManager<PainterT>::Set##Name(Type v) {         \
    field = v;                                                    \
    if (PainterT* p = _iPainter.Get()) p->PainterSetter(v);       \
  }

MOSSFOLD_PAINTER_SETTER(SortingLayerName, sortingLayerName, const std::string&, SetSortingLayerName)
MOSSFOLD_PAINTER_SETTER(SortingOrder, sortingOrder, int, SetSortingOrder)
MOSSFOLD_PAINTER_SETTER(CanvasSize, canvasSize, engine::Vector2, SetCanvasSize)
MOSSFOLD_PAINTER_SETTER(CanvasColor, canvasColor, const engine::Color&, SetCanvasColor)
MOSSFOLD_PAINTER_SETTER(CullMode, cullMode, int, SetCullMode)
MOSSFOLD_PAINTER_SETTER(Rt, rt, engine::RenderTexture*, SetRt)
MOSSFOLD_PAINTER_SETTER(CanvasMat, canvasMat, engine::Material*, SetCanvasMat)
MOSSFOLD_PAINTER_SETTER(PMRt, pMRt, engine::RenderTexture*, SetPMRt)
MOSSFOLD_PAINTER_SETTER(PenColors, penColors, const ColorList&, SetPenColors)
MOSSFOLD_PAINTER_SETTER(PenTextures, penTexs, const TextureList&, SetPenTexs)
MOSSFOLD_PAINTER_SETTER(MaskTex, maskTex, engine::Texture*, SetMaskTex)
MOSSFOLD_PAINTER_SETTER(LineTex, lineTex, engine::Texture*, SetLineTex)
MOSSFOLD_PAINTER_SETTER(SourceTex, sourceTex, engine::Texture*, SetSourceTex)
MOSSFOLD_PAINTER_SETTER(IgnoreReferenceColor, ignoreReferenceColor, IgnoreReferenceColorType,
                        SetIgnoreReferenceColor)
MOSSFOLD_PAINTER_SETTER(DrawParticle, drawParticle, bool, SetDrawParticle)
MOSSFOLD_PAINTER_SETTER(BrushScale, brushScale, float, SetBrushScale)
MOSSFOLD_PAINTER_SETTER(DrawLerpDamp, drawLerpDamp, float, SetDrawLerpDamp)
MOSSFOLD_PAINTER_SETTER(ChangeRate, changeRate, float, SetChangeRate)
MOSSFOLD_PAINTER_SETTER(Discrete, discrete, engine::Vector2, SetDiscrete)
MOSSFOLD_PAINTER_SETTER(ImgRotate, imgRotate, bool, SetImgRotate)
MOSSFOLD_PAINTER_SETTER(IsAutoInit, isAutoInit, bool, SetIsAutoInit)

#undef MOSSFOLD_PAINTER_SETTER

template <class PainterT>
bool BasicPainterManager<PainterT>::CopyParam() {
  PainterT* p = _iPainter.Get();
  // False means only that there was no painter to write to; the stored values wait for the next
  // set-up.
  if (!p) return false;
  p->SetSortingLayerName(sortingLayerName);
  p->SetSortingOrder(sortingOrder);
  p->SetCanvasSize(canvasSize);
  p->SetCullMode(cullMode);
  // Null before any target exists, afterwards the one read back from the previous painter.
  // Dropping this line, or the two after it, would break the carry-over.
  p->SetRt(rt.Get());
  p->SetCanvasMat(canvasMat.Get());
  p->SetPMRt(pMRt.Get());
  p->SetPenColors(penColors);
  p->SetPenTexs(penTexs);
  p->SetSourceTex(sourceTex.Get());
  p->SetMaskTex(maskTex.Get());
  p->SetLineTex(lineTex.Get());
  p->SetIgnoreReferenceColor(ignoreReferenceColor);
  p->SetDrawParticle(drawParticle);
  p->SetBrushScale(brushScale);
  p->SetDrawLerpDamp(drawLerpDamp);
  p->SetChangeRate(changeRate);
  p->SetDiscrete(discrete);
  p->SetImgRotate(imgRotate);
  p->SetIsAutoInit(isAutoInit);
  p->SetParticleSetting(particleSetting().Get());
  return true;
}

template <class PainterT>
bool BasicPainterManager<PainterT>::CopyParam(Params* from) {
  PainterT* p = _iPainter.Get();
  // Either pointer missing means that nothing is written, so a painter is not left with half of
  // the values.
  if (!p || !from) return false;
  // Goes straight to the painter and leaves the manager's own fields alone. A later CopyParam()
  // without an argument therefore brings the manager's values back, except for the targets and
  // material that SetUpPainter has read back.
  p->SetSortingLayerName(from->SortingLayerName());
  p->SetSortingOrder(from->SortingOrder());
  p->SetCanvasSize(from->CanvasSize());
  p->SetCullMode(from->CullMode());
  p->SetRt(from->Rt());
  p->SetCanvasMat(from->CanvasMat());
  p->SetPMRt(from->PMRt());
  p->SetPenColors(from->PenColors());
  p->SetPenTexs(from->PenTexs());
  p->SetMaskTex(from->MaskTex());
  p->SetLineTex(from->LineTex());
  p->SetSourceTex(from->SourceTex());
  p->SetIgnoreReferenceColor(from->IgnoreReferenceColor());
  p->SetDrawParticle(from->DrawParticle());
  p->SetBrushScale(from->BrushScale());
  p->SetDrawLerpDamp(from->DrawLerpDamp());
  p->SetChangeRate(from->ChangeRate());
  p->SetDiscrete(from->Discrete());
  p->SetImgRotate(from->ImgRotate());
  p->SetIsAutoInit(from->IsAutoInit());
  // Taken from the family's shared setting, not from the source painter.
  p->SetParticleSetting(particleSetting().Get());
  return true;
}

template <class PainterT>
void BasicPainterManager<PainterT>::SetRtFromTex(engine::Texture2D* tex, engine::Texture2D* mask) {
  if (!tex) return;
  // The casts drop fractions: a canvas of 100.7 by 100 gives a target of 100 by 100. Both targets
  // use this one descriptor, so when made here together they match in size.
  engine::RenderTextureDescriptor d(static_cast<int>(canvasSize.x), static_cast<int>(canvasSize.y),
                                    engine::RenderTextureFormat::ARGB32, 0);
  d.filterMode = engine::FilterMode::Bilinear;
  // An existing target is drawn into at the size it already has; canvasSize counts only on
  // creation. A target made here is stored in the field and reaches a painter with the next
  // CopyParam().
  if (!rt) rt = engine::AssetStore::Create<engine::RenderTexture>(d);
  if (!pMRt) pMRt = engine::AssetStore::Create<engine::RenderTexture>(d);
  if (mask) Texture2DIO::RenderingTexture2D(mask, pMRt.Get());
  Texture2DIO::RenderingTexture2D(tex, rt.Get());
}

template <class PainterT>
engine::Texture2D* BasicPainterManager<PainterT>::ClipCanvas() {
  engine::Texture* mask = maskTex.Get();
  // Without a mask there is nothing to cut to, so the picture is returned as it is, without the
  // line art.
  if (!mask) return Texture2DIO::RenderTextureToTexture2D(rt.Get(), engine::TextureFormat::RGBA32);
  auto* mat =
      engine::AssetStore::Create<engine::Material>(PainterT::FindShader("Painter/Texture Clip Shader"));
  mat->SetTexture("_LineTex", lineTex.Get());
  mat->SetTexture("_MaskTex", mask);
  // Sized by the mask, not the canvas: a 512 by 256 mask over a 100 by 100 canvas gives a 512 by
  // 256 result, with the picture stretched to fit.
  engine::RenderTexture* temporary = engine::RenderTexture::GetTemporary(mask->Width(), mask->Height(), 0,
                                                                         engine::RenderTextureFormat::ARGB32);
  // Saves the current matrices, which the pixel matrix replaces; the matching PopMatrix restores
  // them for whatever is drawn next.
  engine::GL::PushMatrix();
  // The arguments are left, right, bottom, top. Height as bottom and 0 as top put the origin in
  // the upper left corner, with y growing downwards.
  engine::GL::LoadPixelMatrix(0, static_cast<float>(mask->Width()), static_cast<float>(mask->Height()), 0);
  engine::Graphics::Blit(rt.Get(), temporary, mat);
  engine::GL::PopMatrix();
  // The pixels must be read before the release, since a released temporary may be handed out again
  // and overwritten.
  engine::Texture2D* result = Texture2DIO::RenderTextureToTexture2D(temporary, engine::TextureFormat::RGBA32);
  engine::RenderTexture::ReleaseTemporary(temporary);
  // The material was made for this one blit. The returned texture is not kept here, so releasing
  // it falls to the caller.
  engine::Object::DestroyImmediate(mat);
  return result;
}

}  // namespace SkeletonPainter
