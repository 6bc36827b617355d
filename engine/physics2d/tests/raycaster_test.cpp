/*
 * Checks which colliders a pointer's ray reports and in what order, seen from a camera at z = -10.
 * The fixture builds the camera and raycaster, each test places 2 by 2 boxes at chosen depths, and
 * Hits runs one frame, casts and returns the names, so layer filtering and depth order show in one
 * vector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen_camera.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/physics2d_raycaster.h"
#include "engine/testing/test_host.h"
#include "engine/ui/event_system.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Looks along +z from its object; one world unit is 100 screen pixels, the screen's origin at the
// world's.
class PixelCamera : public engine::Behaviour, public engine::IScreenCamera {
 public:
  Vector3 WorldToScreenPoint(const Vector3& w) const override {
    return {w.x * 100.0f, w.y * 100.0f, w.z - transform()->Position().z};
  }
  // Inverse of WorldToScreenPoint: s.z counts from the camera, so depth 8 with the camera at -10
  // is world z -2.
  Vector3 ScreenToWorldPoint(const Vector3& s) const override {
    return {s.x / 100.0f, s.y / 100.0f, transform()->Position().z + s.z};
  }
};

class RaycasterTest : public ::testing::Test {
 protected:
  RaycasterTest() {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<PixelCamera>();
    raycaster = camera->AddComponent<engine::Physics2DRaycaster>();
  }
  void Box(const char* name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
  }
  std::vector<std::string> Hits(Vector2 screen) {
    host.Step();
    auto pointer = std::make_shared<engine::PointerEventData>(nullptr);
    pointer->position = screen;
    std::vector<engine::RaycastResult> results;
    raycaster->Raycast(*pointer, results);
    std::vector<std::string> names;
    for (const engine::RaycastResult& r : results) names.push_back(r.gameObject->Name());
    return names;
  }

  // Initialised before the constructor's body runs, so the host is already there when the camera
  // is created.
  engine::testing::TestHost host;
  engine::Physics2DRaycaster* raycaster;
};

TEST_F(RaycasterTest, PointerHitsTheCollidersUnderItNearestFirst) {
  Box("Back", {0, 0, 5});
  Box("Front", {0.5f, 0, -2});
  Box("Beside", {5, 0, 0});
  Box("Behind", {0, 0, -20});
  Box("Hidden", {0, 0, 0}, 3);
  // Pixel (50, 50) is world (0.5, 0.5), which lies within four of the boxes. Behind, at z = -20,
  // is at the camera's back; the other three sort by their depths 8, 10 and 15.
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Front", "Hidden", "Back"}));
  raycaster->eventMask = ~(1 << 3);
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(Hits({500, 0}), (std::vector<std::string>{"Beside"}));
  EXPECT_EQ(Hits({-500, 0}), (std::vector<std::string>{}));
}

TEST_F(RaycasterTest, CollidersOnTheIgnoreRaycastLayerTakeNoPointerHitsUnlessAsked) {
  Box("Slot", {0, 0, -1}, 2);
  Box("Toy", {0, 0, 0});
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Toy"}));
  raycaster->eventMask = engine::Physics2D::AllLayers;
  // Slot at depth 9 comes before Toy at 10 once the mask lets layer 2 through.
  EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Slot", "Toy"}));
}

}  // namespace
