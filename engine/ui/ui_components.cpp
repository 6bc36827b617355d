#include "engine/ui/ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"

namespace engine {

void RegisterUiComponents() {
  if (ComponentRegistry::Find("EventSystem")) return;
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
}

}  // namespace engine
