/*
 * Chooses the station painter for a paint kind: SetPType stores the kind and then builds its
 * painter through CreatePainter, while InitPainterType hands back a painter and leaves the stored
 * kind alone.
 */
#include "painting/station/custom_texture_painting_manager.h"

#include "painting/station/glitter_line_painting.h"
#include "painting/station/line_painting.h"
#include "painting/station/scribble_painting.h"

namespace {

void LogNoPainter(int value) {
  engine::Log::Error("CustomTexturePaintingManager: no painter for the paint kind " + std::to_string(value) +
                     "; nothing changes");
}

}  // namespace

CustomTexturePainting* CustomTexturePaintingManager::CreatePainter(PaintTypes type) {
  switch (type) {
    case PaintTypes::Line:
      return InitPainterType<LinePainting>();
    case PaintTypes::GlitterLine:
      return InitPainterType<GlitterLinePainting>();
    case PaintTypes::Scribble:
      return InitPainterType<ScribblePainting>();
    default:
      break;
  }
  LogNoPainter(static_cast<int>(type));
  return nullptr;
}

void CustomTexturePaintingManager::SetPType(PaintTypes type) {
  // Repeating the stored kind leaves the running painter in place instead of building another.
  if (type == _pType) return;
  const int value = static_cast<int>(type);
  if (value <= 0 || value >= kPaintTypeCount) {
    LogNoPainter(value);
    return;
  }
  _pType = type;
  // The kinds without a station painter keep the current painter drawing as it did.
  if (type == PaintTypes::Line || type == PaintTypes::GlitterLine || type == PaintTypes::Scribble)
    CreatePainter(type);
}

CustomTexturePainting* CustomTexturePaintingManager::InitPainterType(PaintTypes type) {
  // Reuse is for Line alone: asking for GlitterLine while GlitterLine is current still builds a
  // new painter.
  if (type == _pType && type == PaintTypes::Line) return _iPainter.Get();
  return CreatePainter(type);
}
