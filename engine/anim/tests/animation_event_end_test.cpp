// An event placed exactly at a clip's end (the play-and-call-back marker) is raised once per cycle
// of a looping clip and once at the end of a one-shot, whatever the frame time.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;

class EndCounter : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  int ends = 0;
  void OnAnimationEvent(const AnimationEvent& e) override {
    if (e.functionName == "End") ++ends;
  }
};

// One state playing a clip of `length` with an event at its very end.
EndCounter* Play(float length, bool loop) {
  auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
  c->animationClips = {{"clip", length, loop, {}}};
  AnimationEvent end;
  end.functionName = "End";
  end.time = length;
  c->animationClips[0].AddEvent(end);
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  engine::AnimatorState state;
  state.name = "Play";
  state.clip = "clip";
  layer.states = {state};
  c->layers = {layer};
  auto* go = engine::GameObject::Create("Clip");
  go->AddComponent<Animator>()->SetRuntimeAnimatorController(c);
  return go->AddComponent<EndCounter>();
}

TEST(AnimationEventAtTheEnd, IsRaisedOncePerLoopCycle) {
  // Lengths and frame times whose sums of floats land a hair either side of the cycle ends.
  struct Case {
    float length;
    float frameTime;
    int frames;
  };
  const Case cases[] = {{0.55f, 1.0f / 64.0f, 1280}, {0.37f, 1.0f / 64.0f, 1280}, {0.47f, 0.1f, 200},
                        {0.94f, 0.05f, 400},        {0.27f, 0.05f, 400},         {1.0f / 3.0f, 1.0f / 60.0f, 601}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << ", frame " << c.frameTime);
    engine::testing::TestHost host;
    host.SetFrameTime(c.frameTime);
    EndCounter* counter = Play(c.length, true);
    host.Step(c.frames);
    // The cycles finished by the end of the run, in exact arithmetic, away from a boundary.
    const double played = static_cast<double>(c.frameTime) * c.frames;
    const double cycles = played / static_cast<double>(c.length);
    ASSERT_GT(std::fabs(cycles - std::round(cycles)), 1e-3) << "the run must not end on a cycle's end";
    EXPECT_EQ(counter->ends, static_cast<int>(std::floor(cycles)));
  }
}

TEST(AnimationEventAtTheEnd, IsRaisedOnceAtAOneShotsEnd) {
  for (float frameTime : {1.0f / 64.0f, 0.1f, 1.0f / 60.0f}) {
    SCOPED_TRACE(frameTime);
    engine::testing::TestHost host;
    host.SetFrameTime(frameTime);
    EndCounter* counter = Play(0.3f, false);
    host.StepSeconds(0.2f);
    EXPECT_EQ(counter->ends, 0);
    host.StepSeconds(3.0f);
    EXPECT_EQ(counter->ends, 1) << "the state stays past its end without raising it again";
  }
}

}  // namespace
