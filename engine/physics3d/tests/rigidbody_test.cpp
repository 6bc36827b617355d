// Bodies on the fixed step: a sphere falls under gravity onto a static box and rests there; the
// shared material's bounciness, changed, reaches every body at once; a kinematic sphere follows its
// object and pushes a ball aside, with its radius changed at run time; a ball moved by hand keeps
// its velocity; a ball rolls down a floor rising at 45 degrees.

#include "engine/physics3d/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Vector3;

// Balls and floors share one material, so a change to it reaches both sides of every contact.
class RigidbodyTest : public ::testing::Test {
 protected:
  // The host is a member, so it is already built when the constructor's body creates the asset.
  RigidbodyTest() { material = engine::AssetStore::Create<engine::PhysicMaterial>(); }

  // The collider goes on before the body, because Rigidbody::OnEnable looks for it. The kinematic
  // flag is set only after the body is added, so the change of kind is taken up at the first step.
  engine::Rigidbody* Ball(Vector3 at, float radius = 0.25f, bool kinematic = false) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->sharedMaterial = material;
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = kinematic;
    body->freezeRotation = true;
    return body;
  }
  engine::BoxCollider* Floor(Vector3 at, Vector3 size, Vector3 euler = {}) {
    engine::GameObject* go = engine::GameObject::Create("Floor");
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->sharedMaterial = material;
    return box;
  }
  static Vector3 At(const engine::Rigidbody* body) { return body->transform()->Position(); }

  engine::testing::TestHost host;
  engine::PhysicMaterial* material = nullptr;
};

TEST_F(RigidbodyTest, ASphereFallsUnderGravityAndRestsOnAStaticBox) {
  // 1 thick around y = -0.5 puts the floor's top at y = 0, so a ball of radius 0.25 rests at 0.25.
  Floor({0, -0.5f, 0}, {10, 1, 10});
  engine::Rigidbody* ball = Ball({0, 2, 0});
  EXPECT_EQ(engine::Physics::ColliderCount(), 1) << "the ball's collider is no static obstacle";
  // Free fall for 0.2 s covers about 0.5 * 9.81 * 0.04 = 0.2, which takes the ball to about 1.8.
  host.StepSeconds(0.2f);
  EXPECT_LT(At(ball).y, 1.9f) << "it falls";
  EXPECT_LT(ball->velocity().y, 0.0f);
  host.StepSeconds(3.0f);
  EXPECT_NEAR(At(ball).y, 0.25f, 0.03f) << "it lies on the box";
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, TheSharedBouncinessReachesEveryLiveBody) {
  Floor({0, -0.5f, 0}, {20, 1, 20});
  engine::Rigidbody* left = Ball({-2, 1, 0});
  engine::Rigidbody* right = Ball({2, 1, 0});
  host.StepSeconds(2.0f);
  EXPECT_NEAR(left->velocity().y, 0.0f, 0.05f) << "a dead ball does not bounce";
  // The floor has this material too, so the average at a contact is (1 + 1) / 2 = 1; with a floor
  // at 0 it would be only 0.5.
  material->bounciness = 1.0f;
  for (engine::Rigidbody* ball : {left, right}) {
    ball->transform()->SetPosition({At(ball).x, 2, 0});
    // Clearing the velocity makes both balls drop from rest at the same height.
    ball->SetVelocity({});
  }
  float highest[2] = {0, 0};
  bool landed = false;
  // 150 steps of 0.02 s make 3 s, while the drop from 2 to the floor takes about 0.6 s, so there
  // is ample time for a rebound.
  for (int step = 0; step < 150; ++step) {
    host.StepSeconds(0.02f);
    if (At(left).y < 0.3f) landed = true;
    // Heights count only after the landing; otherwise the starting height of 2 would pass for a
    // bounce. Watching the left ball is enough, as both fall alike.
    if (!landed) continue;
    highest[0] = std::max(highest[0], At(left).y);
    highest[1] = std::max(highest[1], At(right).y);
  }
  EXPECT_GT(highest[0], 1.0f) << "bouncy now";
  EXPECT_GT(highest[1], 1.0f) << "every body that shares the material";
}

TEST_F(RigidbodyTest, AKinematicSphereFollowsItsObjectAndPushesABallAsideWithItsRadiusChanged) {
  Floor({0, -0.5f, 0}, {20, 1, 20});
  engine::Rigidbody* ball = Ball({0, 0.25f, 0});
  engine::Rigidbody* pusher = Ball({-3, 0.5f, 0}, 0.1f, true);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(At(pusher).x, -3.0f, 1e-4f) << "no gravity on a kinematic body";
  // The new radius has to reach a body that is already in the world, through BeforeStep.
  pusher->gameObject()->GetComponent<engine::SphereCollider>()->SetRadius(0.5f);
  for (int step = 0; step < 50; ++step) {
    // The last step is number 49, which ends at -3 + 0.06 * 49 = -0.06; hence the tolerance of
    // 0.07 around 0 below.
    pusher->transform()->SetPosition({-3.0f + 0.06f * static_cast<float>(step), 0.5f, 0});
    host.StepSeconds(0.02f);
  }
  EXPECT_NEAR(At(pusher).x, 0.0f, 0.07f);
  EXPECT_GT(At(ball).x, 0.4f) << "the ball is pushed out of the way";
}

TEST_F(RigidbodyTest, ABallMovedByHandKeepsItsVelocity) {
  engine::Rigidbody* ball = Ball({0, 5, 0});
  host.StepSeconds(0.5f);
  const float falling = ball->velocity().y;
  // Half a second of gravity gives about -4.9, so -3 leaves room and still proves a real fall.
  ASSERT_LT(falling, -3.0f);
  ball->transform()->SetPosition({1, 5, 0});
  host.StepSeconds(0.02f);
  EXPECT_NEAR(At(ball).x, 1.0f, 1e-3f);
  // One step at about -5 loses roughly 0.1, so the ball should be near 4.9.
  EXPECT_GT(At(ball).y, 4.8f) << "it went where it was put";
  // The step adds about 0.2 of downward speed; a velocity reset by the move would be far slower.
  EXPECT_LT(ball->velocity().y, falling) << "and falls on as fast";
}

TEST_F(RigidbodyTest, ABallRollsDownAFloorRisingAt45Degrees) {
  Floor({0, 0, 0}, {4, 0.2f, 20}, {-45, 0, 0});
  engine::Rigidbody* ball = Ball({0, 2.5f, 2.4f});
  host.StepSeconds(1.5f);
  // On a 45 degree slope depth and height shrink together, so both are checked: z from 2.4 to
  // below 1, y from 2.5 to below 1.5.
  EXPECT_LT(At(ball).z, 1.0f) << "down the slope toward the front";
  EXPECT_LT(At(ball).y, 1.5f);
}

TEST_F(RigidbodyTest, ADestroyedBodyLeavesTheWorld) {
  engine::Rigidbody* ball = Ball({0, 1, 0});
  host.Step();
  EXPECT_EQ(engine::Physics::BodyCount(), 1);
  // The count is read only after one more step, unlike the DestroyImmediate case, where it is read
  // at once.
  engine::Object::Destroy(ball->gameObject());
  host.Step();
  EXPECT_EQ(engine::Physics::BodyCount(), 0);
}

}  // namespace
