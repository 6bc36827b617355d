/*
 * Checks the tween handle and the manager without engine frames: each test makes tweens of local
 * values and moves time by hand with Tweens::Step. LinearTo makes the expected value a plain share
 * of the way, and Note records callbacks into events, so both their order and their absence can be
 * checked. The tests pin down when a tween starts, how time left over from a delay or a loop
 * carries on, and what killing, completing and restarting do, also from inside a callback.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tests/tween_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

TEST_F(TweenTest, StartsOnTheNextStepAndReadsItsStartThen) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f);
  v = 2.0f;  // changed after creation, before the first step: the tween starts from here
  EXPECT_FLOAT_EQ(v, 2.0f);
  Tweens::Step(0.5f);
  // 2 + (10 - 2) * 0.5 = 6; a start read at creation would give 5.
  EXPECT_FLOAT_EQ(v, 6.0f);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_FALSE(t.IsActive());  // auto-killed at its end
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float v = 0.0f;
  FloatTo(v, 10.0f, 1.0f);
  Tweens::Step(0.5f);
  // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 of the way, where linear would give 5.
  EXPECT_FLOAT_EQ(v, 7.5f);
}

TEST_F(TweenTest, TweenMadeDuringAStepWaitsForTheNextOne) {
  float a = 0.0f;
  float b = 0.0f;
  LinearTo(a, 1.0f, 0.5f).OnComplete([&] { LinearTo(b, 1.0f, 1.0f); });
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  // Only b's tween is left: a's has killed itself on completing, and the new one counts before its
  // first step.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Tweens::Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, DelayWaitsThenCarriesTheRestOfTheFrame) {
  float v = 0.0f;
  LinearTo(v, 10.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
  Tweens::Step(0.3f);
  EXPECT_TRUE(events.empty());
  v = 4.0f;  // still waiting: the start is read when the delay is over
  Tweens::Step(0.3f);
  EXPECT_EQ(events, Events{"start"});
  // Of the 0.6 s stepped, 0.5 s go to the delay and the remaining 0.1 s move the value from 4
  // towards 10.
  EXPECT_FLOAT_EQ(v, 4.0f + 6.0f * 0.1f);
}

TEST_F(TweenTest, CallbacksRunInLifecycleOrderAndInTheOrderAdded) {
  float v = 0.0f;
  // The callbacks are added in a mixed order, so the result shows that the kind decides first and
  // the order of adding only within a kind.
  LinearTo(v, 1.0f, 0.2f)
      .OnComplete(Note("complete 1"))
      .OnKill(Note("kill"))
      .OnStart(Note("start"))
      .OnComplete(Note("complete 2"))
      .OnUpdate(Note("update"));
  Tweens::Step(0.1f);
  Tweens::Step(0.1f);
  Tweens::Step(0.1f);
  EXPECT_EQ(events, (Events{"start", "update", "update", "complete 1", "complete 2", "kill"}));
}

TEST_F(TweenTest, KillWithoutCompletingNeverCompletes) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tweens::Step(0.5f);
  t.Kill();
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(v, 5.0f);
  EXPECT_EQ(events, Events{"kill"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillCompletingJumpsToTheEnd) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Tweens::Step(0.5f);
  t.Kill(true);
  // No step is needed: the jump and both callbacks happen inside Kill.
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_EQ(events, (Events{"complete", "kill"}));
}

TEST_F(TweenTest, KillCompletingATweenThatNeverStepped) {
  float v = 1.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetDelay(3.0f).OnStart(Note("start")).OnComplete(Note("complete"));
  // Completing skips the 3 s delay but still starts the tween first, so OnStart runs before
  // OnComplete.
  t.Kill(true);
  EXPECT_FLOAT_EQ(v, 10.0f);
  EXPECT_EQ(events, (Events{"start", "complete"}));
}

TEST_F(TweenTest, KillAndQueryById) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  LinearTo(a, 1.0f, 1.0f).SetId("move").OnComplete(Note("a complete")).OnKill(Note("a kill"));
  LinearTo(b, 1.0f, 1.0f).SetId("other");
  LinearTo(c, 1.0f, 1.0f).SetId("move").OnKill(Note("c kill"));
  EXPECT_TRUE(Tweens::IsPlaying("move"));  // waiting for its first step still counts
  Tweens::Step(0.5f);
  EXPECT_EQ(Tweens::Kill("move"), 2);
  EXPECT_EQ(events, (Events{"a kill", "c kill"}));
  EXPECT_FALSE(Tweens::IsTweening("move"));
  EXPECT_TRUE(Tweens::IsTweening("other"));
  EXPECT_EQ(Tweens::Kill("move"), 0);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, PausedTweenIsTweeningButNotPlaying) {
  float v = 0.0f;
  Tween t = LinearTo(v, 1.0f, 1.0f).SetId("bob");
  t.Pause();
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_TRUE(Tweens::IsTweening("bob"));
  EXPECT_FALSE(Tweens::IsPlaying("bob"));
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // Paused time is not made up: only this half second counts, giving 0.5 and not 1.
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

// A press-and-release button: the release tween asks on completion whether another tween with
// the shared id still plays; the one completing does not count.
TEST_F(TweenTest, ACompletingTweenIsNotPlaying) {
  float a = 1.0f;
  float b = 1.0f;
  std::vector<bool> seen;
  LinearTo(a, 0.8f, 0.1f).SetId("button").OnComplete([&] { seen.push_back(Tweens::IsPlaying("button")); });
  LinearTo(b, 0.8f, 0.3f).SetId("button").OnComplete([&] { seen.push_back(Tweens::IsPlaying("button")); });
  Tweens::Step(0.1f);
  Tweens::Step(0.2f);
  // The first ends while the 0.3 s tween still runs and sees true; the second ends with no other
  // left and sees false, though it carries the id itself.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TweenTest, KillAllOptionallyCompletes) {
  float a = 0.0f;
  float b = 0.0f;
  LinearTo(a, 1.0f, 1.0f).OnComplete(Note("a"));
  LinearTo(b, 1.0f, 1.0f).OnComplete(Note("b"));
  Tweens::Step(0.5f);
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(events, (Events{"a", "b"}));
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  LinearTo(a, 0.0f, 1.0f).OnComplete(Note("c"));
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(events, (Events{"a", "b"}));
}

TEST_F(TweenTest, KillByTarget) {
  int door = 0;
  int window = 0;
  float a = 0.0f;
  float b = 0.0f;
  // The target is matched by address, and the empty second member leaves the tween without a check
  // of whether the target still exists.
  LinearTo(a, 1.0f, 1.0f).SetTarget({&door, {}});
  LinearTo(b, 1.0f, 1.0f).SetTarget({&window, {}});
  EXPECT_EQ(Tweens::KillTarget(&door), 1);
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenTest, LostTargetStopsWithoutCompleting) {
  bool alive = true;
  float v = 0.0f;
  Tween t = LinearTo(v, 1.0f, 1.0f)
                .SetTarget({&alive, [&] { return alive; }})
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Tweens::Step(0.5f);
  alive = false;
  // The lost target is noticed in the step before the value is written, so v stays at 0.5.
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(events, Events{"kill"});
}

TEST_F(TweenTest, Loops) {
  struct Case {
    LoopType type;
    float after;
    float expected;
    int completedLoops;
  };
  // Each case is one large step that crosses one or more loops. 1.25 s is a quarter into the
  // second loop: 2.5 for Restart, 7.5 for Yoyo on its way back. At 3 s both stand at 10, as the
  // third yoyo loop runs forward and Restart does not wrap to 0 at the end.
  const Case cases[] = {
      {LoopType::Restart, 1.25f, 2.5f, 1}, {LoopType::Restart, 2.5f, 5.0f, 2},
      {LoopType::Yoyo, 1.25f, 7.5f, 1},    {LoopType::Yoyo, 2.5f, 5.0f, 2},
      {LoopType::Yoyo, 3.0f, 10.0f, 3},    {LoopType::Restart, 3.0f, 10.0f, 3},
  };
  for (const Case& c : cases) {
    // The previous case's tween is still held by the manager, with auto-kill off, and refers to a
    // v that is gone; it has to be dropped before the next step.
    Tweens::Clear();
    float v = 0.0f;
    // Auto-kill is off because the handle of a killed tween reports 0 completed loops and is not
    // complete.
    Tween t = LinearTo(v, 10.0f, 1.0f).SetLoops(3, c.type).SetAutoKill(false);
    Tweens::Step(c.after);
    EXPECT_NEAR(v, c.expected, 1e-4f) << "type " << static_cast<int>(c.type) << " after " << c.after;
    EXPECT_EQ(t.CompletedLoops(), c.completedLoops) << "after " << c.after;
    EXPECT_EQ(t.IsComplete(), c.after >= 3.0f);
  }
}

TEST_F(TweenTest, LoopsAdvanceOneFrameAtATime) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("complete"));
  // 1.5 s is halfway back, and 2 s the end of the way back. The tolerance takes up the rounding of
  // the summed 0.1 s steps.
  for (int i = 0; i < 15; ++i) Tweens::Step(0.1f);
  EXPECT_NEAR(v, 5.0f, 1e-4f);
  for (int i = 0; i < 5; ++i) Tweens::Step(0.1f);
  EXPECT_NEAR(v, 0.0f, 1e-4f);
  EXPECT_EQ(events, Events{"complete"});
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteIgnoresThem) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  for (int i = 0; i < 100; ++i) Tweens::Step(0.25f);
  EXPECT_NEAR(v, 10.0f, 1e-3f);  // 25 s: the 25th loop, a forward one, has just ended
  Tweens::Step(0.25f);
  EXPECT_NEAR(v, 7.5f, 1e-3f);
  t.Complete();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(std::isinf(t.Duration()));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  float v = 3.0f;
  LinearTo(v, 2.0f, 1.0f).SetRelative();
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenTest, TimeScaleScalesTheFrame) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetTimeScale(0.5f);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 2.5f);
  t.SetTimeScale(0.0f);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 2.5f);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, WithoutAutoKillItStaysAtItsEndAndCanRestart) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetAutoKill(false).OnComplete(Note("complete"));
  Tweens::Step(1.0f);
  // The extra step past the end must not complete it a second time; the two events come from
  // before and after the restart.
  Tweens::Step(1.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(Tweens::IsTweening(""));
  t.Restart();
  EXPECT_FLOAT_EQ(v, 0.0f);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 5.0f);
  Tweens::Step(0.5f);
  EXPECT_EQ(events, (Events{"complete", "complete"}));
}

TEST_F(TweenTest, RestartAndRewind) {
  float v = 0.0f;
  Tween t = LinearTo(v, 10.0f, 1.0f).SetDelay(0.5f);
  // The 1 s step spends 0.5 s on the delay and 0.5 s on motion. After the later Restart with its
  // delay, 0.6 s leave 0.1 s of motion, which gives 1.
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(v, 5.0f);
  t.Restart(false);  // at once, without waiting for the delay again
  EXPECT_FLOAT_EQ(v, 0.0f);
  Tweens::Step(0.2f);
  EXPECT_FLOAT_EQ(v, 2.0f);
  t.Restart();  // with the delay
  Tweens::Step(0.6f);
  EXPECT_FLOAT_EQ(v, 1.0f);
  t.Rewind();
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, CreatedPausedThenRestartedStartsFromItsBeginning) {
  float y = 1.0f;
  Tween t = LinearTo(y, 3.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  t.Pause();
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  // Restart also ends the pause, and the half second stepped while paused does not count: halfway
  // from 1 to 3 is 2.
  t.Restart();
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(y, 2.0f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstStep) {
  float v = 0.0f;
  Tween t = FloatTo(v, 4.0f, 0.0f).OnComplete(Note("complete"));
  Tweens::Step(0.0f);
  EXPECT_FLOAT_EQ(v, 4.0f);
  EXPECT_EQ(events, Events{"complete"});
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CustomCurveEase) {
  float v = 0.0f;
  FloatTo(v, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 1.25f);
}

TEST_F(TweenTest, VectorAndColourValues) {
  Vector2 anchored(0, 10);
  Vector3 position(1, 1, 1);
  Color tint(0, 0, 0, 1);
  Tweens::To<Vector2>([&] { return anchored; }, [&](const Vector2& v) { anchored = v; }, Vector2(4, 0), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To<Vector3>([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3(3, 1, -1),
                      1.0f)
      .SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return tint; }, [&](const Color& c) { tint = c; }, Color(1, 0.5f, 0, 0), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::Step(0.25f);
  EXPECT_EQ(anchored, Vector2(1, 7.5f));
  EXPECT_EQ(position, Vector3(1.5f, 1, 0.5f));
  EXPECT_EQ(tint, Color(0.25f, 0.125f, 0, 0.75f));
}

TEST_F(TweenTest, WholeNumbersRound) {
  int count = 0;
  Tweens::To<int>([&] { return count; }, [&](const int& c) { count = c; }, 10, 1.0f).SetEase(Ease::Linear);
  Tweens::Step(0.26f);
  // 2.6 rounds to 3; cutting it off would give 2.
  EXPECT_EQ(count, 3);
}

TEST_F(TweenTest, CallbackMayKillOtherTweensAndMakeNewOnes) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  // The tween of a was made first and is stepped first, so its callback reaches b before b has
  // moved.
  LinearTo(a, 1.0f, 0.5f).OnComplete([&] {
    Tweens::Kill("b");
    LinearTo(c, 1.0f, 1.0f).SetId("c");
  });
  LinearTo(b, 1.0f, 1.0f).SetId("b").OnComplete(Note("b complete"));
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(b, 0.0f);  // killed before its turn in this step
  EXPECT_FLOAT_EQ(c, 0.0f);
  EXPECT_TRUE(Tweens::IsPlaying("c"));
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, RestartFromItsOwnCompletionKeepsItAlive) {
  float v = 0.0f;
  int completions = 0;
  // Declared before it is assigned so that the callback can refer to the handle and restart it.
  Tween t;
  t = LinearTo(v, 1.0f, 0.5f).OnComplete([&] {
    if (++completions < 3) t.Restart();
  });
  // Each run takes two steps, so the completions fall on steps 2, 4 and 6; the third one does not
  // restart, and the tween kills itself.
  for (int i = 0; i < 10; ++i) Tweens::Step(0.25f);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, HandleOfAKilledTweenIgnoresEverything) {
  float v = 0.0f;
  Tween t = LinearTo(v, 1.0f, 1.0f);
  t.Kill();
  t.SetEase(Ease::InBack).OnComplete(Note("complete")).Restart();
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_TRUE(events.empty());
  Tween empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, DurationLeavesOutTheDelay) {
  float v = 0.0f;
  Tween t = LinearTo(v, 1.0f, 0.4f).SetLoops(3).SetDelay(1.0f);
  // Three loops of 0.4 s; the delay of 1 s is in neither number.
  EXPECT_FLOAT_EQ(t.Duration(), 1.2f);
  EXPECT_FLOAT_EQ(t.Duration(false), 0.4f);
}

}  // namespace
}  // namespace engine
