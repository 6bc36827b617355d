#pragma once
// The station's plain colour line (the brush engine's line on world positions).

#include "painting/engine/line_painter.h"
#include "painting/station/custom_texture_painting.h"

class LinePainting : public SkeletonPainter::BasicLinePainter<CustomTexturePainting> {};
