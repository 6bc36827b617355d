/*
 * Drives the transform and colour shortcuts through whole engine frames and checks where the
 * object stands afterwards. Frames steps the host by quarter seconds, so a linear tween of one
 * second covers a quarter of its way per frame and the expected values can be worked out by hand.
 * The punch and shake tests step the host by 1/64 s instead, to sample the motion finely.
 * Callbacks write to the fixture's event list or to locals of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using testing::TestHost;
using Events = std::vector<std::string>;

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Runs a callback of the test from its Update.
class Scripted : public Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Scene objects stepped by engine frames of a quarter second.
class TransformTweenTest : public ::testing::Test {
 protected:
  // Tweens is reached through static calls and so is shared by the tests: a tween left by one
  // would be stepped in the next. TearDown runs before the host and events members are destroyed.
  void SetUp() override { Tweens::Clear(); }
  void TearDown() override { Tweens::Clear(); }

  void Frames(int n) { host.Step(n, kFrame); }
  Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }

  static constexpr float kFrame = 0.25f;
  TestHost host;
  Events events;
};

TEST_F(TransformTweenTest, EngineFramesStepTweensByTheirScaledTime) {
  Transform* t = Make("Box");
  DOLocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(1);
  ExpectNear(t->LocalPosition(), {1, 0, 0});
  // With a time scale of 0 the two frames pass but add no time; the last three then bring x from 1
  // to 4.
  Time::SetTimeScale(0.0f);
  Frames(2);
  ExpectNear(t->LocalPosition(), {1, 0, 0});
  Time::SetTimeScale(1.0f);
  Frames(3);
  ExpectNear(t->LocalPosition(), {4, 0, 0});
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweenTest, TweenMadeInAFrameStartsInTheNextOne) {
  Transform* t = Make("Box");
  Scripted* script = t->gameObject()->AddComponent<Scripted>();
  script->onUpdate = [&] {
    script->onUpdate = nullptr;
    DOLocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
  };
  // The tween is made during this frame, so the frame's own 0.25 s must not count for it.
  Frames(1);
  ExpectNear(t->LocalPosition(), {0, 0, 0});
  Frames(1);
  ExpectNear(t->LocalPosition(), {1, 0, 0});
}

TEST_F(TransformTweenTest, DestroyedTargetStopsItsTweensWithoutCompleting) {
  Transform* t = Make("Box");
  Tween move = DOMove(t, {4, 0, 0}, 1.0f).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
    events.push_back("kill");
  });
  Sequence s = Tweens::Sequence();
  s.Append(DOScale(t, 2.0f, 1.0f)).AppendCallback([&] { events.push_back("callback"); });
  Frames(1);
  Object::Destroy(t->gameObject());
  // Eight frames are 2 s, twice the length of either tween, so a completion still to come would
  // show in events.
  Frames(8);
  EXPECT_EQ(events, Events{"kill"});
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TransformTweenTest, KillByTransform) {
  Transform* a = Make("A");
  Transform* b = Make("B");
  DOLocalMove(a, {1, 0, 0}, 1.0f);
  DOScale(a, 2.0f, 1.0f);
  DOLocalMove(b, {1, 0, 0}, 1.0f);
  EXPECT_EQ(DOKill(a), 2);
  Frames(4);
  ExpectNear(a->LocalPosition(), {0, 0, 0});
  ExpectNear(b->LocalPosition(), {1, 0, 0});
}

TEST_F(TransformTweenTest, FastRotationTurnsTheShortestWay) {
  Transform* t = Make("Pin");
  t->SetLocalEulerAngles({0, 0, 350});
  DOLocalRotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  // Halfway lies at 0, which may read as 0.01 or 359.99; adding 180 and wrapping puts both next to
  // 180.
  EXPECT_NEAR(std::fmod(t->LocalEulerAngles().z + 180.0f, 360.0f), 180.0f, 1e-2f);  // through 0, not 180
  Frames(2);
  EXPECT_NEAR(t->LocalEulerAngles().z, 10.0f, 1e-2f);
}

TEST_F(TransformTweenTest, RotationBeyond360MakesWholeTurns) {
  Transform* wheel = Make("Wheel");
  DORotate(wheel, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // A quarter of -360 is -90, read back as 270; after three quarters, -270 reads as 90.
  Frames(1);
  EXPECT_NEAR(wheel->EulerAngles().z, 270.0f, 1e-2f);  // a quarter turn clockwise
  Frames(2);
  EXPECT_NEAR(wheel->EulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TransformTweenTest, RelativeRotationTurnsByTheAngles) {
  Transform* wheel = Make("Wheel");
  DOLocalRotate(wheel, {0, 0, 720}, 1.0f).SetRelative().SetEase(Ease::Linear);
  Frames(1);
  // A quarter of 720 is 180; a shortest-way turn to 720 would not move at all.
  EXPECT_NEAR(wheel->LocalEulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxes) {
  Transform* t = Make("Box");
  t->SetLocalPosition({1, 2, 3});
  DOLocalMoveY(t, -2.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  ExpectNear(t->LocalPosition(), {1, 0, 3});
}

TEST_F(TransformTweenTest, BlendableMovesAdd) {
  Transform* t = Make("Box");
  DOBlendableLocalMoveBy(t, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
  DOBlendableLocalMoveBy(t, {0, 4, 0}, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  ExpectNear(t->LocalPosition(), {0.5f, 2, 0});
  t->SetLocalPosition(t->LocalPosition() + Vector3(0, 0, 7));  // moved by something else meanwhile
  Frames(3);
  // The 7 on z survives only if each step adds its change to the current position instead of
  // writing an absolute one.
  ExpectNear(t->LocalPosition(), {2, 4, 7});
}

TEST_F(TransformTweenTest, PunchSwingsAndSettlesWhereItStarted) {
  Transform* t = Make("Ball");
  t->SetLocalPosition({1, 1, 5});
  float highest = 1.0f;
  float lowest = 1.0f;
  DOPunchPosition(t, {0, 0.3f, 0}, 1.0f, 5, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, t->LocalPosition().y);
    lowest = std::min(lowest, t->LocalPosition().y);
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 5.0f);
  });
  host.Step(64, 1.0f / 64.0f);
  ExpectNear(t->LocalPosition(), {1, 1, 5});
  EXPECT_GT(highest, 1.25f);
  EXPECT_LT(lowest, 0.85f);  // elasticity 1 swings back beyond the start
}

TEST_F(TransformTweenTest, ShakeStaysOnTheStrengthAxesAndEndsAtRest) {
  // A fixed seed makes the shake repeat, so the bounds on widest are met or missed the same way
  // each run.
  Random::InitState(7);
  Transform* t = Make("Panel");
  t->SetLocalPosition({0, 1, 2});
  float widest = 0.0f;
  DOShakePosition(t, 0.5f, Vector3(30, 0, 0), 10, 90.0f).OnUpdate([&] {
    widest = std::max(widest, std::abs(t->LocalPosition().x));
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 2.0f);
  });
  host.Step(32, 1.0f / 64.0f);
  ExpectNear(t->LocalPosition(), {0, 1, 2});
  EXPECT_GT(widest, 5.0f);
  EXPECT_LE(widest, 30.0f);
}

TEST_F(TransformTweenTest, ShakeWithSnappingKeepsWholeUnits) {
  Random::InitState(3);
  Transform* t = Make("Panel");
  // Whole units are checked on each update, since the rest position at the end is whole anyway.
  DOShakePosition(t, 0.5f, 10.0f, 10, 90.0f, true).OnUpdate([&] {
    EXPECT_FLOAT_EQ(t->LocalPosition().x, std::round(t->LocalPosition().x));
    EXPECT_FLOAT_EQ(t->LocalPosition().y, std::round(t->LocalPosition().y));
  });
  host.Step(32, 1.0f / 64.0f);
}

TEST_F(TransformTweenTest, JumpArcsOverTheStraightLine) {
  Transform* t = Make("Food");
  DOJump(t, {4, 0, 0}, 1.0f, 1, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  // The arc fits 4p(1 - p) for a height of 1: 1 at p = 0.5 and 0.75 at p = 0.75.
  ExpectNear(t->Position(), {2, 1, 0});
  Frames(1);
  ExpectNear(t->Position(), {3, 0.75f, 0});
  Frames(1);
  ExpectNear(t->Position(), {4, 0, 0});
}

TEST_F(TransformTweenTest, PathRunsThroughTheWaypointsAtConstantSpeed) {
  Transform* car = Make("Car");
  DOPath(car, {{1, 0, 0}, {1, 3, 0}}, 1.0f).SetEase(Ease::Linear);
  // The path is 1 + 3 = 4 units long, so each frame covers 1 unit: to the first waypoint, then a
  // third of the way up the second leg. Equal time per leg would give (0.5, 0, 0) here.
  Frames(1);
  ExpectNear(car->Position(), {1, 0, 0});
  Frames(1);
  ExpectNear(car->Position(), {1, 1, 0});
  Frames(2);
  ExpectNear(car->Position(), {1, 3, 0});
}

TEST_F(TransformTweenTest, ScaleAndColourTweens) {
  Transform* t = Make("Sprite");
  DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  Color colour(1, 0, 0, 1);
  auto get = [&] { return colour; };
  auto set = [&](const Color& c) { colour = c; };
  DOColor(get, set, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
  Frames(2);
  ExpectNear(t->LocalScale(), {2, 2, 2});
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.b, 0.5f);
}

TEST_F(TransformTweenTest, FadeChangesOnlyTheAlpha) {
  Color colour(1, 1, 1, 1);
  // The setter replaces the whole colour, so the green changed meanwhile lasts only if the fade
  // reads the current colour before each write. After 0.75 s the alpha is 0.25.
  DOFade([&] { return colour; }, [&](const Color& c) { colour = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  colour.g = 0.25f;  // tinted meanwhile: the fade keeps it
  Frames(1);
  EXPECT_FLOAT_EQ(colour.a, 0.25f);
  EXPECT_FLOAT_EQ(colour.g, 0.25f);
}

TEST_F(TransformTweenTest, MissingTransformGivesAnEmptyHandle) {
  LogCapture log;
  // The chained settings land on an empty handle and must be ignored, so the callback is never
  // stored.
  Tween t = DOLocalMove(nullptr, {1, 0, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete([&] {
    events.push_back("complete");
  });
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.Contains("[Tween] DOLocalMove was asked for a missing transform"));
  Frames(8);
  EXPECT_TRUE(events.empty());
}

TEST_F(TransformTweenTest, TheRunnerComesBackAfterAnEngineRestart) {
  Transform* t = Make("Box");
  DOLocalMoveX(t, 1.0f, 0.5f);
  Frames(2);
  // The second tween reaches 1 only if frames step the tweens again after the restart.
  host.Restart();
  Transform* u = Make("Box");
  DOLocalMoveX(u, 1.0f, 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(u->LocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace engine
