#pragma once
// The station's glitter line (the brush engine's glitter line on world positions).

#include "painting/engine/glitter_line_painter.h"
#include "painting/station/custom_texture_painting.h"

class GlitterLinePainting : public SkeletonPainter::BasicGlitterLinePainter<CustomTexturePainting> {};
