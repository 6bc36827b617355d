// The far background layer: placed only once the view's normalised position changes after its
// first frame, then at x times its velocity, with its y and z at 0 whatever the view's y; it stops
// following once destroyed.

#include "scenes/p102_snow/bg_movement.h"

#include <gtest/gtest.h>

#include "scene/tests/scene_fixture.h"
#include "scenes/p102_snow/snow_toys_start_up.h"

namespace {

using namespace scene_test;

class BgMovementTest : public SceneTest {};

TEST_F(BgMovementTest, TheLayerFollowsTheViewsNormalisedXAtItsVelocity) {
  SandboxCameraController* view = View({10, 0}, {40, 20});
  GameObject* layer = GameObject::Create("Far");
  layer->transform()->SetLocalPosition({3, 2, 1});
  auto* far = layer->AddComponent<BGmovement>();
  far->velocity = -6.0f;
  host.Step();
  EXPECT_EQ(layer->transform()->LocalPosition(), Vector3(3, 2, 1)) << "kept until the view moves";
  struct Case {
    Vector2 at;
    float x;
  };
  for (const Case& c : {Case{{0.5f, 0.9f}, -3.0f}, Case{{1.0f, 0.0f}, -6.0f}, Case{{0.0f, 0.3f}, 0.0f}}) {
    view->SetNormalizedPosition(c.at);
    EXPECT_NEAR(layer->transform()->LocalPosition().x, c.x, 1e-4f);
    EXPECT_EQ(layer->transform()->LocalPosition().y, 0.0f);
    EXPECT_EQ(layer->transform()->LocalPosition().z, 0.0f);
  }
  engine::Object::DestroyImmediate(far);
  view->SetNormalizedPosition({1.0f, 0.0f});
  EXPECT_EQ(layer->transform()->LocalPosition().x, 0.0f) << "no longer following";
}

}  // namespace
