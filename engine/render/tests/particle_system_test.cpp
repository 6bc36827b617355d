/*
 * Checks the life cycle of a particle effect: start delay, emission, last particles, then the stop
 * action, and how playing, pausing, stopping and deactivating cut into it. Most tests set an
 * effect up on an inactive object, wake it, step the host to one frame before an expected change,
 * and then step once more to see it happen in that very frame. Delays, durations and lifetimes are
 * mostly multiples of 1/64 s, which floats hold exactly, so these checks need no slack. Child
 * effects and copies of templates go through the same cycle.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/render_components.h"
#include "engine/testing/test_host.h"

namespace {

using engine::GameObject;
using engine::MinMaxCurve;
using engine::Object;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::ParticleSystemStopBehavior;
using engine::Ref;
using engine::Transform;
using engine::testing::TestHost;

// 64 frames a second: every time below is a whole number of frames.
constexpr int kFramesPerSecond = 64;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // An effect set up before its object wakes, as a template's copy would be: with playOnAwake it
  // starts playing when `activate` holds.
  ParticleSystem* MakeSystem(const std::function<void(ParticleSystem::MainModule&)>& setup,
                             Transform* parent = nullptr, bool activate = true) {
    // The object goes inactive before the component is added, so the effect cannot start with
    // default settings. With `activate` false it stays inactive, which the child test uses for an
    // effect that must not play.
    GameObject* go = parent ? GameObject::Create("Effect", parent) : GameObject::Create("Effect");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    setup(ps->main());
    if (activate) go->SetActive(true);
    return ps;
  }
  // A one-shot effect: 0.25 s delay, 0.5 s of emission, particles living 0.25 s.
  static void OneShot(ParticleSystem::MainModule& m) {
    m.loop = false;
    m.startDelay = 0.25f;
    m.duration = 0.5f;
    m.startLifetime = 0.25f;
  }
  // The cast drops any fraction of a frame, so pass multiples of 1/64 s: 0.484375 s is 31 frames,
  // one short of half a second.
  void StepSecondsExactly(float seconds) { host.Step(static_cast<int>(seconds * kFramesPerSecond)); }

  TestHost host;
};

TEST_F(ParticleSystemTest, OneShotRunsThroughDelayEmissionAndLastParticles) {
  // Play on awake starts the effect here, so the clock of the table below begins before any step.
  ParticleSystem* ps = MakeSystem(OneShot);
  struct Case {
    float at;  // seconds since play
    bool playing, emitting, alive;
    float time, delayLeft;
  };
  const Case cases[] = {
      {0.0f, true, false, true, 0.0f, 0.25f},  // waiting for the start delay
      {0.125f, true, false, true, 0.0f, 0.125f},
      {0.25f, true, true, true, 0.0f, 0.0f},  // the delay is over: emitting
      {0.5f, true, true, true, 0.25f, 0.0f},
      {0.75f, true, false, true, 0.5f, 0.0f},      // duration over, last particles still out
      {0.984375f, true, false, true, 0.5f, 0.0f},  // one frame before the end
      {1.0f, false, false, false, 0.5f, 0.0f},     // delay + duration + lifetime
  };
  float now = 0.0f;
  for (const Case& c : cases) {
    // The table gives times since play, so each row steps the difference from the row before: from
    // 0.25 to 0.5 is 16 frames. Rows must stay in rising order of time.
    StepSecondsExactly(c.at - now);
    now = c.at;
    SCOPED_TRACE("at " + std::to_string(c.at));
    EXPECT_EQ(ps->isPlaying(), c.playing);
    EXPECT_EQ(ps->isStopped(), !c.playing);
    EXPECT_FALSE(ps->isPaused());
    EXPECT_EQ(ps->isEmitting(), c.emitting);
    EXPECT_EQ(ps->IsAlive(), c.alive);
    // The effect's time leaves out the start delay and stops at the duration: 0.5 s after play it
    // is 0.25, and from 0.75 s on it stays at 0.5.
    EXPECT_FLOAT_EQ(ps->time(), c.time);
    EXPECT_FLOAT_EQ(ps->RemainingStartDelay(), c.delayLeft);
  }
}

TEST_F(ParticleSystemTest, LifetimeIsTheSumOfDurationStartDelayMultiplierAndMaximumLifetime) {
  struct Case {
    MinMaxCurve delay, lifetime;
    float duration;
  };
  const Case cases[] = {
      {0.5f, 1.0f, 1.0f},
      {0.0f, 0.25f, 2.0f},
      // The longest-living particle decides, so the upper end of a lifetime range counts.
      {0.25f, MinMaxCurve(0.125f, 0.75f), 0.5f},
      {0.0f, 0.0f, 0.25f},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = MakeSystem([&](ParticleSystem::MainModule& m) {
      m.loop = false;
      m.startDelay = c.delay;
      m.startLifetime = c.lifetime;
      m.duration = c.duration;
    });
    const ParticleSystem::MainModule& m = ps->main();
    // The first case gives 1.0 + 0.5 + 1.0 = 2.5 s: alive after 159 frames, gone after 160. In the
    // range case the 0.75 end counts, so 0.5 + 0.25 + 0.75 = 1.5 s. A lifetime of 0 ends the
    // effect together with its emission.
    float lifetime = m.duration + m.StartDelayMultiplier() + m.startLifetime.constantMax;
    SCOPED_TRACE("lifetime " + std::to_string(lifetime));
    StepSecondsExactly(lifetime - 1.0f / kFramesPerSecond);
    EXPECT_TRUE(ps->IsAlive());
    host.Step();
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    Object::DestroyImmediate(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, MultipliersAreTheStoredScalarsOfTheSettings) {
  // The settings are plain data and work here without a particle system or a host frame.
  ParticleSystem::MainModule m;
  m.startDelay = 0.75f;
  EXPECT_FLOAT_EQ(m.StartDelayMultiplier(), 0.75f);
  m.SetStartDelayMultiplier(2.0f);
  EXPECT_FLOAT_EQ(m.startDelay.Constant(), 2.0f);
  m.startLifetime = MinMaxCurve(1.0f, 3.0f);
  // For a range the multiplier is the upper constant, the same value that decides how long an
  // effect lasts.
  EXPECT_FLOAT_EQ(m.StartLifetimeMultiplier(), 3.0f);
  EXPECT_FLOAT_EQ(m.startLifetime.Min(), 1.0f);
  EXPECT_FLOAT_EQ(m.startLifetime.Max(), 3.0f);
  // A range given upside down still bounds its picks correctly.
  MinMaxCurve reversed(2.0f, 1.0f);
  EXPECT_FLOAT_EQ(reversed.Min(), 1.0f);
  EXPECT_FLOAT_EQ(reversed.Max(), 2.0f);
}

TEST_F(ParticleSystemTest, ARandomStartDelayIsDrawnAtEachPlayWithinItsRange) {
  engine::Random::InitState(7);
  ParticleSystem* ps = MakeSystem([](ParticleSystem::MainModule& m) {
    m.loop = false;
    m.startDelay = MinMaxCurve(0.25f, 1.0f);
    m.duration = 1.0f;
  });
  // The first delay was drawn when the effect woke, so it can be read before any step.
  float first = ps->RemainingStartDelay();
  bool differed = false;
  for (int play = 0; play < 8; ++play) {
    float delay = ps->RemainingStartDelay();
    EXPECT_GE(delay, 0.25f);
    EXPECT_LE(delay, 1.0f);
    // The first pass compares the waking draw with itself; the seven later passes each compare a
    // fresh one.
    differed = differed || delay != first;
    // Play on a playing effect changes nothing, so each round has to stop it first to get a new
    // draw.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
  }
  EXPECT_TRUE(differed);

  // The emission starts in the frame the delay runs out.
  float delay = ps->RemainingStartDelay();
  int frames = 0;
  // The longest delay is 64 frames; the bound of 128 ends the loop, and fails the check below,
  // should the emission never start.
  while (!ps->isEmitting() && frames < 2 * kFramesPerSecond) {
    host.Step();
    ++frames;
  }
  // A delay rarely ends on a frame boundary, so it rounds up: 0.3 s would be 19.2 frames, and the
  // emission would start in the 20th.
  EXPECT_EQ(frames, static_cast<int>(std::ceil(delay * kFramesPerSecond)));
}

TEST_F(ParticleSystemTest, StopEmittingLetsTheLastParticlesRunOutAndClearEndsAtOnce) {
  auto looping = [](ParticleSystem::MainModule& m) {
    m.loop = true;
    m.duration = 0.25f;
    m.startLifetime = 0.5f;
  };
  ParticleSystem* ps = MakeSystem(looping);
  StepSecondsExactly(2.0f);
  EXPECT_TRUE(ps->isPlaying()) << "a looping effect never ends by itself";
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_LT(ps->time(), 0.25f) << "time wraps with every cycle";

  ps->Stop();
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive()) << "its particles are still out";
  // The effect emitted until the stop, so its newest particle has the whole 0.5 s ahead: 31 frames
  // here, and the 32nd ends it.
  StepSecondsExactly(0.484375f);
  EXPECT_TRUE(ps->IsAlive());
  host.Step();
  EXPECT_FALSE(ps->IsAlive());

  ParticleSystem* cleared = MakeSystem(looping);
  host.Step(3);
  cleared->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(cleared->isStopped());
  EXPECT_FALSE(cleared->IsAlive());

  // Clear on a playing effect removes the particles, but the emission refills them.
  ParticleSystem* playing = MakeSystem(looping);
  host.Step();
  // Unlike a stop that clears, this leaves the effect playing, and an effect that still emits
  // counts as alive even with no particle out.
  playing->Clear();
  EXPECT_TRUE(playing->IsAlive());
  EXPECT_TRUE(playing->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopSwitchedOffWhilePlayingEndsWithTheCurrentCycle) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem::MainModule& m) {
    m.loop = true;
    m.duration = 1.0f;
    m.startLifetime = 0.5f;
    m.stopAction = ParticleSystemStopAction::Destroy;
  });
  // The stop action destroys the effect, after which the plain pointer must not be used; the Ref
  // reads as null then.
  engine::Ref<ParticleSystem> alive = ps;
  // 2.25 s is a quarter into the third cycle. With the loop off that cycle still runs to 3.0 s: at
  // 2.75 it emits, at 3.0 it has ended, and the particles need 0.5 s more.
  StepSecondsExactly(2.25f);
  ps->main().loop = false;
  StepSecondsExactly(0.5f);
  EXPECT_TRUE(ps->isEmitting()) << "the cycle under way goes on";
  StepSecondsExactly(0.25f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive()) << "the last particles run out";
  StepSecondsExactly(0.5f);
  host.Step();
  EXPECT_FALSE(alive.Get()) << "then the stop action runs";
}

TEST_F(ParticleSystemTest, PauseHoldsTheEffectAndPlayResumesIt) {
  ParticleSystem* ps = MakeSystem(OneShot);
  // 0.25 s of delay and 0.25 s of emission have passed, so the time reads 0.25 and must still read
  // that after five paused seconds.
  StepSecondsExactly(0.5f);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->IsAlive());
  StepSecondsExactly(5.0f);
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);

  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.25f) << "resumed, not restarted";
  // Left after the pause are 0.25 s of emission and 0.25 s of particles, 32 frames in all; the
  // last one is stepped on its own.
  StepSecondsExactly(0.484375f);
  EXPECT_TRUE(ps->IsAlive());
  host.Step();
  EXPECT_FALSE(ps->IsAlive());

  // Pausing a stopped effect leaves it stopped.
  ps->Pause();
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayingAPlayingEffectChangesNothingAndAStoppedOneStartsOver) {
  ParticleSystem* ps = MakeSystem(OneShot);
  StepSecondsExactly(0.5f);
  ps->Play();
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);

  ps->Stop();
  // Play after a stop starts from the beginning, with the start delay to wait for again, whereas
  // after a pause it goes on from where it was.
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.0f);
  EXPECT_FLOAT_EQ(ps->RemainingStartDelay(), 0.25f);
}

TEST_F(ParticleSystemTest, TimingFollowsTheScaledFrameTimeAndTheSimulationSpeed) {
  struct Case {
    float timeScale, simulationSpeed, realSeconds;
  };
  // The one-shot lasts 1 s of effect time.
  const Case cases[] = {{1.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 2.0f}, {1.0f, 2.0f, 0.5f}, {2.0f, 0.25f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.timeScale) + " speed " + std::to_string(c.simulationSpeed));
    engine::Time::SetTimeScale(c.timeScale);
    ParticleSystem* ps = MakeSystem([&](ParticleSystem::MainModule& m) {
      OneShot(m);
      m.simulationSpeed = c.simulationSpeed;
    });
    // The host steps real frames whatever the time scale, so the frame count comes from the real
    // seconds: 127 and then one more for the rows that last 2 s.
    StepSecondsExactly(c.realSeconds - 1.0f / kFramesPerSecond);
    EXPECT_TRUE(ps->IsAlive());
    host.Step();
    EXPECT_FALSE(ps->IsAlive());
    Object::DestroyImmediate(ps->gameObject());
  }
  engine::Time::SetTimeScale(0.0f);
  ParticleSystem* frozen = MakeSystem(OneShot);
  StepSecondsExactly(3.0f);
  EXPECT_FLOAT_EQ(frozen->RemainingStartDelay(), 0.25f) << "a stopped clock holds the effect";
}

TEST_F(ParticleSystemTest, ChildSystemsPlayStopAndLiveWithTheirParent) {
  ParticleSystem* parent = MakeSystem([](ParticleSystem::MainModule& m) { m.playOnAwake = false; });
  auto quiet = [](ParticleSystem::MainModule& m) {
    m.playOnAwake = false;
    m.loop = false;
    m.duration = 0.5f;
    m.startLifetime = 0.5f;
  };
  ParticleSystem* child = MakeSystem(quiet, parent->transform());
  ParticleSystem* grandchild = MakeSystem(quiet, child->transform());
  // Left inactive, so that playing its parent has an effect to pass over.
  ParticleSystem* hidden = MakeSystem(quiet, parent->transform(), false);
  EXPECT_TRUE(parent->isStopped());
  EXPECT_FALSE(parent->IsAlive());

  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isStopped()) << "without children only the parent plays";
  // Puts the parent back to stopped, so the next Play starts the whole tree and not just the
  // children.
  parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);

  parent->Play();
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  EXPECT_TRUE(hidden->isStopped()) << "an effect on an inactive object does not play";

  // The parent alone is gone, its children still live: the whole effect is alive.
  parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());

  // The parent is stopped already and has nothing to pause itself, yet the call still goes down to
  // its child and grandchild.
  parent->Pause();
  EXPECT_TRUE(child->isPaused());
  EXPECT_TRUE(grandchild->isPaused());
  parent->Play();
  EXPECT_TRUE(grandchild->isPlaying());
  // A frame has to run between Play and Stop, so that particles are out when the emission ends.
  host.Step();

  parent->Stop();
  EXPECT_TRUE(child->isStopped());
  EXPECT_TRUE(grandchild->isStopped());
  EXPECT_TRUE(parent->IsAlive()) << "the children's last particles are out";
  // Clear reaches the children too; clearing the parent alone would leave their particles out and
  // the effect alive.
  parent->Clear();
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, TheStopActionRunsOnceTheLastParticleIsGone) {
  struct Case {
    ParticleSystemStopAction action;
    bool active, alive;
    int callbacks;
  };
  const Case cases[] = {
      {ParticleSystemStopAction::None, true, true, 0},
      {ParticleSystemStopAction::Disable, false, true, 0},
      {ParticleSystemStopAction::Destroy, false, false, 0},
      {ParticleSystemStopAction::Callback, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stop action " + std::to_string(static_cast<int>(c.action)));
    ParticleSystem* ps = MakeSystem([&](ParticleSystem::MainModule& m) {
      OneShot(m);
      m.stopAction = c.action;
    });
    int callbacks = 0;
    ps->OnParticleSystemStopped().Add([&] { ++callbacks; });
    // The Destroy case deletes the object during a step, so it is watched through a Ref and tested
    // before each use from then on.
    Ref<GameObject> go(ps->gameObject());
    // 63 of the 64 frames a one-shot lasts: the emission is over, but the last particles are out,
    // so no action may have run.
    StepSecondsExactly(0.984375f);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(callbacks, 0);
    host.Step();
    EXPECT_EQ(bool(go), c.alive);
    if (go) {
      EXPECT_EQ(go->ActiveSelf(), c.active);
    }
    // Another second passes after the end, in which an action that ran again would raise the count
    // above one.
    host.Step(kFramesPerSecond);
    EXPECT_EQ(callbacks, c.callbacks) << "once only";
    // Objects the action left in place go away here, before `callbacks`, which their listener
    // refers to, goes out of scope.
    if (go) Object::DestroyImmediate(go.Get());
  }

  // Stopped by hand, the action waits for the particles that are still out.
  ParticleSystem* ps = MakeSystem([](ParticleSystem::MainModule& m) {
    m.startLifetime = 0.25f;
    m.stopAction = ParticleSystemStopAction::Callback;
  });
  int callbacks = 0;
  ps->OnParticleSystemStopped().Add([&] { ++callbacks; });
  host.Step(4);
  ps->Stop();
  // 15 frames after the stop the newest particle, which lives 16, is still out; the next frame
  // ends it and runs the callback.
  StepSecondsExactly(0.234375f);
  EXPECT_EQ(callbacks, 0);
  host.Step();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClearsAndActivationPlaysOnAwakeAgain) {
  ParticleSystem* ps = MakeSystem([](ParticleSystem::MainModule& m) {
    OneShot(m);
    m.stopAction = ParticleSystemStopAction::Callback;
  });
  int callbacks = 0;
  ps->OnParticleSystemStopped().Add([&] { ++callbacks; });
  // Half-way through the emission, so the deactivation cuts off a running effect with particles
  // out.
  StepSecondsExactly(0.5f);
  ps->gameObject()->SetActive(false);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  EXPECT_TRUE(ps->isStopped()) << "nothing plays on an inactive object";
  host.Step(kFramesPerSecond);
  EXPECT_EQ(callbacks, 0) << "going inactive is not the effect's end";

  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // Waking starts the effect from the beginning: the full delay is back, though it had run out
  // before the deactivation.
  EXPECT_FLOAT_EQ(ps->RemainingStartDelay(), 0.25f);

  ParticleSystem* manual = MakeSystem([](ParticleSystem::MainModule& m) { m.playOnAwake = false; });
  EXPECT_TRUE(manual->isStopped());
  // Waking again must respect playOnAwake just as the first waking did.
  manual->gameObject()->SetActive(false);
  manual->gameObject()->SetActive(true);
  EXPECT_TRUE(manual->isStopped());
}

TEST_F(ParticleSystemTest, TemplatesCarryTheSettingsAndTheirCopiesPlayOnAwake) {
  // Comes before the template is read, whose JSON names the render components by type.
  engine::RegisterRenderComponents();
  GameObject* prefab = engine::ObjectTemplate::FromJsonText(R"({
    "name": "Sparkle",
    "components": [
      {"type": "ParticleSystem", "fields": {"main": {
        "duration": 1.0, "loop": false, "simulationSpeed": 1.0, "stopAction": 2,
        "startDelay": {"mode": 0, "constantMax": 0.5},
        "startLifetime": {"mode": 3, "constantMin": 0.25, "constantMax": 0.75},
        "startColor": {"r": 1, "g": 1, "b": 1, "a": 0}}}},
      {"type": "ParticleSystemRenderer", "fields": {"maskInteraction": 1, "sortingOrder": 3}}
    ],
    "children": [{"name": "Glow", "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false,
        "startColorMode": 2, "startColorMin": {"r": 0, "g": 0, "b": 1, "a": 0.5}}}}]}]
  })");
  ASSERT_NE(prefab, nullptr);
  auto* original = prefab->GetComponent<ParticleSystem>();
  ASSERT_NE(original, nullptr);
  const ParticleSystem::MainModule& m = original->main();
  EXPECT_FLOAT_EQ(m.duration, 1.0f);
  EXPECT_FALSE(m.loop);
  // The JSON holds enums as numbers, so these checks pin their values: stop action 2 is Destroy,
  // lifetime mode 3 is TwoConstants, and further down colour mode 2 is TwoColors and mask
  // interaction 1 is VisibleInsideMask. Renumbering an enum would change what stored templates
  // mean.
  EXPECT_EQ(m.stopAction, ParticleSystemStopAction::Destroy);
  EXPECT_FLOAT_EQ(m.StartDelayMultiplier(), 0.5f);
  EXPECT_EQ(m.startLifetime.mode, engine::ParticleSystemCurveMode::TwoConstants);
  EXPECT_FLOAT_EQ(m.startLifetime.constantMax, 0.75f);
  EXPECT_FLOAT_EQ(m.startColor.a, 0.0f);
  EXPECT_TRUE(original->isStopped()) << "a template's effect never runs";
  const auto* glow = prefab->transform()->GetChild(0)->GetComponent<ParticleSystem>();
  EXPECT_EQ(glow->main().startColorMode, engine::ParticleSystemGradientMode::TwoColors);
  EXPECT_EQ(glow->main().startColorMin, engine::Color(0, 0, 1, 0.5f));
  auto* renderer = prefab->GetComponent<engine::ParticleSystemRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(renderer->SortingOrder(), 3);

  GameObject* holder = GameObject::Create("Holder");
  // The holder is active, so the copy wakes as it is made and plays without a step or a call to
  // Play.
  GameObject* copy = Object::Instantiate(prefab, holder->transform());
  auto* ps = copy->GetComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->main().startLifetime.constantMin, 0.25f);
  // The child has playOnAwake off and stays stopped: a parent that starts by waking does not start
  // its children, unlike a call to Play.
  EXPECT_TRUE(copy->transform()->GetChild(0)->GetComponent<ParticleSystem>()->isStopped());
  EXPECT_EQ(copy->GetComponent<engine::ParticleSystemRenderer>()->MaskInteraction(),
            engine::SpriteMaskInteraction::VisibleInsideMask);

  // 0.5 s delay + 1 s + 0.75 s, then the stop action destroys the copy.
  Ref<GameObject> kept(copy);
  // 2.25 s are 144 frames: after 143 the copy still exists, and the last one destroys it.
  StepSecondsExactly(2.25f - 1.0f / kFramesPerSecond);
  EXPECT_TRUE(kept);
  host.Step();
  EXPECT_FALSE(kept);
  EXPECT_TRUE(original->isStopped());
}

}  // namespace
