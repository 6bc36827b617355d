/*
 * Picks a painter class for a paint kind and keeps undo snapshots of the canvas. The kind switch
 * ends in the base class's InitPainterType<T>, which supplies the painter. Snapshots lie oldest
 * first in _renderCache, and cursor is the index of the current one: PushRecording cuts off what
 * lies after it and appends, PopUndoRecording steps it back and draws that snapshot onto the
 * canvas. The cursor is -1 while nothing has been recorded.
 */
#include "painting/engine/texture_painter_manager.h"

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

void TexturePainterManager::OnDestroy() {
  for (CacheNode& node : _renderCache) node.Destroy();
  _renderCache.clear();
}

// ---- Kinds ----

TexturePainter* TexturePainterManager::InitPainterType(PaintTypes type) {
  if (type == _pType) return _iPainter.Get();
  return CreatePainter(type);
}

TexturePainter* TexturePainterManager::CreatePainter(PaintTypes type) {
  // The explicit template argument selects the base class's InitPainterType<T>(); calling the
  // overload that takes a kind from here could lead back into this switch.
  switch (type) {
    case PaintTypes::Line:
      return InitPainterType<LinePainter>();
    case PaintTypes::GlitterLine:
      return InitPainterType<GlitterLinePainter>();
    case PaintTypes::Scribble:
      return InitPainterType<ScribblePainter>();
    case PaintTypes::SequenceImage:
      return InitPainterType<SequenceImagePainter>();
    case PaintTypes::Bucket:
      return InitPainterType<BucketPainter>();
    case PaintTypes::Spray:
      return InitPainterType<SprayPainter>();
    case PaintTypes::GlowLine:
      return InitPainterType<GlowLinePainter>();
    case PaintTypes::Eraser:
      return InitPainterType<EraserPainter>();
    case PaintTypes::MoreLine:
      return InitPainterType<MoreLinePainter>();
    case PaintTypes::SCLine:
      return InitPainterType<SimpleColorLinePainter>();
    case PaintTypes::SCSpray:
      return InitPainterType<SimpleColorSprayPainter>();
    case PaintTypes::SCGlowLine:
      return InitPainterType<SimpleColorGlowLinePainter>();
    case PaintTypes::ImageLine:
      return InitPainterType<ImageLinePainter>();
    case PaintTypes::RelatedImageLine:
      return InitPainterType<RelatedImageLinePainter>();
    case PaintTypes::URImageLine:
      return InitPainterType<URImageLinePainter>();
    case PaintTypes::DLImageLine:
      return InitPainterType<DLImageLinePainter>();
    case PaintTypes::DottedImageLine:
      return InitPainterType<DottedImageLinePainter>();
    case PaintTypes::StickerPainter:
      return InitPainterType<StickerPainter>();
    case PaintTypes::None:
      break;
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
  // CreatePainter is called directly because _pType already holds the new kind, so
  // InitPainterType(type) would return the previous painter.
  CreatePainter(type);
}

// ---- Undo ----

void TexturePainterManager::DropSnapshot(size_t index) {
  // Erasing moves later snapshots down by one and leaves cursor alone, so the callers set it again
  // afterwards.
  _renderCache[index].Destroy();
  _renderCache.erase(_renderCache.begin() + static_cast<std::ptrdiff_t>(index));
}

engine::Routine TexturePainterManager::PushRecording() {
  // Goes from the newest down so that the indexes still to be dropped stay valid: with five
  // snapshots and cursor 2, it drops 4 and then 3.
  for (int i = static_cast<int>(_renderCache.size()) - 1; i > cursor; --i)
    DropSnapshot(static_cast<size_t>(i));
  // At the default cap of 10, the eleventh push drops index 0 and the new snapshot becomes index
  // 9. A cap of 0 or less means no limit.
  if (recordingMaxNum > 0 && static_cast<int>(_renderCache.size()) == recordingMaxNum) DropSnapshot(0);
  co_await engine::NextFrame{};
  // Snapshots keep no alpha.
  engine::Ref<engine::Texture2D> main =
      Texture2DIO::RenderTextureToTexture2D(rt.Get(), engine::TextureFormat::RGB24);
  co_await engine::NextFrame{};
  engine::Texture2D* mask = Texture2DIO::RenderTextureToTexture2D(pMRt.Get(), engine::TextureFormat::RGB24);
  // The node joins the list only after both readbacks, so a routine that stops at an earlier wait
  // leaves no half-made snapshot in it.
  _renderCache.emplace_back(main.Get(), mask);
  cursor = static_cast<int>(_renderCache.size()) - 1;
  co_await engine::NextFrame{};
}

void TexturePainterManager::PopUndoRecording() {
  if (_renderCache.empty()) return;
  cursor -= 1;
  if (cursor < 0) {
    // Already at the oldest snapshot: the cursor goes back to 0 and the canvas is left as it is.
    cursor = 0;
    return;
  }
  CacheNode& node = _renderCache[static_cast<size_t>(cursor)];
  engine::Material* canvas = canvasMat.Get();
  if (!canvas) return;
  // Mask and main picture are restored separately: each is drawn only when its snapshot still
  // exists and the canvas material holds a render texture to draw it into.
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
  // Dropping the only snapshot leaves -1, the same as before the first recording.
  cursor = static_cast<int>(_renderCache.size()) - 1;
}

}  // namespace SkeletonPainter
