#include "painting/painting_start_up.h"

#include "engine/core/component_registry.h"
#include "painting/engine/texture_painter_manager.h"
#include "painting/painting_board.h"

namespace SkeletonPainter {

void PaintingStartUp::Run() {
  engine::ComponentRegistry::Register<TexturePainterManager>("SkeletonPainter.TexturePainterManager");
  engine::ComponentRegistry::Register<PaintingBoard>("SkeletonPainter.PaintingBoard");
}

}  // namespace SkeletonPainter
