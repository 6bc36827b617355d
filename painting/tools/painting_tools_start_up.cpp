/*
 * Registers both painting components under the string names by which the registry knows them.
 */
#include "painting/tools/painting_tools_start_up.h"

#include "engine/core/component_registry.h"
#include "painting/tools/camera_snapshot.h"
#include "painting/tools/paint.h"

void PaintingToolsStartUp::Run() {
  engine::ComponentRegistry::Register<Paint>("Paint");
  engine::ComponentRegistry::Register<CameraSnapshot>("CameraSnapshot");
}
