#include "scene/scene_start_up.h"

#include "engine/core/component_registry.h"
#include "sandbox/behaviours/objects/sandbox_object_behaviours.h"
#include "scene/sandbox_camera.h"
#include "scene/sandbox_camera_controller.h"

namespace Sandbox {

void SceneStartUp::Run() {
  SandboxObjectBehaviours::RegisterClasses();
  if (!engine::ComponentRegistry::Find("SandboxCamera")) {
    engine::ComponentRegistry::Register<SandboxCamera>("SandboxCamera");
    engine::ComponentRegistry::Register<SandboxCameraController>("SandboxCameraController");
  }
}

}  // namespace Sandbox
