// Tweens of sandbox objects keep the depth that carries the drawing order.

#include "engine/tween/tweens.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace sandbox_test {
namespace {

using Sandbox::SandboxObjectTween;

class ObjectTweenTest : public BehaviourFixture {
 protected:
  ObjectTweenTest() {
    toy = MakeObject("Toy", {0, 0});
    // Order 1500 is carried as z -1.5. A depth other than 0 is needed here, since a tween that
    // wrote z 0 would go unnoticed on an object at 0.
    toy->SetOrder(1500);
  }
  float Z() const { return toy->transform()->LocalPosition().z; }
  SandboxObject* toy;
};

TEST_F(ObjectTweenTest, AConstantMoveLastsItsDistanceOverTheVelocityOrItsMinimum) {
  struct Case {
    Vector2 to;
    float minimum, velocity, seconds;
  };
  for (const Case& c : std::vector<Case>{{{3, 0}, 0.0f, 15.0f, 0.2f},
                                         {{3, 0}, 0.35f, 15.0f, 0.35f},
                                         {{3, 0}, -1.0f, 15.0f, 0.2f},
                                         {{0, 4}, 0.1f, 10.0f, 0.4f},
                                         {{0, 0}, 0.0f, 15.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(SandboxObjectTween::ConstantMoveDuration(toy, c.to, c.minimum, c.velocity), c.seconds)
        << c.to.x << "," << c.to.y << " min " << c.minimum;
  }
  // Measured in the world: under a parent scaled 2 the same local move is twice as long.
  GameObject* big = GameObject::Create("Big");
  big->transform()->SetLocalScale({2, 2, 1});
  toy->transform()->SetParent(big->transform(), false);
  toy->SetLocalPosition({0, 0});
  // 3 local units are 6 in the world, and 6 / 15 = 0.4.
  EXPECT_FLOAT_EQ(SandboxObjectTween::ConstantMoveDuration(toy, {3, 0}, 0.0f, 15.0f), 0.4f);
}

TEST_F(ObjectTweenTest, PositionAndScaleTweensArriveWithoutTouchingDepth) {
  const float z = Z();
  EXPECT_FLOAT_EQ(z, -1.5f);
  SandboxObjectTween::DoLocalConstantMove(toy, {3, 1}, 0.35f, 15.0f);
  SandboxObjectTween::DoLocalScale(toy, {2, 0.5f}, 0.2f);
  // The move covers about 3.16 units, 0.21 seconds at 15, so the minimum of 0.35 applies. At 0.2
  // it is still under way, which checks the depth in the middle of the tween as well as after it.
  host.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Z(), z);
  host.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(toy->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(toy->localPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(toy->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(toy->localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(Z(), z);
  EXPECT_EQ(toy->order(), 1500);
}

TEST_F(ObjectTweenTest, RotationTurnsTheShortWayAndPunchesAndBlendsSettleWhereTheyShould) {
  toy->SetLocalEulerAngles(350.0f);
  SandboxObjectTween::DoLocalRotate(toy, 10.0f, 0.5f);
  for (int i = 0; i < 40; ++i) {
    host.Step();
    const float a = toy->localEulerAngles();
    // From 350 to 10 the short way crosses 0 and covers 20 degrees. Any angle between 10.01 and
    // 349.99 means the tween went back through 180.
    ASSERT_TRUE(a >= 349.99f || a <= 10.01f) << a << " degrees: the long way round";
  }
  EXPECT_NEAR(toy->localEulerAngles(), 10.0f, 1e-3f);

  const float z = Z();
  SandboxObjectTween::DoLocalPunch(toy, {0, 1}, 0.4f, 10, 1.0f);
  host.StepSeconds(0.1f);
  EXPECT_NE(toy->localPosition().y, 0.0f);
  host.StepSeconds(0.4f);
  EXPECT_NEAR(toy->localPosition().y, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Z(), z);

  // Overlapping blendable moves add up and don't replace each other: x reaches 1 + 0.25 = 1.25 and
  // y 0 + 2 = 2. The punch before has to settle at 0 for these sums to hold.
  SandboxObjectTween::DoBlendableLocalMove(toy, {1, 0}, 0.3f);
  SandboxObjectTween::DoBlendableLocalMove(toy, {0.25f, 2}, 0.2f);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(toy->localPosition().x, 1.25f, 1e-4f);
  EXPECT_NEAR(toy->localPosition().y, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Z(), z);
}

}  // namespace
}  // namespace sandbox_test
