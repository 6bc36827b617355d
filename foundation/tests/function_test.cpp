/*
 * Tests the Function helpers for bounces, delayed and locked actions, ancestor lookup, colours and
 * particles, and the animation curve that shapes a bounce. The fixture records the sounds and
 * particles asked for, serves assets from a map and tells whether input is locked. Time moves in
 * two ways: Tweens::Step advances tweens alone, by seconds, while host.Step runs whole frames,
 * which the coroutines need.
 */
#include "foundation/function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scriptable_object.h"
#include "engine/tween/tweens.h"
#include "foundation/animation_curve_asset.h"
#include "scene_helper_fixture.h"

namespace {

using engine::Vector3;
using scene_helper_test::ExpectVector;
using scene_helper_test::SceneHelperTest;

class FunctionTest : public SceneHelperTest {
 protected:
  // The common click curve in the content: `hold` stays at the target for the whole bounce, so the
  // target scale can be read at any moment of it; otherwise it runs linearly from 0 to 1.
  AnimationCurveAsset* InstallCurve(bool hold) {
    // A key holds time, value, incoming tangent and outgoing tangent. The linear form therefore
    // needs slopes of 1 on both keys; with slopes of 0 it would ease in and out, and the scales
    // expected halfway would be wrong.
    AnimationCurveAsset* asset = engine::ScriptableObject::CreateInstance<AnimationCurveAsset>();
    asset->curve = hold ? AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}})
                        : AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    // PlayQAction finds the curve under this path when it is given none, so a test that skips this
    // call runs without a curve.
    assets[Function::kBounceCurvePath] = asset;
    return asset;
  }
  engine::Transform* Node(const Vector3& scale) {
    engine::Transform* t = engine::GameObject::Create("Toy")->transform();
    t->SetLocalScale(scale);
    return t;
  }
};

TEST_F(FunctionTest, PlayQActionOnAMirroredObjectBouncesToTheMirroredTargetAndBack) {
  InstallCurve(true);
  engine::Transform* node = Node({-1.0f, 1.0f, 1.0f});
  int calls = 0;
  EXPECT_FLOAT_EQ(Function::PlayQAction(node, Vector3::Zero(), nullptr, 1.2f, 0.4f, true, [&] { ++calls; }),
                  0.4f);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].eventName, "Common_Bounce");
  EXPECT_EQ(sounds[0].parent, node);
  // Half of the 0.4 s: the held curve shows the target, and the mirrored x keeps its sign, -1 *
  // 1.2 = -1.2. The rest scale returns only when the time is up, together with the callback.
  engine::Tweens::Step(0.2f);
  ExpectVector(node->LocalScale(), {-1.2f, 1.2f, 1.2f});
  EXPECT_EQ(calls, 0);
  engine::Tweens::Step(0.2f);
  ExpectVector(node->LocalScale(), {-1.0f, 1.0f, 1.0f});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(FunctionTest, PlayQActionTargetsFollowTheRestScaleThePowerAndTheBuildingForm) {
  AnimationCurveAsset* curve = InstallCurve(true);
  struct Case {
    const char* what;
    Vector3 current;
    Vector3 originscale;
    float power;
    bool isP001Building;
    Vector3 rest;
    Vector3 target;
  };
  // A zero originscale takes the current scale as the rest scale; another one replaces it, so 3
  // drops to 0.5 and the target is 0.5 * 2 = 1. The building form squashes instead: x is divided
  // (1 / 1.2 = 0.8333), y multiplied and z left alone. When the object is mirrored, a given rest
  // of 2 becomes -2 and its target -2.4.
  for (const Case& c : std::vector<Case>{
           {"default", {1, 1, 1}, {0, 0, 0}, 1.2f, false, {1, 1, 1}, {1.2f, 1.2f, 1.2f}},
           {"building", {1, 1, 1}, {0, 0, 0}, 1.2f, true, {1, 1, 1}, {0.8333333f, 1.2f, 1.0f}},
           {"given rest", {3, 3, 3}, {0.5f, 0.5f, 2}, 2.0f, false, {0.5f, 0.5f, 2}, {1, 1, 4}},
           {"mirrored given rest", {-2, 1, 1}, {2, 1, 1}, 1.2f, false, {-2, 1, 1}, {-2.4f, 1.2f, 1.2f}},
       }) {
    engine::Transform* node = Node(c.current);
    EXPECT_FLOAT_EQ(
        Function::PlayQAction(node, c.originscale, curve, c.power, 0.5f, false, nullptr, c.isP001Building),
        0.5f)
        << c.what;
    ExpectVector(node->LocalScale(), c.rest, c.what);  // set at once
    engine::Tweens::Step(0.25f);
    ExpectVector(node->LocalScale(), c.target, c.what);
    engine::Tweens::Step(0.25f);
    ExpectVector(node->LocalScale(), c.rest, c.what);
  }
  // The sound argument was false in each case, so the bounce stays silent.
  EXPECT_TRUE(sounds.empty());
}

TEST_F(FunctionTest, TheBounceSoundPlaysOnTheDirectSoundsChildWhenThereIsOne) {
  InstallCurve(true);
  engine::Transform* withChild = Node(Vector3::One());
  engine::Transform* sounds1 = engine::GameObject::Create("Sounds", withChild)->transform();
  engine::Transform* deep = Node(Vector3::One());
  // This child of the same name sits one level deeper, below Body, so it must be passed over and
  // the sound falls back to the object itself.
  engine::GameObject::Create("Sounds", engine::GameObject::Create("Body", deep)->transform());
  Function::PlayQAction(withChild);
  Function::PlayQAction(deep);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].parent, sounds1);
  EXPECT_EQ(sounds[1].parent, deep);
}

TEST_F(FunctionTest, ANewBounceCutsTheRunningOneShortWithoutItsCallback) {
  InstallCurve(false);
  engine::Transform* node = Node(Vector3::One());
  std::vector<std::string> calls;
  Function::PlayQAction(node, Vector3::Zero(), nullptr, 1.2f, 0.4f, true, [&] { calls.push_back("first"); });
  engine::Tweens::Step(0.2f);
  // Halfway through, the linear curve gives 0.5: 1 + 0.2 * 0.5 = 1.1.
  ExpectVector(node->LocalScale(), {1.1f, 1.1f, 1.1f});
  Function::PlayQAction(node, Vector3::Zero(), nullptr, 1.2f, 0.4f, true, [&] { calls.push_back("second"); });
  // The cut bounce first puts the rest scale back. Otherwise the new one would take 1.1 as its
  // rest, and repeated clicks would make the object grow.
  ExpectVector(node->LocalScale(), Vector3::One());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  engine::Tweens::Step(0.1f);
  // 0.1 of 0.4 s is a quarter: 1 + 0.2 * 0.25 = 1.05.
  ExpectVector(node->LocalScale(), {1.05f, 1.05f, 1.05f});  // from the rest scale, not from 1.1
  engine::Tweens::Step(0.5f);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(FunctionTest, ABounceWhoseObjectIsDestroyedStillCallsItsCallback) {
  InstallCurve(true);
  engine::Transform* node = Node(Vector3::One());
  int calls = 0;
  Function::PlayQAction(node, Vector3::Zero(), nullptr, 1.2f, 0.4f, false, [&] { ++calls; });
  engine::Tweens::Step(0.1f);
  engine::Object::DestroyImmediate(node->gameObject());
  // The callback comes even though the object is gone, so a callback must not use the object
  // without checking it.
  engine::Tweens::Step(0.4f);
  EXPECT_EQ(calls, 1);
}

TEST_F(FunctionTest, WithoutACurveTheBounceOnlySoundsAndAnswersZero) {
  engine::Transform* node = Node({2.0f, 2.0f, 2.0f});
  int calls = 0;
  // The answer of 0 is the only sign that no bounce runs. The callback is never called then, so a
  // caller that waits for it has to test the result. The given rest scale is applied all the same,
  // taking the object from 2 to 1.
  EXPECT_EQ(Function::PlayQAction(node, Vector3::One(), nullptr, 1.2f, 0.4f, true, [&] { ++calls; }), 0.0f);
  EXPECT_EQ(sounds.size(), 1u);
  ExpectVector(node->LocalScale(), Vector3::One());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(FunctionTest, PlaySpecialQClearsTheFlagSetsTheScaleAndSetsTheFlagOneFrameLater) {
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  // The flag starts out true, so that clearing it can be seen.
  controller->parameters.push_back({"Jelly", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, true});
  engine::GameObject* toy = engine::GameObject::Create("Toy");
  engine::Animator* animator = toy->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  ASSERT_TRUE(animator->GetBool("Jelly"));
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<scene_helper_test::RoutineHost>();
  runner->StartCoroutine(Function::PlaySpecialQ(toy->transform(), "Jelly", {1.5f, 1.5f, 1.0f}));
  // The routine runs up to its first wait inside StartCoroutine, so the flag and the scale have
  // changed before a frame passes. The false frame in between gives the animator a fresh change to
  // true.
  EXPECT_FALSE(animator->GetBool("Jelly"));
  ExpectVector(toy->transform()->LocalScale(), {1.5f, 1.5f, 1.0f});
  host.Step(1);
  EXPECT_TRUE(animator->GetBool("Jelly"));
}

TEST_F(FunctionTest, DelayCallRunsItsActionAfterItsTimeAndCanBeKilledByItsId) {
  int calls = 0;
  engine::Sequence unnamed = Function::DelayCall(0.5f, [&] { ++calls; });
  EXPECT_TRUE(unnamed.Id().empty());
  // Adding 10 instead of 1 shows which action ran: a total of 1 proves that the killed one did
  // not.
  Function::DelayCall(
      0.5f, [&] { calls += 10; }, "later");
  engine::Tweens::Step(0.25f);
  EXPECT_EQ(engine::Tweens::Kill("later"), 1);
  engine::Tweens::Step(0.25f);
  EXPECT_EQ(calls, 1);
}

TEST_F(FunctionTest, DelayActionWithLockHoldsTheInputLockUntilItsCall) {
  bool called = false;
  Function::DelayActionWithLock(0.5f, [&] {
    // The lock is released before the action runs, so the action may take a lock of its own
    // without having it dropped afterwards.
    EXPECT_FALSE(InputLocked());
    called = true;
  });
  EXPECT_TRUE(InputLocked());
  engine::Tweens::Step(0.4f);
  EXPECT_TRUE(InputLocked());
  engine::Tweens::Step(0.1f);
  EXPECT_TRUE(called);
  EXPECT_FALSE(InputLocked());

  // Dropped unrun (every tween killed at a scene change): the lock goes with it.
  Function::DelayActionWithLock(0.5f, [&] { FAIL() << "a killed delay ran"; });
  EXPECT_TRUE(InputLocked());
  engine::Tweens::KillAll();
  // A step of zero length lets the tweens settle after the kill without moving time; the lock is
  // checked only after it.
  engine::Tweens::Step(0.0f);
  EXPECT_FALSE(InputLocked());
}

// Waits the given number of frames, one at a time, to stand for a nested routine of known length.
engine::Routine Frames(int count) {
  for (int i = 0; i < count; ++i) co_await engine::NextFrame{};
}

TEST_F(FunctionTest, WaitActionWithLockWaitsOnThePersistentHostWithTheInputLocked) {
  struct Case {
    const char* what;
    // A function and not a finished wait, so that the routine is only created when its case runs.
    std::function<engine::Wait()> wait;
    int frames;  // frames of 1/64 s until the action
  };
  // 0.25 s at 1/64 s a frame is 16 frames. Each case checks one frame before the end as well, so
  // that an action coming too early fails too.
  for (const Case& c : std::vector<Case>{
           {"seconds", [] { return engine::Wait(engine::WaitForSeconds{0.25f}); }, 16},
           {"nested routine", [] { return engine::Wait(Frames(3)); }, 3},
       }) {
    int calls = 0;
    Function::WaitActionWithLock(c.wait(), [&] { ++calls; });
    // The waiting routine needs an object to run on, and this check shows that the persistent one
    // is there.
    ASSERT_TRUE(controllerHost) << c.what;
    EXPECT_TRUE(InputLocked()) << c.what;
    host.Step(c.frames - 1);
    EXPECT_TRUE(InputLocked()) << c.what;
    EXPECT_EQ(calls, 0) << c.what;
    host.Step(1);
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_FALSE(InputLocked()) << c.what;
  }
}

TEST_F(FunctionTest, GetTFInParentsRecursivlyFindsTheNearestAncestorOfThatExactName) {
  engine::Transform* room = engine::GameObject::Create("Room")->transform();
  engine::Transform* shelf = engine::GameObject::Create("Shelf", room)->transform();
  engine::Transform* box = engine::GameObject::Create("Box", shelf)->transform();
  engine::Transform* inner = engine::GameObject::Create("Shelf", box)->transform();
  engine::Transform* toy = engine::GameObject::Create("Toy", inner)->transform();
  struct Case {
    engine::Transform* child;
    const char* name;
    engine::Transform* found;
  };
  // The search starts at the parent, so the inner Shelf finds the outer one and Toy does not find
  // itself. Two shelves lie above the toy, and the closer one wins. Letter case counts, and a null
  // child gives null.
  for (const Case& c : std::vector<Case>{{toy, "Shelf", inner},
                                         {toy, "Room", room},
                                         {inner, "Shelf", shelf},
                                         {shelf, "Shelf", nullptr},
                                         {toy, "shelf", nullptr},
                                         {toy, "Toy", nullptr},
                                         {nullptr, "Room", nullptr}})
    EXPECT_EQ(Function::GetTFInParentsRecursivly(c.child, c.name), c.found) << c.name;
}

TEST(FunctionColour, HSVToRGB) {
  struct Case {
    Vector3 hsv;
    Vector3 rgb;
  };
  // Hue is a fraction of a full turn and wraps, so 1.5 equals 0.5, which is cyan. Without
  // saturation the hue has no effect and the value alone gives the grey. A saturation of 2 yields
  // the same red as 1, so no part leaves the range from 0 to 1.
  for (const Case& c : std::vector<Case>{{{0, 1, 1}, {1, 0, 0}},
                                         {{1.0f / 3.0f, 1, 1}, {0, 1, 0}},
                                         {{2.0f / 3.0f, 1, 1}, {0, 0, 1}},
                                         {{0.5f, 1, 0.5f}, {0, 0.5f, 0.5f}},
                                         {{0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}},
                                         {{0.3f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}},
                                         {{0.9f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}},
                                         {{0, 2, 1}, {1, 0, 0}},
                                         {{1.5f, 1, 1}, {0, 1, 1}}})
    ExpectVector(Function::HSVToRGB(c.hsv), c.rgb);
  // The fraction is taken from the floor, not towards zero: -0.25 - (-1) = 0.75. This keeps
  // negative hues on the wheel.
  ExpectVector(Function::m_frac({1.25f, -0.25f, 3}), {0.25f, 0.75f, 0});
  ExpectVector(Function::m_clamp({-0.5f, 0.5f, 1.5f}), {0, 0.5f, 1});
}

TEST_F(FunctionTest, PlayParticleOnSandObjectAsksTheParticleSystemInEachForm) {
  engine::Transform* parent = engine::GameObject::Create("Cake")->transform();
  float told = 0.0f;
  engine::GameObject* a = Function::PlayParticleOnSandObject("Particles/Stars.prefab", parent);
  engine::GameObject* b =
      Function::PlayParticleOnSandObject("Particles/Stars.prefab", parent, {1, 2, 3}, 7, 2.5f, false);
  engine::GameObject* c = Function::PlayParticleOnSandObject(
      "Particles/Smoke.prefab", parent, [&](float seconds) { told = seconds; }, 9);
  ASSERT_EQ(particles.size(), 3u);
  EXPECT_TRUE(a && b && c);
  EXPECT_EQ(a->transform()->Parent(), parent);
  struct Expected {
    const char* path;
    Vector3 pos;
    int sortGroup;
    float destroyTime;
    bool autoDestroy;
    bool action;
  };
  // The first row holds the defaults of the short form: no offset, sort group 100, no fixed time
  // and automatic destruction. The last one shows that the callback form keeps those defaults
  // apart from the group.
  std::vector<Expected> expected{{"Particles/Stars.prefab", {0, 0, 0}, 100, 0.0f, true, false},
                                 {"Particles/Stars.prefab", {1, 2, 3}, 7, 2.5f, false, false},
                                 {"Particles/Smoke.prefab", {0, 0, 0}, 9, 0.0f, true, true}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const ParticleInfo& info = particles[i];
    EXPECT_EQ(info.path, expected[i].path) << i;
    EXPECT_EQ(info.parent, parent) << i;
    ExpectVector(info.pos, expected[i].pos);
    EXPECT_EQ(info.sortGroup, expected[i].sortGroup) << i;
    EXPECT_EQ(info.destroyTime, expected[i].destroyTime) << i;
    EXPECT_EQ(info.autoDestroy, expected[i].autoDestroy) << i;
    EXPECT_EQ(static_cast<bool>(info.action), expected[i].action) << i;
  }
  EXPECT_EQ(told, kFakeParticleLifetime);

  // Takes the registered services away, so the same call now has no particle system: it answers
  // null and logs the path instead of failing.
  SceneServices::Reset();
  EXPECT_EQ(Function::PlayParticleOnSandObject("Particles/Stars.prefab", parent), nullptr);
  EXPECT_TRUE(log.Contains("no particle system to play Particles/Stars.prefab"));
}

TEST(AnimationCurve, HermiteSegmentsHeldAtTheEnds) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
  AnimationCurve bump({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(bump.Evaluate(-1.0f), 0.0f);
  // With flat tangents a segment follows 3t² - 2t³. Time 0.25 is the middle of the first segment,
  // so t = 0.5 and the value is 0.75 - 0.25 = 0.5.
  EXPECT_FLOAT_EQ(bump.Evaluate(0.25f), 0.5f);  // flat tangents: smoothstep
  EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
  // Here t = 0.125 / 0.5 = 0.25, which gives 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(bump.Evaluate(0.125f), 0.15625f);
  EXPECT_FLOAT_EQ(bump.Evaluate(2.0f), 0.0f);
  // An infinite outgoing tangent makes a step: the value stays at 0.25 until the next key is
  // reached.
  AnimationCurve step({{0.0f, 0.25f, 0.0f, INFINITY}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 0.25f);
  // As an ease, a tween's progress covers the curve up to its last key.
  AnimationCurve longer({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
  // The last key is at 2, so progress 0.5 reads the curve at time 1, the middle of its only
  // segment.
  EXPECT_FLOAT_EQ(longer.AsEase()(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(longer.AsEase()(1.0f), 1.0f);
}

}  // namespace
