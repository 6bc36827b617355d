#pragma once
// Shared test scaffolding: an engine test host with a fixed screen, a UI scene builder, probe
// components that write every event they receive into one journal, and a fake orthographic
// camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/screen_camera.h"
#include "engine/ui/standalone_input_module.h"

namespace ui_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The journal since the last take, emptied.
inline std::vector<std::string> Take() {
  std::vector<std::string> lines;
  lines.swap(Journal());
  return lines;
}

inline void Note(const engine::Component* c, const std::string& what) {
  Journal().push_back(c->Name() + "." + what);
}
inline void Note(const engine::Component* c, const std::string& what, const engine::PointerEventData& e) {
  Journal().push_back(c->Name() + "." + what + "#" + std::to_string(e.pointerId));
}

class PressProbe : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { Note(this, "down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Note(this, "up", e); }
  void OnPointerClick(engine::PointerEventData& e) override {
    Note(this, "click" + std::to_string(e.clickCount), e);
  }
};

class HoverProbe : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  void OnPointerEnter(engine::PointerEventData& e) override { Note(this, "enter", e); }
  void OnPointerExit(engine::PointerEventData& e) override { Note(this, "exit", e); }
};

// Records the drag events and the record they came with, to show one object serves the gesture.
class DragProbe : public engine::Behaviour,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnInitializePotentialDrag(engine::PointerEventData& e) override { Seen(e, "initDrag"); }
  void OnBeginDrag(engine::PointerEventData& e) override { Seen(e, "beginDrag"); }
  void OnDrag(engine::PointerEventData& e) override { Seen(e, "drag"); }
  void OnEndDrag(engine::PointerEventData& e) override { Seen(e, "endDrag"); }

  std::vector<std::shared_ptr<engine::PointerEventData>> records;

 private:
  void Seen(engine::PointerEventData& e, const char* what) {
    Note(this, what, e);
    records.push_back(e.SharedFromThis());
  }
};

class DropProbe : public engine::Behaviour, public engine::IDropHandler {
 public:
  void OnDrop(engine::PointerEventData& e) override { Note(this, "drop", e); }
};

// An orthographic camera looking along +z from its object's position; the view is
// 2 x orthographicSize high and as wide as the screen's shape.
class FakeOrthoCamera : public engine::Behaviour, public engine::IScreenCamera {
 public:
  float orthographicSize = 5.4f;

  Vector3 WorldToScreenPoint(const Vector3& world) const override {
    Vector2 screen = engine::Canvas::ScreenSize();
    float halfH = orthographicSize, halfW = orthographicSize * screen.x / screen.y;
    Vector3 p = transform()->Position();
    return {(world.x - p.x) / halfW * screen.x * 0.5f + screen.x * 0.5f,
            (world.y - p.y) / halfH * screen.y * 0.5f + screen.y * 0.5f, world.z - p.z};
  }
  Vector3 ScreenToWorldPoint(const Vector3& s) const override {
    Vector2 screen = engine::Canvas::ScreenSize();
    float halfH = orthographicSize, halfW = orthographicSize * screen.x / screen.y;
    Vector3 p = transform()->Position();
    return {p.x + (s.x - screen.x * 0.5f) / (screen.x * 0.5f) * halfW,
            p.y + (s.y - screen.y * 0.5f) / (screen.y * 0.5f) * halfH, p.z + s.z};
  }
};

// A test host with a 1920 x 1080 screen, fresh input and an empty journal.
class UiTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1920.0f;
  static constexpr float kHeight = 1080.0f;

  UiTest() {
    engine::Input::Reset();
    engine::Canvas::SetScreenSizeSource([] { return Vector2(kWidth, kHeight); });
    Take();
  }
  ~UiTest() override {
    engine::Input::Reset();
    engine::Canvas::ResetScreenSizeSource();
    Take();
  }

  // An overlay canvas with a raycaster.
  GameObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
  }

  // An image of `size` centred on the screen point `center` of an overlay canvas of scale 1.
  GameObject* MakeImage(const char* name, GameObject* parent, Vector2 center, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->AddComponent<engine::Image>();
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    Vector3 parentPos = parent->transform()->Position();
    rect->transform()->SetPosition({center.x, center.y, parentPos.z});
    return go;
  }

  GameObject* MakeEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<engine::EventSystem>();
    go->AddComponent<engine::StandaloneInputModule>();
    return go;
  }

  engine::testing::TestHost host;
};

}  // namespace ui_test
