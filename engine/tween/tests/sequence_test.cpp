/*
 * Plays sequences through the engine's step function and checks values, order of callbacks and
 * lifetime. Each test builds a line from linear tweens on local floats, steps time by hand, then
 * compares the floats or the recorded events. Linear tweens keep the expected values simple: the
 * share of the time is the share of the way. Note makes a callback that records its text in
 * events, so one comparison covers both what ran and in what order. Where messages matter, a log
 * capture is set up before the calls that cause them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tests/tween_fixture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

TEST_F(TweenTest, AppendJoinAndInsertPlaceParts) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(a, 1.0f, 1.0f))
      .Join(LinearTo(b, 1.0f, 2.0f))
      .AppendInterval(1.0f)
      .Insert(0.5f, LinearTo(c, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);  // b ends at 2, the interval runs to 3
  // At 0.5 the inserted part is just at its start, so c is still 0. At 1.5 it has run its full
  // second while b is at 1.5 / 2.
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(c, 0.0f);
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.75f);
  EXPECT_FLOAT_EQ(c, 1.0f);
  // The time is now 2.9. All tweens are done, but the interval keeps the sequence active until 3.
  Tweens::Step(1.4f);
  EXPECT_TRUE(s.IsActive());
  Tweens::Step(0.1f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, OneLongFrameRunsEverythingInTimeOrder) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(a, 1.0f, 2.0f).OnComplete(Note("a complete")))
      .AppendCallback(Note("callback at 2"))
      .Append(LinearTo(b, 1.0f, 1.0f).OnStart(Note("b start")).OnComplete(Note("b complete")))
      .InsertCallback(1.0f, Note("callback at 1"))
      .Insert(0.5f, LinearTo(c, 1.0f, 0.25f).OnComplete(Note("c complete")));
  s.OnComplete(Note("sequence complete")).OnKill(Note("sequence kill"));
  // One step covers the whole line. At 2 three parts meet: a ends first, then the callback runs
  // before b starts because it was added earlier.
  Tweens::Step(10.0f);
  EXPECT_EQ(events, (Events{"c complete", "callback at 1", "a complete", "callback at 2", "b start",
                            "b complete", "sequence complete", "sequence kill"}));
}

TEST_F(TweenTest, NestedTweenIsNotSteppedOnItsOwn) {
  float a = 0.0f;
  Tween t = LinearTo(a, 1.0f, 1.0f).SetId("inner");
  Sequence s = Tweens::Sequence();
  s.AppendInterval(1.0f).Append(t);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FALSE(Tweens::IsTweening("inner"));  // only its sequence is found
  EXPECT_EQ(Tweens::Kill("inner"), 0);
  // At 1.5 the part is 0.5 into its second, moved there by its sequence alone. The active count
  // stays at 1 because a nested tween is not counted.
  Tweens::Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, DelayedCallKilledBeforeItsTimeNeverRuns) {
  Sequence s = Tweens::Sequence();
  s.AppendInterval(0.5f).AppendCallback(Note("action")).SetId("delay");
  Tweens::Step(0.4f);
  EXPECT_EQ(Tweens::Kill("delay"), 1);
  Tweens::Step(1.0f);
  EXPECT_TRUE(events.empty());

  Sequence again = Tweens::Sequence();
  again.AppendInterval(0.5f).AppendCallback(Note("action"));
  // The callback sits at 0.5, so 0.4 must leave it waiting and the next 0.1 must reach it exactly.
  Tweens::Step(0.4f);
  EXPECT_TRUE(events.empty());
  Tweens::Step(0.1f);
  EXPECT_EQ(events, Events{"action"});
}

TEST_F(TweenTest, CallbackAtTheStartRunsOnEveryRestartedLoop) {
  float y = 0.0f;
  Sequence s = Tweens::Sequence();
  s.AppendCallback(Note("bounce")).Append(LinearTo(y, 1.0f, 0.5f)).Append(LinearTo(y, 0.0f, 0.5f));
  s.SetLoops(-1);
  // A step of no time still starts the sequence, and a callback at 0 has to run then.
  Tweens::Step(0.0f);
  EXPECT_EQ(events.size(), 1u);
  // The steps end exactly at 2, the end of the second loop. The third has not begun there, so its
  // callback is not yet due.
  for (int i = 0; i < 8; ++i) Tweens::Step(0.25f);  // two whole loops
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Tweens::Step(0.25f);  // the third loop begins
  EXPECT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, NestedCompletionRunsOnEveryLoop) {
  float scale = 0.0f;
  float y = 0.5f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(scale, 1.0f, 0.15f))
      .Append(LinearTo(y, -0.5f, 0.35f).OnComplete([&] {
        // The callback changes the same floats that the tweens drive, which tests that the next
        // loop still starts from the values the tweens hold.
        y = 0.5f;
        scale = 0.0f;
        events.push_back("drop");
      }))
      .SetLoops(-1)
      .SetAutoKill(false);
  for (int i = 0; i < 30; ++i) Tweens::Step(0.05f);  // 1.5 s: three loops
  EXPECT_EQ(events, (Events{"drop", "drop", "drop"}));
  // This is 0.05 into a first part of 0.15, a third of the way, while y waits for its own part.
  Tweens::Step(0.05f);
  // A new loop put both parts back at their start values first.
  EXPECT_NEAR(scale, 1.0f / 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
  float v = 1.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(v, 0.5f, 0.5f)).SetLoops(-1, LoopType::Yoyo);
  Tweens::Step(0.25f);
  EXPECT_FLOAT_EQ(v, 0.75f);
  // At 0.75 the second loop is 0.25 into its way back from 0.5 to 1. From 1.0 on, the third loop
  // goes forward again.
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.75f);  // on its way back
  Tweens::Step(0.25f);
  EXPECT_FLOAT_EQ(v, 1.0f);
  Tweens::Step(0.25f);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, NestedLoopsAndStartCallbacks) {
  // Turn to +3, swing to -3 and back four times in all, then settle at 0, noting when the last turn starts.
  float angle = 0.0f;
  // The line is 0.1 + 4 * 0.1 + 0.1 long. An even number of yoyo loops leaves the angle at 3, and
  // the last turn starts from there at 0.5.
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(angle, 3.0f, 0.1f))
      .Append(LinearTo(angle, -3.0f, 0.1f).SetLoops(4, LoopType::Yoyo))
      .Append(LinearTo(angle, 0.0f, 0.1f).OnStart(Note("last turn")));
  EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
  Tweens::Step(0.15f);
  EXPECT_NEAR(angle, 0.0f, 1e-4f);
  Tweens::Step(0.1f);
  EXPECT_NEAR(angle, 0.0f, 1e-4f);  // the second swing, on its way back
  Tweens::Step(0.2f);
  EXPECT_TRUE(events.empty());
  // At 0.55 the last turn is half done, so the angle is midway between 3 and 0.
  Tweens::Step(0.1f);
  EXPECT_EQ(events, Events{"last turn"});
  EXPECT_NEAR(angle, 1.5f, 1e-4f);
  Tweens::Step(0.05f);
  EXPECT_NEAR(angle, 0.0f, 1e-4f);
}

TEST_F(TweenTest, SequencePlaysTwiceThroughRestartedParts) {
  float z = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(z, -5.0f, 0.2f))
      .Append(LinearTo(z, 5.0f, 0.4f))
      .Append(LinearTo(z, 0.0f, 0.2f))
      .SetLoops(2);
  Tweens::Step(0.8f);
  EXPECT_FLOAT_EQ(z, 0.0f);
  // The second loop is 0.1 into a part of 0.2, so z is halfway from 0 to -5. Duration counts both
  // loops, 2 * 0.8.
  Tweens::Step(0.1f);
  EXPECT_FLOAT_EQ(z, -2.5f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.6f);
}

TEST_F(TweenTest, NestedDelayMovesThePartLater) {
  float v = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(v, 1.0f, 1.0f).SetDelay(0.5f)).SetDelay(0.25f);
  // The part's delay belongs to the line, 0.5 + 1, while the sequence's own delay is left out of
  // the duration.
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
  // Both delays, 0.25 + 0.5, have just run out here, so v begins to move with the next step.
  Tweens::Step(0.75f);
  EXPECT_FLOAT_EQ(v, 0.0f);
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, SequencesNest) {
  float a = 0.0f;
  Sequence inner = Tweens::Sequence();
  inner.AppendInterval(0.5f).AppendCallback(Note("inner")).Append(LinearTo(a, 1.0f, 0.5f));
  Sequence outer = Tweens::Sequence();
  outer.AppendCallback(Note("outer")).Append(inner).AppendCallback(Note("outer end"));
  // The inner sequence starts at 0 on the outer line. At 0.75 it is 0.25 into its tween of 0.5, so
  // a is halfway.
  Tweens::Step(0.75f);
  EXPECT_EQ(events, (Events{"outer", "inner"}));
  EXPECT_FLOAT_EQ(a, 0.5f);
  Tweens::Step(0.25f);
  EXPECT_EQ(events, (Events{"outer", "inner", "outer end"}));
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftOfIt) {
  float a = 0.0f;
  float b = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(a, 1.0f, 1.0f).OnComplete(Note("a")))
      .AppendCallback(Note("callback"))
      .Append(LinearTo(b, 1.0f, 1.0f).OnComplete(Note("b")))
      .OnComplete(Note("sequence"));
  Tweens::Step(0.5f);
  // Killing with completion plays the remaining half of a and everything after it, in line order,
  // before the sequence reports its own end.
  s.Kill(true);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(events, (Events{"a", "callback", "b", "sequence"}));
}

TEST_F(TweenTest, KillingASequenceKillsItsPartsInnerFirst) {
  float a = 0.0f;
  Sequence s = Tweens::Sequence();
  Tween part = LinearTo(a, 1.0f, 1.0f).OnComplete(Note("part complete")).OnKill(Note("part kill"));
  s.Append(part).OnKill(Note("sequence kill"));
  Tweens::Step(0.5f);
  // A plain kill leaves the part's completion out of the events, and the part's handle goes
  // inactive along with its sequence.
  s.Kill();
  EXPECT_EQ(events, (Events{"part kill", "sequence kill"}));
  EXPECT_FALSE(part.IsActive());
}

TEST_F(TweenTest, CallbackKillingItsOwnSequenceStopsTheRest) {
  Sequence s = Tweens::Sequence();
  s.AppendCallback([&] {
     events.push_back("first");
     Tweens::Kill("self");
   })
      .AppendCallback(Note("second"))
      .SetId("self")
      .OnComplete(Note("complete"));
  // Both callbacks lie at time 0 and fall into the same step. The kill inside the first must stop
  // the walk before it reaches the second.
  Tweens::Step(1.0f);
  EXPECT_EQ(events, Events{"first"});
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CallbackKillingItsOwnSequenceCompletingRunsTheRestOnce) {
  float a = 0.0f;
  Sequence s = Tweens::Sequence();
  s.AppendCallback(Note("first"))
      .AppendCallback([&] {
        events.push_back("second");
        // This call plays the rest of the line from inside a callback. The step that was running
        // must then give up, or the last parts and the completion would be recorded twice.
        Tweens::Kill("self", true);
      })
      .Append(LinearTo(a, 1.0f, 1.0f).OnComplete(Note("a")))
      .AppendCallback(Note("last"))
      .SetId("self")
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Tweens::Step(0.1f);
  EXPECT_EQ(events, (Events{"first", "second", "a", "last", "complete", "kill"}));
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(TweenTest, CompletingFromItsOwnUpdateFinishesOnce) {
  float v = 0.0f;
  // The handle is declared before it is assigned because the update callback captures it by
  // reference and uses it later, during the step.
  Tween t;
  t = LinearTo(v, 1.0f, 1.0f)
          .OnUpdate([&] { t.Complete(); })
          .OnComplete(Note("complete"))
          .OnKill(Note("kill"));
  Tweens::Step(0.1f);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(events, (Events{"complete", "kill"}));
}

TEST_F(TweenTest, LostTargetInsideASequenceKillsTheSequence) {
  bool alive = true;
  float a = 0.0f;
  float b = 0.0f;
  Sequence s = Tweens::Sequence();
  // The target pairs an address with a check that tells whether it still lives. Once the check
  // fails, a keeps its 0.5, and the joined tween, whose own target is not lost, ends with the
  // sequence.
  s.Append(LinearTo(a, 1.0f, 1.0f).SetTarget({&alive, [&] { return alive; }}))
      .Join(LinearTo(b, 1.0f, 1.0f))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Tweens::Step(0.5f);
  alive = false;
  Tweens::Step(0.5f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(events, Events{"kill"});
}

TEST_F(TweenTest, EmptySequenceCompletesOnItsFirstStep) {
  Sequence s = Tweens::Sequence();
  s.OnComplete(Note("complete"));
  // A line without parts has no length, so even a step of no time reaches its end.
  Tweens::Step(0.0f);
  EXPECT_EQ(events, Events{"complete"});
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndForeignParts) {
  LogCapture log;
  float a = 0.0f;
  Sequence first = Tweens::Sequence();
  Tween part = LinearTo(a, 1.0f, 1.0f);
  first.Append(part);
  Sequence second = Tweens::Sequence();
  second.Append(part);  // already in a sequence
  EXPECT_TRUE(log.Contains("[Tween] a tween can join a sequence only before it starts"));
  first.Append(first);
  EXPECT_TRUE(log.Contains("[Tween] a sequence cannot contain itself"));
  // This step starts the first sequence, which locks it against the tween added next.
  Tweens::Step(0.1f);
  float b = 0.0f;
  first.Append(LinearTo(b, 1.0f, 1.0f));
  EXPECT_TRUE(log.Contains("[Tween] a sequence cannot change once it has started"));
  // The refused parts must not have stretched the line, so it still has the length of its one
  // accepted tween.
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
  // A part belongs to its sequence, so a kill through its own handle is refused and logged, and
  // the part stays active.
  part.Kill();
  EXPECT_TRUE(log.Contains("[Tween] cannot kill a tween inside a sequence"));
  EXPECT_TRUE(part.IsActive());
}

TEST_F(TweenTest, EndlessNestedLoopsPlayOnce) {
  LogCapture log;
  float a = 0.0f;
  Sequence s = Tweens::Sequence();
  // The endless loop count is replaced by 1 with a single warning, which gives the line a length
  // of 1.
  s.Append(LinearTo(a, 1.0f, 1.0f).SetLoops(-1));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(TweenTest, SequenceEaseRemapsItsTime) {
  float a = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(LinearTo(a, 1.0f, 1.0f)).SetEase(Ease::InQuad);
  // Half of the time eases to 0.5 * 0.5 = 0.25 of the line, and the linear part inside simply
  // follows.
  Tweens::Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.25f);
}

}  // namespace
}  // namespace engine
