/*
 * Connects the view framework to the rest of the program by registration: component types under
 * their content names, and the input lock and routine host as callables that SceneServices holds.
 */
#include "flow/view_framework_setup.h"

#include "engine/core/component_registry.h"
#include "flow/control_component.h"
#include "flow/control_object.h"
#include "flow/controller_manager.h"
#include "flow/empty_for_raycast.h"
#include "flow/page_change_services.h"
#include "foundation/scene_services.h"

namespace Framework {

void RegisterViewFrameworkComponents() {
  engine::ComponentRegistry::Register<ControlComponent>("ControlComponent");
  engine::ComponentRegistry::Register<EmptyForRaycast>("EmptyForRaycast");
}

void InstallViewFrameworkSceneServices() {
  // The return type is spelled out so that the created object's pointer converts to the interface
  // pointer.
  SceneServices::SetCreateControlObject(
      []() -> std::shared_ptr<IControlObject> { return ControlObject::Create(); });
  SceneServices::SetStartControllerCoroutine([](engine::Routine routine) {
    return ControllerManager::StartControllerCoroutine(std::move(routine));
  });
  PageChangeServices::Install();
}

}  // namespace Framework
