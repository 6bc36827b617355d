/*
 * Checks the tween that moves a value over time and reports it through callbacks. Start stores the
 * callbacks, and the tests then advance the fake clock and call OnUpdate by hand. An update
 * reports the value for the time read by the update before it, so a ramp needs one extra update to
 * reach its end.
 */
#include "sound/sound_tween.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;

class SoundTweenTest : public sound_test::SoundTest {
 protected:
  void Start(SoundTween& tween) {
    tween.Start([this](float v) { values.push_back(v); }, [this] { ++completions; });
  }
  void Step(SoundTween& tween, double seconds) {
    clock.Advance(seconds);
    tween.OnUpdate();
  }

  std::vector<float> values;
  int completions = 0;
};

TEST_F(SoundTweenTest, RampsOnTheWallClockWhateverTheTimeScale) {
  engine::Time::SetTimeScale(0.0f);
  SoundTween tween(10.0f, 20.0f, 1.0f, CurveEase::Linear);
  Start(tween);
  EXPECT_TRUE(tween.IsRunning());
  tween.OnUpdate();  // reads the time for the next step
  Step(tween, 0.5);
  Step(tween, 0.5);
  Step(tween, 0.25);
  // Values lag one update: the first two give 10, the step to 1.0 second gives 15 for time 0.5,
  // and the last gives 20 for time 1.0.
  EXPECT_EQ(values, (std::vector<float>{10.0f, 10.0f, 15.0f, 20.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsRunning());
  Step(tween, 1.0);
  EXPECT_EQ(values.size(), 4u);
}

TEST_F(SoundTweenTest, NoDistanceOrNoDurationGivesTheEndValueAndCompletesAtOnce) {
  struct Case {
    float start, end, duration;
  };
  for (const Case& c : std::vector<Case>{{1.0f, 1.0f, 2.0f}, {0.0f, 3.0f, 0.0f}}) {
    values.clear();
    completions = 0;
    SoundTween tween(c.start, c.end, c.duration, CurveEase::Sine);
    // Both cases finish inside Start, without any update.
    Start(tween);
    EXPECT_EQ(values, std::vector<float>{c.end});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
  }
}

TEST_F(SoundTweenTest, AKilledTweenNeverCompletesAndKeepsItsName) {
  SoundTween tween(0.0f, 1.0f, 1.0f, CurveEase::Linear);
  tween.SetName("ResetPitch");
  Start(tween);
  // Passing true kills the tween without calling the completion.
  tween.OnComplete(true);
  Step(tween, 2.0);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(tween.Name(), "ResetPitch");
  tween.SetData(5.0f, 6.0f, 1.0f, CurveEase::Linear);
  EXPECT_EQ(tween.GetEndValue(), 6.0f);
  EXPECT_EQ(tween.Name(), "ResetPitch");
}

TEST_F(SoundTweenTest, ACompletionMayStartTheTweenAgain) {
  SoundTween tween(0.0f, 1.0f, 0.5f, CurveEase::Linear);
  tween.Start(nullptr, [&] {
    ++completions;
    // Restarts only once; the second run completes through the fixture's own callback.
    if (completions == 1) {
      tween.SetData(1.0f, 0.0f, 0.5f, CurveEase::Linear);
      Start(tween);
    }
  });
  tween.OnUpdate();
  Step(tween, 0.6);
  // A step of no length lets the tween act on the time read just before.
  Step(tween, 0.0);
  EXPECT_TRUE(tween.IsRunning());
  Step(tween, 0.6);
  Step(tween, 0.0);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(values.back(), 0.0f);
}
