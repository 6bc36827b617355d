#include "panels/toolkit/toolkit_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/button.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/fps_counter.h"
#include "panels/toolkit/input_tool.h"
#include "panels/toolkit/light_flicker_custom.h"
#include "panels/toolkit/scaled_bone_follower.h"
#include "painting/doodling/check_mouse_on_ui.h"
#include "pets/pet_services.h"

namespace {
template <class T>
void RegisterOnce(const char* name) {
  if (!engine::ComponentRegistry::Find(name)) engine::ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterToolkitComponents() {
  RegisterOnce<LightFlickerCustom>("LightFlickerCustom");
  RegisterOnce<DebugTools::FPSCounter>("FPSCounter");
  RegisterOnce<Daddy>("Daddy");
  RegisterOnce<engine::Button>("Button");
  RegisterOnce<ScaledBoneFollower>("ScaledBoneFollower");
  // The doodling page's canvases leave a touch to the interface as every toolkit listener does.
  DoodlingInput::pointerOverInterface = [] { return InputTool::CheckMouseOnUI(); };
  // A pet that grows points its followers (what it wears) at the new grade's skeleton.
  PetServices::setBoneFollowerSkeleton = [](engine::Behaviour& follower, engine::SkeletonRenderer* renderer) {
    if (auto* scaled = dynamic_cast<ScaledBoneFollower*>(&follower)) scaled->SetSkeletonRenderer(renderer);
  };
}
