// The state machine's change rules: no-op changes, exit/last/enter order, enter routines that run
// to their first wait inside the change, updates held back while an enter runs, and changes that
// stop a running enter.

#include "engine/fsm/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::testing::TestHost;
using Lines = std::vector<std::string>;

// Values must run from 0 without gaps, in the order of the name list given to `fsm`, because the
// machine uses them as indices. Calm, as the first value, is also what State() and LastState()
// report when nothing is set.
enum class Mood { Calm = 0, Busy = 1, Nap = 2 };

// A behaviour whose states write what they do.
class Moody : public engine::Behaviour {
 public:
  Moody() {
    // A lambda that returns a Routine is bound as an enter routine, any other as a plain call. Nap
    // has no exit or update bound, and the machine skips those.
    fsm.Bind("Calm_Enter", [this] { lines.push_back("Calm.enter last=" + fsm.NameOf(fsm.LastState())); })
        .Bind("Calm_Update", [this] { lines.push_back("Calm.update"); })
        .Bind("Calm_Exit", [this] { lines.push_back("Calm.exit state=" + fsm.NameOf(fsm.State())); })
        .Bind("Busy_Enter", [this] { return Busy(); })
        .Bind("Busy_Update", [this] { lines.push_back("Busy.update"); })
        .Bind("Busy_Exit", [this] { lines.push_back("Busy.exit"); })
        .Bind("Nap_Enter", [this] { return Nap(); });
  }
  void Update() override { fsm.driver.Update.Invoke(); }

  // Spans two frames after the change: the begin line comes inside ChangeState, frame1 on the
  // first step, done on the second, so the first Busy.update comes on the third.
  Routine Busy() {
    lines.push_back("Busy.begin state=" + fsm.NameOf(fsm.State()));
    co_await NextFrame{};
    lines.push_back("Busy.frame1");
    co_await NextFrame{};
    lines.push_back("Busy.done");
  }
  // Changes the state itself, then goes on to its next wait.
  Routine Nap() {
    lines.push_back("Nap.begin");
    co_await NextFrame{};
    // Calm's enter runs nested in this call, so its line lands before Nap.after-change. The change
    // also stops this routine, which therefore ends at the wait below.
    fsm.ChangeState(Mood::Calm);
    lines.push_back("Nap.after-change");
    co_await NextFrame{};
    lines.push_back("Nap.never");
  }

  engine::fsm::StateMachine<Mood> fsm{this, {"Calm", "Busy", "Nap"}};
  Lines lines;
};

class StateMachineTest : public ::testing::Test {
 protected:
  Moody* Make() { return engine::GameObject::Create("M")->AddComponent<Moody>(); }
  // Empties the log while reading it, so each expectation sees only the lines written since the
  // previous Take; a call with its result dropped just clears the log.
  static Lines Take(Moody* m) {
    Lines l;
    l.swap(m->lines);
    return l;
  }
  TestHost host;
};

TEST_F(StateMachineTest, AChangeToTheCurrentStateDoesNothing) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Calm);
  m->fsm.ChangeState(Mood::Busy);
  Take(m);
  m->fsm.ChangeState(Mood::Busy);
  EXPECT_TRUE(Take(m).empty()) << "no exit, no enter";
  EXPECT_EQ(m->fsm.LastState(), Mood::Calm);
  host.Step(3);
  EXPECT_EQ(Take(m), (Lines{"Busy.frame1", "Busy.done", "Busy.update"})) << "the running enter was not restarted";
}

TEST_F(StateMachineTest, ExitRunsThenTheLastStateIsSetThenEnterRunsInTheNewState) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Calm);
  EXPECT_EQ(Take(m), (Lines{"Calm.enter last=Calm"})) << "the first value before a second change";
  m->fsm.ChangeState(Mood::Busy);
  EXPECT_EQ(Take(m), (Lines{"Calm.exit state=Calm", "Busy.begin state=Busy"}));
  EXPECT_EQ(m->fsm.State(), Mood::Busy);
  EXPECT_EQ(m->fsm.LastState(), Mood::Calm);
  // Two steps let Busy finish, so the next change leaves a state whose enter has already ended.
  host.Step(2);
  Take(m);
  m->fsm.ChangeState(Mood::Calm);
  EXPECT_EQ(Take(m), (Lines{"Busy.exit", "Calm.enter last=Busy"}));
}

TEST_F(StateMachineTest, AnEnterRoutineRunsToItsFirstWaitAndHoldsBackUpdatesUntilItEnds) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Busy);
  EXPECT_EQ(Take(m), (Lines{"Busy.begin state=Busy"}));
  EXPECT_TRUE(m->fsm.EnterRunning());
  host.Step();
  EXPECT_EQ(Take(m), (Lines{"Busy.frame1"})) << "no update while the enter runs";
  host.Step();
  EXPECT_EQ(Take(m), (Lines{"Busy.done"})) << "update runs before routines in a frame";
  host.Step();
  EXPECT_EQ(Take(m), (Lines{"Busy.update"}));
}

TEST_F(StateMachineTest, AChangeStopsTheRunningEnterRoutine) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Busy);
  host.Step();
  Take(m);
  // Busy is at its second wait here, so Busy.done must not appear later. Calm's enter is a plain
  // call, so updates flow from the very next step.
  m->fsm.ChangeState(Mood::Calm);
  EXPECT_FALSE(m->fsm.EnterRunning());
  host.Step(3);
  EXPECT_EQ(Take(m), (Lines{"Busy.exit", "Calm.enter last=Busy", "Calm.update", "Calm.update", "Calm.update"}));
}

TEST_F(StateMachineTest, AnEnterThatChangesTheStateItselfRunsOnToItsNextWaitAndEnds) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Nap);
  // Step 1 holds the update back and then resumes Nap, which changes to Calm; only steps 2 and 3
  // update Calm, hence two lines rather than three.
  host.Step(3);
  EXPECT_EQ(Take(m),
            (Lines{"Nap.begin", "Calm.enter last=Nap", "Nap.after-change", "Calm.update", "Calm.update"}));
  EXPECT_EQ(m->fsm.State(), Mood::Calm);
}

TEST_F(StateMachineTest, AChangeWithoutOverwriteWaitsForTheRunningEnter) {
  Moody* m = Make();
  m->fsm.ChangeState(Mood::Busy);
  m->fsm.ChangeState(Mood::Calm, false);
  EXPECT_EQ(m->fsm.State(), Mood::Busy);
  // Busy ends on the second step and the waiting change follows within that same step, before any
  // Calm.update could become the last line.
  host.Step(2);
  EXPECT_EQ(m->fsm.State(), Mood::Calm);
  EXPECT_EQ(m->lines.back(), "Calm.enter last=Busy");
}

TEST_F(StateMachineTest, UnknownNamesAreLoggedAndIgnored) {
  engine::LogCapture log;
  Moody* m = Make();
  // One error each: an unknown state, a known state with an unknown method, and a name without an
  // underscore. Bind returns the machine even on failure, so the chain goes on.
  m->fsm.Bind("Sulk_Enter", [] {}).Bind("Calm_Wobble", [] {}).Bind("Calm", [] {});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  // 7 is outside the three bindings, so the change is refused before any state is touched; the
  // count is cumulative, 3 + 1.
  m->fsm.ChangeState(static_cast<Mood>(7));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
