/*
 * One call enters the components in the engine's registry, pairing each C++ type with the string
 * that content uses for it. The calls do not depend on one another, so their order carries no
 * meaning here. Settings are not listed: a type such as ForwardEvent names its own in VisitFields.
 */
#include "flow/input_components.h"

#include "engine/core/component_registry.h"
#include "flow/active_by_camera_distance.h"
#include "flow/adjust_camera_size_to_reference_resolution.h"
#include "flow/adjust_ugui_anchor_to_notch_screen.h"
#include "flow/button_base.h"
#include "flow/circle_text_mesh_pro_ui.h"
#include "flow/clickable.h"
#include "flow/drag_scroll_rect.h"
#include "flow/drag_trigger.h"
#include "flow/end_drag_trigger.h"
#include "flow/forward_event.h"
#include "flow/game_ipad_scaler.h"
#include "flow/lifecycle.h"
#include "flow/pointer_click_trigger.h"
#include "flow/pointer_up_trigger.h"
#include "flow/touch_event_trigger.h"
#include "flow/ugui_anchor.h"

// Must run before content that uses these names is loaded. The strings are a contract with that
// content: a class can be renamed freely as long as its string stays, while a changed string no
// longer matches what existing files say.
void RegisterInputComponents() {
  engine::ComponentRegistry::Register<Lifecycle>("Lifecycle");
  engine::ComponentRegistry::Register<TouchEventTrigger>("TouchEventTrigger");
  engine::ComponentRegistry::Register<ForwardEvent>("ForwardEvent");
  engine::ComponentRegistry::Register<DragTrigger>("DragTrigger");
  engine::ComponentRegistry::Register<EndDragTrigger>("EndDragTrigger");
  engine::ComponentRegistry::Register<PointerUpTrigger>("PointerUpTrigger");
  engine::ComponentRegistry::Register<PointerClickTrigger>("PointerClickTrigger");
  engine::ComponentRegistry::Register<Clickable>("Clickable");
  engine::ComponentRegistry::Register<ButtonBase>("ButtonBase");
  engine::ComponentRegistry::Register<DragScrollRect>("DragScrollRect");
  engine::ComponentRegistry::Register<AdjustCameraSizeToReferenceResolution>(
      "AdjustCameraSizeToReferenceResolution");
  engine::ComponentRegistry::Register<UGUIAnchor>("UGUIAnchor");
  engine::ComponentRegistry::Register<AdjustUGUIAnchorToNotchScreen>("AdjustUGUIAnchorToNotchScreen");
  engine::ComponentRegistry::Register<GameIpadScaler>("GameIpadScaler");
  engine::ComponentRegistry::Register<ActiveByCameraDistance>("ActiveByCameraDistance");
  engine::ComponentRegistry::Register<CircleTextMeshProUI>("CircleTextMeshProUI");
}
