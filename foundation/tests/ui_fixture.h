#pragma once
// A screen of 1000 x 600 pixels with an overlay canvas, an event system driven by the game's input
// module, and helpers that place UI elements by their screen rectangle and record what reaches
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "foundation/modified_input_module.h"

namespace ui_test {

// Writes every pointer event it receives to the shared journal as "Name:Event#pointerId".
class Journaling : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void Note(const char* what, const engine::PointerEventData& data) {
    Journal().push_back(Name() + ":" + what + "#" + std::to_string(data.pointerId));
  }
  void OnPointerDown(engine::PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(engine::PointerEventData& d) override { Note("Up", d); }
  void OnPointerClick(engine::PointerEventData& d) override {
    Note("Click", d);
    clickCounts.push_back(d.clickCount);
  }
  void OnPointerEnter(engine::PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(engine::PointerEventData& d) override { Note("Exit", d); }

  std::vector<int> clickCounts;
};

// A journaling element that can also be dragged.
class Draggable : public Journaling,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnInitializePotentialDrag(engine::PointerEventData& d) override { Note("PotentialDrag", d); }
  void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d); }
  void OnDrag(engine::PointerEventData& d) override {
    Note("Drag", d);
    dragged += d.delta;
  }
  void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d); }

  engine::Vector2 dragged;
};

class UiTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1000, kHeight = 600;

  UiTest() {
    engine::Input::Reset();
    engine::Screen::SetResolution(static_cast<int>(kWidth), static_cast<int>(kHeight));
    engine::Canvas::SetScreenSizeSource([] { return engine::Vector2(kWidth, kHeight); });
    Journaling::Journal().clear();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    eventSystem = system->AddComponent<engine::EventSystem>();
    module = system->AddComponent<ModifiedInputModule>();
  }
  ~UiTest() override {
    engine::Input::Reset();
    engine::Canvas::ResetScreenSizeSource();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  // An element covering the screen rectangle from (x, y), w x h pixels, under `parent` (the
  // canvas by default) and drawn after what is already there.
  template <class T = Journaling>
  T* Element(const char* name, float x, float y, float w, float h, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, (parent ? parent : canvas)->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x + w / 2 - kWidth / 2, y + h / 2 - kHeight / 2});
    go->AddComponent<engine::Image>();
    return go->AddComponent<T>();
  }

  static std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(Journaling::Journal());
    return taken;
  }

  engine::testing::TestHost host;
  engine::GameObject* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  ModifiedInputModule* module = nullptr;
};

}  // namespace ui_test
