#pragma once
// The painter manager of one station canvas: the brush engine's manager over the station's
// painters, with three brush kinds (line, glitter line, scribble) and no undo.

#include "painting/engine/basic_painter_manager.h"
#include "painting/station/custom_texture_painting.h"

class CustomTexturePaintingManager : public SkeletonPainter::BasicPainterManager<CustomTexturePainting> {
 public:
  using Base = SkeletonPainter::BasicPainterManager<CustomTexturePainting>;
  using Base::InitPainterType;

  // Line, glitter line and scribble set up their painter; the other kinds are stored and the
  // current painter stays. None, a negative value or one above the last kind is logged and
  // changes nothing.
  void SetPType(PaintTypes type);
  // A line painter: the current one when the kind is Line, else a new one. The kind is not
  // stored, so each call with another kind current sets up a fresh painter. Other kinds: the
  // painter of that kind, set up the same way; none (logged) for a kind without one.
  CustomTexturePainting* InitPainterType(PaintTypes type);

 private:
  CustomTexturePainting* CreatePainter(PaintTypes type);
};
