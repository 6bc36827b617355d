/*
 * Enters UI component types in the component registry under fixed names, guarded by a single
 * check.
 */
#include "engine/ui/ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void RegisterUiComponents() {
  // The first name stands for the whole list: once it is found, the other ten are taken as
  // registered too. It must therefore stay part of this list and not be registered elsewhere
  // beforehand.
  if (ComponentRegistry::Find("EventSystem")) return;
  // Content files refer to these strings, so renaming a class must leave its string as it is.
  ComponentRegistry::Register<EventSystem>("EventSystem");
  ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
}

}  // namespace engine
