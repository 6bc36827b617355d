#pragma once
// The station's scribble (the brush engine's scribble on world positions).

#include "painting/engine/scribble_painter.h"
#include "painting/station/custom_texture_painting.h"

class ScribblePainting : public SkeletonPainter::BasicScribblePainter<CustomTexturePainting> {};
