/*
 * Registers both component classes under fixed strings, which do not follow a class rename, so
 * content must keep using exactly these names.
 */
#include "effects/foldcloth/fold_cloth_start_up.h"

#include "effects/foldcloth/animated_mesh_animator.h"
#include "effects/foldcloth/fold_cloth_toy.h"
#include "engine/core/component_registry.h"

namespace OSTREL::PointCache {

void FoldClothStartUp::Run() {
  engine::ComponentRegistry::Register<AnimatedMeshAnimator>("OSTREL.PointCache.AnimatedMeshAnimator");
  engine::ComponentRegistry::Register<FoldClothToy>("OSTREL.PointCache.FoldClothToy");
}

}  // namespace OSTREL::PointCache
