/*
 * Checks when coroutines run, wait, resume and end. StartCoroutine runs a routine up to its first
 * wait, and the host's Step calls then resume it. Small routines report through the shared journal
 * or through pointers to locals of the test, so those locals must outlive the routine. The later
 * tests cover the ways a routine ends early: by handle, by kind, with its host, by its own call
 * and by an exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/tests/recorder.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::testing::TestHost;
using test_support::Journal;
using test_support::Recorder;
using test_support::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// A step this short brings no FixedUpdate, which would otherwise add a line to the journal
// expected of an enabled host.
constexpr float kTiny = 0.001f;

// The wait is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller's full expression has ended.
Routine WaitThenNote(engine::Wait wait, int64_t* resumedAt) {
  co_await std::move(wait);
  *resumedAt = Time::FrameCount();
}

// Ends only when stopped, so the count tells how many frames it was resumed in; it stays 0 until
// the first step.
Routine CountFrames(int* count) {
  while (true) {
    co_await NextFrame{};
    ++*count;
  }
}

Routine Phases() {
  Journal().push_back("R:begin");
  co_await NextFrame{};
  Journal().push_back("R:after-update");
  co_await engine::WaitForEndOfFrame{};
  Journal().push_back("R:end-of-frame");
}

Routine Child() {
  Journal().push_back("C:begin");
  co_await NextFrame{};
  Journal().push_back("C:end");
}

Routine Parent() {
  Journal().push_back("P:begin");
  co_await Child();
  Journal().push_back("P:after-child");
}

// Ends in the same pass as its last resume: with 4 it finishes in frame 4. With 0 it would end
// without waiting at all.
Routine WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

// Sets a flag when the routine's frame is freed, whichever way it ends.
struct FrameGuard {
  bool* freed;
  ~FrameGuard() { *freed = true; }
};

Routine Guarded(bool* freed, bool* finished) {
  FrameGuard guard{freed};
  co_await engine::WaitForSeconds{100.0f};
  *finished = true;
}

Routine ThrowsLater() {
  co_await NextFrame{};
  throw std::runtime_error("broken step");
}

class Countdown : public engine::CustomYieldInstruction {
 public:
  explicit Countdown(int polls) : left_(polls) {}
  // Each poll uses up one count, hence the mutable field in a const method. Countdown(3) answers
  // true, true, false, so a routine polled once a frame resumes in the third.
  bool KeepWaiting() const override { return --left_ > 0; }

 private:
  mutable int left_;
};

class Host : public Recorder {};

GameObject* MakeHost(const char* name, Host** host) {
  GameObject* go = GameObject::Create(name);
  *host = go->AddComponent<Host>();
  return go;
}

}  // namespace

TEST(Routine, RunsAtOnceToItsFirstWaitThenAfterUpdateAndAtTheEndOfTheFrame) {
  TestHost test;
  Host* host;
  MakeHost("H", &host);
  TakeJournal();
  host->StartCoroutine(Phases());
  EXPECT_EQ(TakeJournal(), (Lines{"R:begin"}));
  test.Step(1, kTiny);
  // The order within one frame is fixed here: NextFrame resumes between Update and LateUpdate,
  // WaitForEndOfFrame after LateUpdate.
  EXPECT_EQ(TakeJournal(),
            (Lines{"H:Start", "H:Update", "R:after-update", "H:LateUpdate", "R:end-of-frame"}));
}

TEST(Routine, EachWaitResumesOnItsFrame) {
  struct Case {
    const char* name;
    std::function<engine::Wait()> wait;
    float timeScale;
    int64_t frame;  // frames of 1/64 s
  };
  // With frames of 1/64 s, 0.25 s takes 16 frames. At half speed a frame adds only 1/128 s of
  // scaled time, so the scaled wait takes 32 while the real-time one still takes 16. These are
  // powers of two, which floats hold exactly, so no rounding moves the frame.
  const Case cases[] = {
      {"next frame", [] { return NextFrame{}; }, 1.0f, 1},
      {"zero seconds", [] { return engine::WaitForSeconds{0.0f}; }, 1.0f, 1},
      {"scaled seconds", [] { return engine::WaitForSeconds{0.25f}; }, 1.0f, 16},
      {"scaled seconds, half speed", [] { return engine::WaitForSeconds{0.25f}; }, 0.5f, 32},
      {"real seconds, half speed", [] { return engine::WaitForSecondsRealtime{0.25f}; }, 0.5f, 16},
      {"until", [] { return engine::WaitUntil{[] { return Time::FrameCount() >= 5; }}; }, 1.0f, 5},
      {"while", [] { return engine::WaitWhile{[] { return Time::FrameCount() < 3; }}; }, 1.0f, 3},
      {"instruction", [] { return std::shared_ptr<engine::CustomYieldInstruction>(new Countdown(3)); }, 1.0f,
       3},
      {"nested routine", [] { return WaitFrames(4); }, 1.0f, 4},
  };
  for (const Case& c : cases) {
    // A new host for each case starts the frame count over, which lets resumedAt be compared
    // directly with the case's frame.
    TestHost test;
    Time::SetTimeScale(c.timeScale);
    Host* host;
    MakeHost("H", &host);
    int64_t resumedAt = -1;
    host->StartCoroutine(WaitThenNote(c.wait(), &resumedAt));
    // Stopping one frame short catches a wait that ends too early; the single step after it
    // catches one that ends too late. For a one-frame case this steps zero frames.
    test.Step(static_cast<int>(c.frame) - 1);
    EXPECT_EQ(resumedAt, -1) << c.name;
    test.Step(1);
    EXPECT_EQ(resumedAt, c.frame) << c.name;
  }
}

TEST(Routine, ANestedRoutineRunsAtOnceAndItsParentGoesOnWhenItEnds) {
  TestHost test;
  Host* host;
  MakeHost("H", &host);
  // Disabling the host silences its own Start, Update and LateUpdate lines, leaving only those of
  // the routines.
  host->SetEnabled(false);
  TakeJournal();
  host->StartCoroutine(Parent());
  EXPECT_EQ(TakeJournal(), (Lines{"P:begin", "C:begin"}));
  test.Step(1, kTiny);
  EXPECT_EQ(TakeJournal(), (Lines{"C:end", "P:after-child"}))
      << "same frame; a disabled host keeps its routines";
}

TEST(Routine, WaitsForARoutineStartedElsewhere) {
  TestHost test;
  Host* host;
  MakeHost("H", &host);
  RoutineHandle worker = host->StartCoroutine(WaitFrames(3));
  int64_t resumedAt = -1;
  host->StartCoroutine(WaitThenNote(worker, &resumedAt));
  test.Step(2);
  EXPECT_TRUE(worker.IsRunning());
  test.Step(1);
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_EQ(resumedAt, 3) << "routines run in start order, so the waiter sees the worker end in that pass";
}

TEST(Routine, StopsByHandleAllAtOnceAndWithItsHost) {
  TestHost test;
  Host* host;
  GameObject* go = MakeHost("H", &host);
  Host* other;
  MakeHost("O", &other);
  int a = 0, b = 0;
  // Both counters are resumed once per step, so from here on each count equals the number of steps
  // its routine lived through.
  RoutineHandle first = host->StartCoroutine(CountFrames(&a));
  host->StartCoroutine(CountFrames(&b));
  test.Step(2);
  other->StopCoroutine(first);
  test.Step(1);
  EXPECT_EQ(a, 3) << "another behaviour's handle is ignored";
  host->StopCoroutine(first);
  EXPECT_FALSE(first.IsRunning());
  test.Step(1);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  host->StopAllCoroutines();
  test.Step(1);
  EXPECT_EQ(b, 4);

  bool freed = false, finished = false;
  RoutineHandle guarded = host->StartCoroutine(Guarded(&freed, &finished));
  // The frame is destroyed within this call, not at the next step: the guard has already run when
  // freed is checked.
  go->SetActive(false);
  EXPECT_FALSE(guarded.IsRunning()) << "deactivating the object stops its routines";
  EXPECT_TRUE(freed);
  go->SetActive(true);
  // 101 seconds exceed the 100 that Guarded waits for, so a surviving routine would have set
  // finished by now.
  test.StepSeconds(101.0f);
  EXPECT_FALSE(finished) << "a stopped routine does not come back with its object";

  freed = false;
  host->StartCoroutine(Guarded(&freed, &finished));
  // Destroy is followed by a step before the check, because the object goes during the frame and
  // not within the call.
  engine::Object::Destroy(go);
  test.Step(1);
  EXPECT_TRUE(freed) << "destroying the host ends and frees its routines";
}

TEST(Routine, StopsTheHostsRoutinesOfOneKindAndLeavesTheOthers) {
  TestHost test;
  Host* host;
  MakeHost("H", &host);
  Host* other;
  MakeHost("O", &other);
  int mixA = 0, mixB = 0, wait = 0, plain = 0, elsewhere = 0;
  RoutineHandle a = host->StartCoroutine(CountFrames(&mixA), "Mix");
  RoutineHandle b = host->StartCoroutine(CountFrames(&mixB), "Mix");
  host->StartCoroutine(CountFrames(&wait), "Wait");
  // Started without a kind, to show that the empty string passed to StopCoroutines below does not
  // match it.
  host->StartCoroutine(CountFrames(&plain));
  other->StartCoroutine(CountFrames(&elsewhere), "Mix");
  test.Step(1);
  host->StopCoroutines("Mix");
  EXPECT_FALSE(a.IsRunning());
  EXPECT_FALSE(b.IsRunning());
  host->StopCoroutines("");
  test.Step(1);
  EXPECT_EQ(mixA, 1);
  EXPECT_EQ(mixB, 1);
  EXPECT_EQ(wait, 2) << "another kind goes on";
  EXPECT_EQ(plain, 2) << "an empty kind names no routine";
  EXPECT_EQ(elsewhere, 2) << "only the host's own routines stop";
}

TEST(Routine, ARoutineMayStopItselfAndItsHost) {
  TestHost test;
  Host* host;
  MakeHost("H", &host);
  bool reached = false;
  struct Self {
    static Routine Run(Host* host, bool* reached) {
      // This runs inside StartCoroutine, before the handle is returned, so the handle comes back
      // already stopped. The body still goes on to its next co_await, since the call cannot cut
      // off its caller; it is just not resumed from there.
      host->StopAllCoroutines();
      co_await NextFrame{};
      *reached = true;
    }
  };
  RoutineHandle handle = host->StartCoroutine(Self::Run(host, &reached));
  EXPECT_FALSE(handle.IsRunning());
  test.Step(2);
  EXPECT_FALSE(reached);
}

TEST(Routine, RefusedOnAnInactiveObjectAndEndedByAThrow) {
  TestHost test;
  Host* host;
  GameObject* go = MakeHost("H", &host);
  go->SetActive(false);
  engine::LogCapture capture;
  int count = 0;
  RoutineHandle refused = host->StartCoroutine(CountFrames(&count));
  EXPECT_FALSE(refused.IsRunning());
  EXPECT_TRUE(capture.Contains("cannot start"));

  go->SetActive(true);
  RoutineHandle throwing = host->StartCoroutine(ThrowsLater());
  test.Step(1);
  // The exception does not leave Step: the routine ends and the exception's text is logged.
  EXPECT_FALSE(throwing.IsRunning());
  EXPECT_TRUE(capture.Contains("broken step"));
  // The refused routine ran no step, neither at the start nor after its object became active
  // again.
  EXPECT_EQ(count, 0);
}
