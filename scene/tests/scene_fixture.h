#pragma once
// A sandbox page built in code: the scene camera (orthographic, 10.8 units high on a 1920 x 1080
// screen: 100 pixels a unit), the view rectangle with its slide controller, the world surface and
// the object behaviours of the object fixture.

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/behaviours/objects/tests/object_behaviour_fixture.h"
#include "scene/sandbox_camera.h"
#include "scene/sandbox_camera_controller.h"

namespace scene_test {

using namespace objects_test;
using Sandbox::SandboxCamera;
using Sandbox::SandboxCameraController;

class SceneTest : public ObjectBehaviourTest {
 protected:
  SceneTest() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetActive(false);
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);
    sandboxCamera = cam->AddComponent<SandboxCamera>();
    cam->SetActive(true);
    SandboxCameraController::initedObjectList().clear();
  }
  ~SceneTest() override { SandboxCameraController::initedObjectList().clear(); }

  // The view rectangle: `size` centred on `centre`, kept as placed.
  SandboxCameraController* View(Vector2 centre, Vector2 size, Json fields = Json::object()) {
    GameObject* go = GameObject::Create("View");
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    go->transform()->SetPosition({centre.x, centre.y, 0});
    auto* obj = go->AddComponent<SandboxObject>();
    engine::OverwriteFromJson(Json{{"_path", "Objects/View.prefab"}}, *obj);
    obj->objectSerializeInfo().BirthPlace = "P102";
    auto* controller = go->AddComponent<SandboxCameraController>();
    Json all = {{"customViewSizeAndPosition", true}};
    all.update(fields);
    engine::OverwriteFromJson(all, *controller);
    go->SetActive(true);
    host.Step();
    return controller;
  }
  Vector2 CameraAt() const {
    const engine::Vector3 p = camera->transform()->Position();
    return {p.x, p.y};
  }
  Vector2 ScreenOf(Vector2 worldPoint) const {
    const engine::Vector3 s = camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
    return {s.x, s.y};
  }

  engine::Camera* camera;
  SandboxCamera* sandboxCamera;
};

}  // namespace scene_test
