/*
 * Ties the component names used by content to the painting classes, one registration for each, and
 * then installs the services of the doodling data.
 */
#include "painting/painting_start_up.h"

#include "engine/core/component_registry.h"
#include "painting/doodling/canvas_setting.h"
#include "painting/doodling/do_button.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/next_button.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/painter_canvas.h"
#include "painting/doodling/paster.h"
#include "painting/doodling/pen_item_scroll_bar.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture_painter_manager.h"
#include "painting/painting_board.h"
#include "painting/station/custom_p105_painting_manager.h"
#include "painting/station/custom_painting_canvas.h"
#include "painting/station/custom_texture_painting_manager.h"
#include "painting/station/painting_tool.h"

namespace SkeletonPainter {

// The key and the class name are independent: renaming a class leaves its string as it is, while a
// changed string no longer matches content written with the old one. A component that content is
// to name needs its own line here.
void PaintingStartUp::Run() {
  engine::ComponentRegistry::Register<TexturePainterManager>("SkeletonPainter.TexturePainterManager");
  engine::ComponentRegistry::Register<PaintingBoard>("SkeletonPainter.PaintingBoard");
  // From here on the keys carry no namespace prefix, unlike the two above. The difference is part
  // of the key and has to be kept.
  engine::ComponentRegistry::Register<PenItemScrollBar>("PenItemScrollBar");
  engine::ComponentRegistry::Register<PenTypeBar>("PenTypeBar");
  engine::ComponentRegistry::Register<Paster>("Paster");
  engine::ComponentRegistry::Register<DoodlingSceneManager>("DoodlingSceneManager");
  engine::ComponentRegistry::Register<PainterCanvas>("PainterCanvas");
  engine::ComponentRegistry::Register<CanvasSetting>("CanvasSetting");
  engine::ComponentRegistry::Register<DoodlingStatistics>("DoodlingStatistics");
  engine::ComponentRegistry::Register<DoButton>("DoButton");
  engine::ComponentRegistry::Register<NextButton>("NextButton");
  engine::ComponentRegistry::Register<CustomTexturePaintingManager>("CustomTexturePaintingManager");
  engine::ComponentRegistry::Register<CustomPaintingCanvas>("CustomPaintingCanvas");
  engine::ComponentRegistry::Register<PaintingTool>("PaintingTool");
  engine::ComponentRegistry::Register<CustomP105PaintingManager>("CustomP105PaintingManager");
  DoodlingData::InstallServices();
}

}  // namespace SkeletonPainter
