#pragma once
// A test host with a screen of a chosen size (for the renderer and the canvases alike), fresh
// input, a main camera and helpers that place touchable UI elements by their screen centre.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/testing/test_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

namespace flow_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    engine::Input::Reset();
    SetScreen(1920, 1080);
  }
  ~FlowTest() override {
    engine::Input::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Canvas::ResetScreenSizeSource();
  }

  static void SetScreen(int width, int height) {
    engine::Screen::SetResolution(width, height);
    Vector2 size(static_cast<float>(width), static_cast<float>(height));
    engine::Canvas::SetScreenSizeSource([size] { return size; });
  }

  // An orthographic main camera at (0, 0, -10) looking along +z.
  engine::Camera* MakeMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    return go->AddComponent<engine::Camera>();
  }

  // An overlay canvas of scale 1 with a raycaster, made on first use.
  GameObject* Canvas() {
    if (!canvas_) {
      GameObject* go = GameObject::Create("Canvas");
      go->AddComponent<engine::Canvas>();
      go->AddComponent<engine::GraphicRaycaster>();
      canvas_ = go;
    }
    return canvas_.Get();
  }

  // An image of `size` centred on the screen point `center`.
  GameObject* MakeImage(const char* name, Vector2 center, Vector2 size = {200.0f, 200.0f}) {
    GameObject* go = GameObject::Create(name, Canvas()->transform());
    go->AddComponent<engine::Image>();
    go->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
    go->transform()->SetPosition({center.x, center.y, 0.0f});
    return go;
  }

  // A pointer record as the input module makes them: shared, so handlers can keep it.
  static std::shared_ptr<engine::PointerEventData> Pointer(int id, Vector2 position) {
    auto data = std::make_shared<engine::PointerEventData>(engine::EventSystem::Current());
    data->pointerId = id;
    data->position = data->pressPosition = position;
    return data;
  }

  engine::testing::TestHost host;

 private:
  engine::Ref<GameObject> canvas_;
};

}  // namespace flow_test
