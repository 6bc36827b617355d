#include "painting/engine/texture_painter_manager.h"

#include "assets/addressable_helper.h"
#include "assets/addressable_manager.h"
#include "engine/core/asset_store.h"
#include "engine/core/layer_mask.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "foundation/utilities.h"
#include "painting/engine/bucket_painter.h"
#include "painting/engine/dotted_image_line_painter.h"
#include "painting/engine/eraser_painter.h"
#include "painting/engine/glitter_line_painter.h"
#include "painting/engine/glow_line_painter.h"
#include "painting/engine/image_line_painter.h"
#include "painting/engine/line_painter.h"
#include "painting/engine/more_line_painter.h"
#include "painting/engine/scribble_painter.h"
#include "painting/engine/sequence_image_painter.h"
#include "painting/engine/simple_color_line_painter.h"
#include "painting/engine/spray_painter.h"
#include "painting/engine/texture2d_io.h"

namespace SkeletonPainter {

using engine::Vector3;

engine::Ref<SpineParticleSetting>& TexturePainterManager::particleSetting() {
  static engine::Ref<SpineParticleSetting> setting;
  return setting;
}

void TexturePainterManager::LoadParticleSetting() {
  if (particleSetting()) return;
  static bool registered = false;
  if (!registered) {
    OSTREL::Addressable::AddressableHelper::RegisterAssetType<SpineParticleSetting>();
    registered = true;
  }
  // Asked only of a catalogue that is there: without one the content is not served at all.
  if (OSTREL::Addressable::AddressableManager::IsReady())
    particleSetting() = Utilities::LoadByRelativePathIfExists<SpineParticleSetting>(kParticleSettingPath);
  if (!particleSetting()) engine::Log::Error("Resources 资源目录中无法找到 配置文件 -> SpineParticleSetting");
}

void TexturePainterManager::OnDestroy() {
  for (CacheNode& node : _renderCache) node.Destroy();
  _renderCache.clear();
}

// ---- Parameters ----

#define MOSSFOLD_PAINTER_SETTER(Name, field, Type, PainterSetter) \
  void TexturePainterManager::Set##Name(Type v) {                 \
    field = v;                                                    \
    if (TexturePainter* p = _iPainter.Get()) p->PainterSetter(v); \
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
MOSSFOLD_PAINTER_SETTER(IgnoreReferenceColor, ignoreReferenceColor, IgnoreReferenceColorType, SetIgnoreReferenceColor)
MOSSFOLD_PAINTER_SETTER(DrawParticle, drawParticle, bool, SetDrawParticle)
MOSSFOLD_PAINTER_SETTER(BrushScale, brushScale, float, SetBrushScale)
MOSSFOLD_PAINTER_SETTER(DrawLerpDamp, drawLerpDamp, float, SetDrawLerpDamp)
MOSSFOLD_PAINTER_SETTER(ChangeRate, changeRate, float, SetChangeRate)
MOSSFOLD_PAINTER_SETTER(Discrete, discrete, engine::Vector2, SetDiscrete)
MOSSFOLD_PAINTER_SETTER(ImgRotate, imgRotate, bool, SetImgRotate)
MOSSFOLD_PAINTER_SETTER(IsAutoInit, isAutoInit, bool, SetIsAutoInit)

#undef MOSSFOLD_PAINTER_SETTER

std::string TexturePainterManager::LayerName() const { return engine::LayerMask::LayerToName(gameObject()->Layer()); }

void TexturePainterManager::SetLayerName(const std::string& name) {
  gameObject()->SetLayer(engine::LayerMask::NameToLayer(name));
}

bool TexturePainterManager::CopyParam() {
  TexturePainter* p = _iPainter.Get();
  if (!p) return false;
  p->SetSortingLayerName(sortingLayerName);
  p->SetSortingOrder(sortingOrder);
  p->SetCanvasSize(canvasSize);
  p->SetCullMode(cullMode);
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

bool TexturePainterManager::CopyParam(IPainter* from) {
  TexturePainter* p = _iPainter.Get();
  if (!p || !from) return false;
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
  p->SetParticleSetting(particleSetting().Get());
  return true;
}

// ---- Kinds ----

TexturePainter* TexturePainterManager::InitPainterType(PaintTypes type) {
  if (type == _pType) return _iPainter.Get();
  return CreatePainter(type);
}

TexturePainter* TexturePainterManager::CreatePainter(PaintTypes type) {
  switch (type) {
    case PaintTypes::Line: return InitPainterType<LinePainter>();
    case PaintTypes::GlitterLine: return InitPainterType<GlitterLinePainter>();
    case PaintTypes::Scribble: return InitPainterType<ScribblePainter>();
    case PaintTypes::SequenceImage: return InitPainterType<SequenceImagePainter>();
    case PaintTypes::Bucket: return InitPainterType<BucketPainter>();
    case PaintTypes::Spray: return InitPainterType<SprayPainter>();
    case PaintTypes::GlowLine: return InitPainterType<GlowLinePainter>();
    case PaintTypes::Eraser: return InitPainterType<EraserPainter>();
    case PaintTypes::MoreLine: return InitPainterType<MoreLinePainter>();
    case PaintTypes::SCLine: return InitPainterType<SimpleColorLinePainter>();
    case PaintTypes::SCSpray: return InitPainterType<SimpleColorSprayPainter>();
    case PaintTypes::SCGlowLine: return InitPainterType<SimpleColorGlowLinePainter>();
    case PaintTypes::ImageLine: return InitPainterType<ImageLinePainter>();
    case PaintTypes::RelatedImageLine: return InitPainterType<RelatedImageLinePainter>();
    case PaintTypes::URImageLine: return InitPainterType<URImageLinePainter>();
    case PaintTypes::DLImageLine: return InitPainterType<DLImageLinePainter>();
    case PaintTypes::DottedImageLine: return InitPainterType<DottedImageLinePainter>();
    case PaintTypes::StickerPainter: return InitPainterType<StickerPainter>();
    case PaintTypes::None: break;
  }
  engine::Log::Error("TexturePainterManager: no painter for the paint kind " +
                     std::to_string(static_cast<int>(type)) + "; nothing changes");
  return nullptr;
}

void TexturePainterManager::SetPType(PaintTypes type) {
  if (type == _pType) return;
  int value = static_cast<int>(type);
  if (value <= 0 || value >= kPaintTypeCount) {
    engine::Log::Error("TexturePainterManager: no painter for the paint kind " + std::to_string(value) +
                       "; nothing changes");
    return;
  }
  _pType = type;
  CreatePainter(type);
}

// ---- Touches ----

bool TexturePainterManager::ColorTest(const Vector3& screenPosition, engine::Camera* camera) {
  TexturePainter* p = _iPainter.Get();
  return p && p->ColorTest(screenPosition, camera);
}

void TexturePainterManager::ClickDraw(const Vector3& screenPosition, engine::Camera* camera) {
  if (TexturePainter* p = _iPainter.Get()) p->ClickDraw(screenPosition, camera);
}

void TexturePainterManager::ClickDraw(const Vector3& screenPosition, engine::Texture2D* picture,
                                      engine::Camera* camera) {
  if (TexturePainter* p = _iPainter.Get()) p->ClickDraw(screenPosition, picture, camera);
}

void TexturePainterManager::Drawing(const Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  if (TexturePainter* p = _iPainter.Get()) p->Drawing(screenPosition, camera, drawOutside);
}

void TexturePainterManager::EndDraw() {
  if (TexturePainter* p = _iPainter.Get()) p->EndDraw();
}

void TexturePainterManager::ClearCanvas() {
  if (TexturePainter* p = _iPainter.Get()) p->ClearCanvas();
}

// ---- Undo ----

void TexturePainterManager::DropSnapshot(size_t index) {
  _renderCache[index].Destroy();
  _renderCache.erase(_renderCache.begin() + static_cast<std::ptrdiff_t>(index));
}

engine::Routine TexturePainterManager::PushRecording() {
  for (int i = static_cast<int>(_renderCache.size()) - 1; i > cursor; --i) DropSnapshot(static_cast<size_t>(i));
  if (recordingMaxNum > 0 && static_cast<int>(_renderCache.size()) == recordingMaxNum) DropSnapshot(0);
  co_await engine::NextFrame{};
  // Snapshots keep no alpha.
  engine::Ref<engine::Texture2D> main = Texture2DIO::RenderTextureToTexture2D(rt.Get(), engine::TextureFormat::RGB24);
  co_await engine::NextFrame{};
  engine::Texture2D* mask = Texture2DIO::RenderTextureToTexture2D(pMRt.Get(), engine::TextureFormat::RGB24);
  _renderCache.emplace_back(main.Get(), mask);
  cursor = static_cast<int>(_renderCache.size()) - 1;
  co_await engine::NextFrame{};
}

void TexturePainterManager::PopUndoRecording() {
  if (_renderCache.empty()) return;
  cursor -= 1;
  if (cursor < 0) {
    cursor = 0;
    return;
  }
  CacheNode& node = _renderCache[static_cast<size_t>(cursor)];
  engine::Material* canvas = canvasMat.Get();
  if (!canvas) return;
  if (engine::Texture2D* mask = node.Mask.Get())
    if (auto* target = dynamic_cast<engine::RenderTexture*>(canvas->GetTexture("_ParticleMaskTex")))
      Texture2DIO::RenderingTexture2D(mask, target);
  if (engine::Texture2D* main = node.Main.Get())
    if (auto* target = dynamic_cast<engine::RenderTexture*>(canvas->MainTexture()))
      Texture2DIO::RenderingTexture2D(main, target);
}

void TexturePainterManager::RemoveLastRecording() {
  if (_renderCache.empty()) {
    engine::Log::Error(" RemoveLastRecording -------------- 删到空的了 列表数据出错啦 ");
    return;
  }
  DropSnapshot(0);
  cursor = static_cast<int>(_renderCache.size()) - 1;
}

void TexturePainterManager::SetRtFromTex(engine::Texture2D* tex, engine::Texture2D* mask) {
  if (!tex) return;
  engine::RenderTextureDescriptor d(static_cast<int>(canvasSize.x), static_cast<int>(canvasSize.y),
                                    engine::RenderTextureFormat::ARGB32, 0);
  d.filterMode = engine::FilterMode::Bilinear;
  if (!rt) rt = engine::AssetStore::Create<engine::RenderTexture>(d);
  if (!pMRt) pMRt = engine::AssetStore::Create<engine::RenderTexture>(d);
  if (mask) Texture2DIO::RenderingTexture2D(mask, pMRt.Get());
  Texture2DIO::RenderingTexture2D(tex, rt.Get());
}

engine::Texture2D* TexturePainterManager::ClipCanvas() {
  engine::Texture* mask = maskTex.Get();
  if (!mask) return Texture2DIO::RenderTextureToTexture2D(rt.Get(), engine::TextureFormat::RGBA32);
  auto* mat = engine::AssetStore::Create<engine::Material>(TexturePainter::FindShader("Painter/Texture Clip Shader"));
  mat->SetTexture("_LineTex", lineTex.Get());
  mat->SetTexture("_MaskTex", mask);
  engine::RenderTexture* temporary =
      engine::RenderTexture::GetTemporary(mask->Width(), mask->Height(), 0, engine::RenderTextureFormat::ARGB32);
  engine::GL::PushMatrix();
  engine::GL::LoadPixelMatrix(0, static_cast<float>(mask->Width()), static_cast<float>(mask->Height()), 0);
  engine::Graphics::Blit(rt.Get(), temporary, mat);
  engine::GL::PopMatrix();
  engine::Texture2D* result = Texture2DIO::RenderTextureToTexture2D(temporary, engine::TextureFormat::RGBA32);
  engine::RenderTexture::ReleaseTemporary(temporary);
  engine::Object::DestroyImmediate(mat);
  return result;
}

}  // namespace SkeletonPainter
