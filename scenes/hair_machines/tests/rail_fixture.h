/*
 * Builds toys and carts from plain objects and plays a finger on them by firing the drag area's
 * events and setting the engine's mouse position before frames are stepped. The order is Make,
 * Activate, at least one frame, Press, moves, Release: the Make functions leave activation to the
 * test and do not put a SandboxDragTrigger on the area themselves. Press, MoveTo and Release share
 * the stored pointer and the finger's last world x. Sounds and analytics land in lists of the base
 * fixture for the tests to compare.
 */
#pragma once
// Rail-dragged toys and the hair cart on a test engine, under a camera: a finger pressed on a toy's
// drag area, moved frame by frame to world points and let go, and the toys built as their
// templates are.

#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "flow/end_drag_trigger.h"
#include "flow/pointer_click_trigger.h"
#include "flow/pointer_up_trigger.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "scenes/hair_machines/hair_cart_deployer.h"
#include "scenes/hair_machines/hair_cart_serialization.h"
#include "scenes/hair_machines/restricted_drag.h"
#include "scenes/hair_machines/restricted_drag_serialization.h"
#include "scenes/hair_machines/tests/hair_machine_fixture.h"

namespace hair_machines_test {

class RailTest : public HairMachineTest {
 protected:
  RailTest() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    // An orthographic view maps world x to screen x linearly, so points far to the side, such as
    // -30, still turn back into the same world x.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    engine::Input::SetMousePresent(true);
  }
  // Input is shared static state, so the mouse set up here is cleared before the next test.
  ~RailTest() override { engine::Input::Reset(); }

  Vector2 Screen(float worldX) const {
    const Vector3 p = camera->WorldToScreenPoint({worldX, 0, 0});
    return {p.x, p.y};
  }
  // A finger pressed on the drag area at world x, then (with `hold`) held there for a frame.
  void Press(GameObject* area, float worldX, bool hold = true) {
    pointer = std::make_unique<engine::PointerEventData>(nullptr);
    pointer->pointerId = 0;
    pointer->position = Screen(worldX);
    // Mouse and event name the same point before the press fires, so a listener that reads either
    // one gets the same start.
    engine::Input::SetMousePosition(pointer->position);
    fingerX = worldX;
    area->GetComponent<Sandbox::SandboxDragTrigger>()->onPointerDown.Invoke(*pointer);
    if (hold) host.Step(1);
  }
  // The finger moved to world x over `frames` frames.
  void MoveTo(float worldX, int frames = 4) {
    const float from = fingerX;
    for (int i = 1; i <= frames; ++i) {
      // Going from 0 to 1 in four frames puts the mouse at 0.25, 0.5, 0.75 and 1, with one frame
      // run after each. Only the mouse moves; the stored pointer keeps the position of the press.
      engine::Input::SetMousePosition(Screen(from + (worldX - from) * static_cast<float>(i) / static_cast<float>(frames)));
      host.Step(1);
    }
    fingerX = worldX;
  }
  void Hold(int frames) { host.Step(frames); }
  // End-drag fires first, then the two pointer-up events; an area without the first two triggers
  // still gets the last one.
  static void Release(GameObject* area, engine::PointerEventData& e) {
    if (auto* end = area->GetComponent<EndDragTrigger>()) end->onEndDrag.Invoke(e);
    if (auto* up = area->GetComponent<PointerUpTrigger>()) up->onPointerUp.Invoke(e);
    area->GetComponent<Sandbox::SandboxDragTrigger>()->onPointerUp.Invoke(e);
  }
  // Needs a Press before it, as that creates the pointer.
  void Release(GameObject* area) { Release(area, *pointer); }
  int Played(const std::string& name) const { return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), name)); }
  // A wheel's turn in degrees, in 0..360.
  static float Turn(engine::Transform* wheel) { return std::fmod(wheel->LocalEulerAngles().z + 360.0f, 360.0f); }

  struct Toy {
    SandboxObject* obj = nullptr;
    RestrictedDrag* drag = nullptr;
    RestrictedDragSerialization* saver = nullptr;
    GameObject* area = nullptr;
    engine::Transform* wheel = nullptr;
  };
  // A rolling toy at local x under `parent`, its rail from -1 to 3, one wheel of radius 0.5.
  Toy MakeToy(engine::Transform* parent, float x, const std::string& limitSound = "Toy_Limit") {
    Toy t;
    t.obj = NewObject("Obj_RailToy", {x, 0, 0}, parent, {{"_variety", "RailToy"}, {"_path", "Objects/Obj_RailToy.prefab"}});
    NewSlot(t.obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    t.area = GameObject::Create("DragCollider", t.obj->transform());
    t.area->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    t.wheel = GameObject::Create("Wheel", t.obj->transform())->transform();
    SandboxSlot* rail = NewSlot(t.obj, "Rail", {0, 0, 0}, {0, 0});
    t.drag = rail->gameObject()->AddComponent<RestrictedDrag>();
    t.drag->dragSoundEventName = "Toy_Roll";
    t.drag->dragSoundStopEventName = "Toy_Stop";
    t.drag->atLimittedPosSound = limitSound;
    // Both offsets count from the toy's starting place: one built at world 10 rolls from 9 to 13.
    t.drag->minOffsetX = -1;
    t.drag->maxOffsetX = 3;
    t.drag->wheels = {{t.wheel, 0.5f}};
    t.saver = rail->gameObject()->AddComponent<RestrictedDragSerialization>();
    Sandbox::SandboxObjectDataT& record = t.obj->objectSerializeInfo();
    record.CreatedType = Sandbox::CreatedType::Scene;
    record.BirthPlace = record.CurrentPlace = "P102";
    record.Path = "Contents/P102Snow/Scenes/P102Snow.scene/Obj_RailToy";
    return t;
  }

  struct Cart {
    SandboxObject* obj = nullptr;
    DeployersGenerator* generator = nullptr;
    HairCartSerialization* saver = nullptr;
    GameObject* area = nullptr;
    GameObject* curtain = nullptr;
    GameObject *open = nullptr, *close = nullptr, *under = nullptr;
    engine::BoxCollider2D* obstacle = nullptr;
    // Null until the generator has built its deployer on its first frame.
    HairCartDeployer* deployer() const { return dynamic_cast<HairCartDeployer*>(generator->hairCartDeployer()); }
  };
  Cart MakeCart(float x) {
    Cart c;
    c.obj = NewObject("Obj_HairCart", {x, 0, 0}, world->transform(), {{"_variety", "HairCart"}, {"_path", "Objects/Obj_HairCart.prefab"}});
    c.obstacle = c.obj->gameObject()->AddComponent<engine::BoxCollider2D>();
    c.obstacle->SetSize({1.2f, 1.5f});
    // Centred at 0.75 with a height of 1.5, the obstacle spans 0 to 1.5; the curtain test expects
    // these numbers back after closing.
    c.obstacle->SetOffset({0.1f, 0.75f});
    SandboxSlot* main = NewSlot(c.obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    c.close = GameObject::Create("Close", main->transform());
    c.open = GameObject::Create("Open", main->transform());
    c.open->SetActive(false);
    c.curtain = GameObject::Create("Curtain", c.obj->transform());
    c.under = GameObject::Create("under", GameObject::Create("Containers", c.obj->transform())->transform());
    c.under->SetActive(false);
    c.area = GameObject::Create("DragCollider", c.obj->transform());
    c.saver = main->gameObject()->AddComponent<HairCartSerialization>();
    c.generator = main->gameObject()->AddComponent<DeployersGenerator>();
    return c;
  }

  engine::Camera* camera = nullptr;
  // Replaced by every Press and still held after a Release.
  std::unique_ptr<engine::PointerEventData> pointer;
  // World x where the finger was last put; the next MoveTo starts from here.
  float fingerX = 0.0f;
};

}  // namespace hair_machines_test
