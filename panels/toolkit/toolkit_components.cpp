#include "panels/toolkit/toolkit_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/button.h"
#include "panels/toolkit/daddy.h"
#include "panels/toolkit/fps_counter.h"
#include "panels/toolkit/light_flicker_custom.h"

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
}
