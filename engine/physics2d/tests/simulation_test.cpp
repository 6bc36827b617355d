/*
 * Runs the 2D simulation through a test host and compares where bodies end up with values worked
 * out by hand. Each test builds its own scene, advances time with Step or StepSeconds, then reads
 * transforms, bodies, hinges or point queries. Motion happens in fixed steps of 0.02 s, so
 * expected falls are sums over steps and not the continuous formula. Gravity is shared static
 * state that several tests set to zero, and TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/testing/test_host.h"

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::HingeJoint2D;
using engine::JointAngleLimits2D;
using engine::JointMotor2D;
using engine::Object;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

namespace {

class StepCounter : public engine::Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Records the hinge's angle at every fixed step.
class AngleProbe : public engine::Behaviour {
 public:
  // Must be set before the first fixed step, since FixedUpdate reads through it unchecked.
  HingeJoint2D* hinge = nullptr;
  // Both extremes start at 0, so the range they span includes angle 0 even if the hinge moves to
  // one side.
  float lowest = 0.0f;
  float highest = 0.0f;
  void FixedUpdate() override {
    lowest = std::min(lowest, hinge->jointAngle());
    highest = std::max(highest, hinge->jointAngle());
  }
};

class Simulation : public ::testing::Test {
 protected:
  // Gravity outlives a single test; without this, a test that sets it to zero would leave the next
  // ones without a fall.
  void TearDown() override { Physics2D::SetGravity({0, -9.81f}); }

  static Rigidbody2D* Ball(const std::string& name, Vector3 at, float radius = 0.5f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go->AddComponent<Rigidbody2D>();
  }
  static BoxCollider2D* Ground(Vector3 at, Vector2 size) {
    GameObject* go = GameObject::Create("Ground");
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  static float Y(const Rigidbody2D* body) { return body->transform()->Position().y; }

  engine::testing::TestHost host;
};

TEST_F(Simulation, ADynamicBodyFallsInFixedSteps) {
  Rigidbody2D* ball = Ball("Ball", {0, 0, 3});
  auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
  // A frame of 0.01 s is shorter than the fixed step of 0.02 s, so it is carried over and nothing
  // moves yet.
  host.Step(1, 0.01f);
  EXPECT_EQ(counter->steps, 0);
  EXPECT_EQ(ball->transform()->Position(), Vector3(0, 0, 3)) << "no fixed step, no motion";

  host.StepSeconds(1.0f);
  int n = counter->steps;
  // Stops the test on a wrong count, because n feeds both expectations below.
  ASSERT_EQ(n, 50) << "1.01 s of frames hold 50 steps of 0.02 s";
  float dt = engine::Time::FixedDeltaTime();
  // Each step adds g dt to the speed, then moves by the new speed.
  float expected = -9.81f * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
  // With n = 50 this is -9.81 * 0.0004 * 1275, about -5.003; the continuous formula would give
  // -4.905, well outside the tolerance.
  EXPECT_NEAR(Y(ball), expected, 1e-3f);
  EXPECT_NEAR(ball->velocity().y, -9.81f * dt * static_cast<float>(n), 1e-3f);
  EXPECT_EQ(ball->transform()->Position().z, 3.0f) << "the depth is the transform's";
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(ball->transform()->Position())),
            ball->GetComponent<CircleCollider2D>())
      << "the collider went along";
}

TEST_F(Simulation, BodyTypesAndGravityScale) {
  struct Case {
    const char* what;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    Vector2 after;  // where the body is after one second
  };
  // The sum over 50 steps of 0.02 s, about -5.003, as in the falling test above.
  const float fall = -9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // Gravity scale 1 on the kinematic and static rows shows that gravity leaves both types alone:
  // the kinematic body goes 2 units by its velocity, the static one stays.
  const Case cases[] = {
      {"dynamic", RigidbodyType2D::Dynamic, 1, {}, {0, fall}},
      {"twice the gravity", RigidbodyType2D::Dynamic, 2, {}, {0, 2 * fall}},
      {"no gravity, moving", RigidbodyType2D::Dynamic, 0, {1, 0}, {1, 0}},
      {"kinematic", RigidbodyType2D::Kinematic, 1, {0, 2}, {0, 2}},
      {"static", RigidbodyType2D::Static, 1, {}, {0, 0}},
  };
  std::vector<Rigidbody2D*> bodies;
  float x = 0;
  for (const Case& c : cases) {
    Rigidbody2D* body = Ball(c.what, {x, 0, 0});
    body->SetBodyType(c.type);
    body->SetGravityScale(c.gravityScale);
    body->SetVelocity(c.velocity);
    bodies.push_back(body);
    // Columns 10 apart keep the balls, of radius 0.5, from touching while they move.
    x += 10;
  }
  host.StepSeconds(1.0f);
  x = 0;
  for (size_t i = 0; i < bodies.size(); ++i, x += 10) {
    Vector3 p = bodies[i]->transform()->Position();
    EXPECT_NEAR(p.x, x + cases[i].after.x, 1e-3f) << cases[i].what;
    EXPECT_NEAR(p.y, cases[i].after.y, 1e-3f) << cases[i].what;
  }
}

TEST_F(Simulation, ABodyRestsOnStaticCollidersThatFollowTheirTransforms) {
  Rigidbody2D* ball = Ball("Ball", {0, 0, 0});
  BoxCollider2D* ground = Ground({0, -2, 0}, {10, 1});
  host.StepSeconds(2.0f);
  // The ground is 1 high around y = -2, so its top is at -1.5; the ball's radius of 0.5 puts its
  // centre at -1.
  EXPECT_NEAR(Y(ball), -1.0f, 0.03f) << "resting on the top of the ground";
  EXPECT_NEAR(ball->velocity().y, 0.0f, 0.05f);

  // The box now spans x from 15 to 25 and no longer lies under the ball at x = 0. Half a second of
  // free fall is about 1.3 units, enough to pass -1.5 from -1.
  ground->transform()->SetPosition({20, -2, 0});
  host.StepSeconds(0.5f);
  EXPECT_LT(Y(ball), -1.5f) << "the ground moved away by hand: the ball falls";
}

TEST_F(Simulation, MovingTheTransformByHandMovesTheBody) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* ball = Ball("Ball", {0, 0, 0});
  ball->SetVelocity({1, 0});
  host.StepSeconds(0.5f);
  EXPECT_NEAR(ball->transform()->Position().x, 0.5f, 1e-4f);
  // The position set here must win over the one the body had reached, near 0.5, while the velocity
  // of 1 stays: half a second later x is 10.5.
  ball->transform()->SetPosition({10, 10, 0});
  host.StepSeconds(0.5f);
  EXPECT_NEAR(ball->transform()->Position().x, 10.5f, 1e-4f) << "teleported, keeping its motion";
  EXPECT_NEAR(ball->transform()->Position().y, 10.0f, 1e-4f);
}

TEST_F(Simulation, ConstraintsAndTheMassOfABody) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* free = Ball("Free", {0, 0, 0});
  Rigidbody2D* fixed = Ball("Fixed", {0, 10, 0});
  // Y stays free, so the same velocity of (1, 1) takes this body from y = 10 to 11 while x and the
  // angle hold.
  fixed->SetConstraints(RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionX);
  for (Rigidbody2D* body : {free, fixed}) {
    body->SetAngularVelocity(90);
    body->SetVelocity({1, 1});
  }
  host.StepSeconds(1.0f);
  EXPECT_NEAR(free->rotation(), 90.0f, 0.5f);
  EXPECT_NEAR(free->transform()->EulerAngles().z, 90.0f, 0.5f);
  EXPECT_NEAR(fixed->rotation(), 0.0f, 1e-4f);
  Vector3 p = fixed->transform()->Position();
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(p.y, 11.0f, 1e-3f);

  // A heavy body meeting a light one at rest: they go on together at the speed that keeps the
  // momentum (nothing bounces).
  Rigidbody2D* heavy = Ball("Heavy", {-3, 30, 0});
  Rigidbody2D* light = Ball("Light", {0, 30, 0});
  heavy->SetMass(3);
  heavy->SetVelocity({2, 0});
  // The gap between the surfaces is 3 - 0.5 - 0.5 = 2 units, so they meet after about one second
  // and have two more to settle. With a mass of 1 for the light ball the shared speed is 3 * 2 /
  // (3 + 1) = 1.5.
  host.StepSeconds(3.0f);
  EXPECT_NEAR(heavy->velocity().x, 1.5f, 0.1f);
  EXPECT_NEAR(light->velocity().x, 1.5f, 0.1f);
}

TEST_F(Simulation, CollidersBelowABodyTurnWithIt) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* body = Ball("Body", {0, 0, 0});
  std::vector<CircleCollider2D*> tips;
  for (float x : {2.0f, -2.0f}) {  // balanced, so that the body turns about its origin
    GameObject* arm = GameObject::Create("Arm", body->transform());
    arm->transform()->SetLocalPosition({x, 0, 0});
    tips.push_back(arm->AddComponent<CircleCollider2D>());
    tips.back()->SetRadius(0.25f);
  }
  body->SetAngularVelocity(90);
  host.StepSeconds(1.0f);
  // A quarter turn counter-clockwise takes the tip at (2, 0) to (0, 2) and the one at (-2, 0) to
  // (0, -2). The query at (2, 0) shows that no collider stayed behind.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), tips[0]);
  EXPECT_EQ(Physics2D::OverlapPoint({0, -2}), tips[1]);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
  Vector3 p = tips[0]->transform()->Position();
  EXPECT_NEAR(p.x, 0.0f, 0.02f);
  EXPECT_NEAR(p.y, 2.0f, 0.02f);
}

TEST_F(Simulation, AHingeKeepsWithinItsLimits) {
  struct Case {
    const char* what;
    bool useLimits;
    float x;  // where its pivot stands
    // The setup loop fills both pointers through its non-const reference, and the checking loop
    // reads them.
    HingeJoint2D* hinge = nullptr;
    AngleProbe* probe = nullptr;
  };
  // The pivots stand 100 apart, so the arms, 2 long, cannot touch each other.
  Case cases[] = {{"free", false, 0}, {"limited", true, 100}};
  for (Case& c : cases) {
    GameObject* arm = GameObject::Create(c.what);
    arm->transform()->SetPosition({c.x + 1, 0, 0});
    arm->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    c.hinge = arm->AddComponent<HingeJoint2D>();
    ASSERT_NE(arm->GetComponent<Rigidbody2D>(), nullptr) << "a hinge brings its body";
    // The arm's centre is 1 to the right of the pivot, so its left end at (-1, 0) lies on (c.x,
    // 0). Gravity then turns it clockwise, towards negative angles.
    c.hinge->SetAnchor({-1, 0});
    c.hinge->SetUseLimits(c.useLimits);
    c.hinge->SetLimits({-30, 30});
    c.probe = GameObject::Create("Probe")->AddComponent<AngleProbe>();
    c.probe->hinge = c.hinge;
  }
  host.StepSeconds(3.0f);
  for (const Case& c : cases) {
    EXPECT_EQ(c.hinge->connectedAnchor(), Vector2(c.x, 0)) << c.what << ": the world point under the anchor";
    Vector3 pivot = c.hinge->transform()->TransformPoint(Vector3(-1, 0, 0));
    EXPECT_NEAR(pivot.x, c.x, 0.02f) << c.what;
    EXPECT_NEAR(pivot.y, 0.0f, 0.02f) << c.what;
    if (c.useLimits) {
      EXPECT_GT(c.probe->lowest, -31.0f) << c.what;
      EXPECT_NEAR(c.hinge->jointAngle(), -30.0f, 1.0f) << c.what << ": resting on its lower limit";
      EXPECT_NEAR(c.hinge->attachedRigidbody()->rotation(), -30.0f, 1.0f) << c.what;
    } else {
      // The free arm keeps swinging, so its angle after 3 s says little; the lowest angle recorded
      // on the way shows that it went down.
      EXPECT_LT(c.probe->lowest, -80.0f) << c.what << ": it swings down";
    }
  }
}

TEST_F(Simulation, AHingeMotorTurnsItsBody) {
  Physics2D::SetGravity({0, 0});
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->AddComponent<CircleCollider2D>();
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 10000});
  host.StepSeconds(1.0f);
  // A speed of 90 degrees a second for one second gives 90 degrees; the tolerance of 2 leaves room
  // for the start from rest.
  EXPECT_NEAR(hinge->jointAngle(), 90.0f, 2.0f);
  EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 0.5f);
  EXPECT_NEAR(wheel->transform()->Position().x, 0.0f, 1e-3f) << "turning about its anchor";
}

TEST_F(Simulation, HingesBetweenBodiesSurviveTheirBodiesGoing) {
  Rigidbody2D* top = Ball("Top", {0, 0, 0});
  top->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* bob = Ball("Bob", {2, 0, 0}, 0.25f);
  auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(top);
  // Bob stands at (2, 0), so this anchor falls on the world origin, which is also Top's centre.
  // That gives the connected anchor (0, 0) and a string of length 2.
  hinge->SetAnchor({-2, 0});
  host.StepSeconds(1.0f);
  EXPECT_EQ(hinge->connectedAnchor(), Vector2(0, 0)) << "in the connected body's space";
  EXPECT_NEAR(Vector2::Distance(Vector2(bob->transform()->Position()), {0, 0}), 2.0f, 0.05f)
      << "the bob swings on its string";

  // The connected body leaves and comes back: the hinge is made again where the bob is then.
  top->gameObject()->SetActive(false);
  // Bob falls freely meanwhile, so its anchor is away from Top's centre when the hinge comes back.
  host.StepSeconds(0.5f);
  EXPECT_EQ(hinge->jointAngle(), 0.0f) << "no hinge without its connected body";
  top->gameObject()->SetActive(true);
  host.StepSeconds(0.5f);
  Vector3 pivot = bob->transform()->TransformPoint(Vector3(-2, 0, 0));
  // Read from the hinge and not taken as (0, 0), since the connected anchor was worked out anew
  // when Top returned. Both ends are compared in world space.
  Vector3 held =
      top->transform()->TransformPoint(Vector3(hinge->connectedAnchor().x, hinge->connectedAnchor().y, 0));
  EXPECT_NEAR(Vector2::Distance(Vector2(pivot), Vector2(held)), 0.0f, 0.05f);

  // Top dangles from here on and must not be used again; the hinge on Bob still takes part in the
  // steps that follow.
  Object::DestroyImmediate(top->gameObject());
  host.StepSeconds(0.2f);
  EXPECT_EQ(hinge->jointAngle(), 0.0f) << "its connected body destroyed, the hinge holds nothing";
  // Takes the body away while its hinge remains, then destroys both. The steps in between and
  // after carry no expectations: running through them is the test.
  bob->SetEnabled(false);
  host.StepSeconds(0.1f);
  Object::DestroyImmediate(bob->gameObject());
  host.StepSeconds(0.1f);
}

TEST_F(Simulation, ABodyThatComesBackTakesItsCollidersAlong) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* body = Ball("Body", {0, 0, 0});
  body->SetVelocity({1, 0});
  GameObject* child = GameObject::Create("Child", body->transform());
  child->transform()->SetLocalPosition({0, 2, 0});
  auto* box = child->AddComponent<BoxCollider2D>();
  host.StepSeconds(0.5f);
  body->SetEnabled(false);
  // Checked without a step in between: attachment changes as soon as the body is switched off, and
  // again when it is switched on below.
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(body->transform()->Position().x, 0.5f, 1e-3f) << "a body out of the simulation stays";
  body->SetEnabled(true);
  EXPECT_EQ(box->attachedRigidbody(), body);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(body->transform()->Position().x, 1.0f, 1e-3f) << "and moves on as it went";
  // The child sits 2 above the body, which has reached x = 1, so the box is found around (1, 2).
  EXPECT_EQ(Physics2D::OverlapPoint({1, 2}), box);
}

}  // namespace
