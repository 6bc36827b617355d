/*
 * Plays states through the animator extension and checks when the callbacks come. The calls hang
 * on marker events at the end of the controller's clips, so a clip that ends on one layer can
 * release a callback meant for another. One-shot actions run at the next end and are dropped,
 * while lasting listeners stay until they are removed or their object is destroyed. Calls are
 * noted in a journal, and simulated time is chosen to fall just before or after a clip's end.
 */
#include "effects/animator/animator_extend.h"

#include "effects/animator/animator_over_call.h"
#include "effects/animator/tests/animator_fixture.h"

namespace {

using namespace animator_test;

// A machine: layer 0 plays "aniIdle" (1 s loop), "aniStart" (0.5 s) and "aniEnd" (0.25 s); layer
// 1 loops "aniBlink" of `blink` seconds.
class PlayAndCallBackTest : public AnimatorTest {
 protected:
  // The default blink of 10 seconds is longer than any test here runs, so layer 1 causes no clip
  // end unless a test passes a shorter one.
  Animator* Machine(float blink = 10.0f) {
    controller = Controller({{"aniIdle", 1.0f, true, {}},
                             {"aniStart", 0.5f, false, {}},
                             {"aniEnd", 0.25f, false, {}},
                             {"aniBlink", blink, true, {}}},
                            {Layer("Base Layer", {State("aniIdle"), State("aniStart"), State("aniEnd")}),
                             Layer("Face", {State("aniBlink")})});
    return MakeAnimator(controller, "Machine");
  }
  // Each call makes a new action, so a test that needs the same callback twice must keep the
  // returned one and pass it again.
  AnimatorOverCallMgr::OverAction Note(const std::string& what) {
    return AnimatorExtend::Action([this, what] { journal.push_back(what); });
  }
  static int Markers(const AnimationClip& clip) {
    // Only an event at exactly the clip's length counts; the marker's time is expected to be a
    // plain copy of that length, so no tolerance is needed.
    int n = 0;
    for (const engine::AnimationEvent& e : clip.events) n += e.functionName == "OverCall" && e.time == clip.length;
    return n;
  }

  AnimatorController* controller = nullptr;
  Strings journal;
};

// The state lasts 0.5 s: at 0.45 s nothing may have been called, and at 0.55 s the call must have
// come.
TEST_F(PlayAndCallBackTest, TheCallbackRunsWhenThePlayedStateEnds) {
  Animator* a = Machine();
  host.Step();
  AnimatorExtend::Play(a, "aniStart", Note("started"), 0);
  host.StepSeconds(0.45f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("aniStart"));
  EXPECT_TRUE(journal.empty());
  host.StepSeconds(0.1f);
  EXPECT_EQ(journal, Strings{"started"});
  host.StepSeconds(2.0f);
  EXPECT_EQ(journal, Strings{"started"}) << "a one-shot runs once";
  // Playing one state marks all the clips of the controller, including those that never play here.
  for (const AnimationClip& clip : controller->animationClips) EXPECT_EQ(Markers(clip), 1) << clip.name;
  EXPECT_NE(a->gameObject()->GetComponent<AnimatorOverCall>(), nullptr);
}

TEST_F(PlayAndCallBackTest, AMissingStateCallsBackAtOnceBeforeTheError) {
  Animator* a = Machine();
  engine::LogCapture log;
  bool loggedFirst = true;
  // The callback itself looks into the log, which is how the order is seen: at that moment the
  // error must not be there yet.
  AnimatorExtend::Play(a, "aniFoo", AnimatorExtend::Action([&] { loggedFirst = log.Contains("没有"); }), 0);
  EXPECT_FALSE(loggedFirst);
  EXPECT_TRUE(log.Contains("没有：aniFooState"));
  log.Clear();
  AnimatorExtend::Play(a, "aniFoo", nullptr, 0);
  EXPECT_TRUE(log.Contains("没有：aniFooState"));
  EXPECT_EQ(a->gameObject()->GetComponent<AnimatorOverCall>(), nullptr) << "nothing was registered";
}

TEST_F(PlayAndCallBackTest, OneCallbackAddedTwiceRunsOnce) {
  Animator* a = Machine();
  auto once = Note("over");
  AnimatorExtend::Play(a, "aniStart", once, 0);
  AnimatorExtend::Play(a, "aniStart", once, 0);
  host.StepSeconds(0.6f);
  EXPECT_EQ(journal, Strings{"over"});
}

// The blink ends at 0.25 s and the start only at 0.5 s, so after 0.3 s the callback has run while
// the start is still playing.
TEST_F(PlayAndCallBackTest, ALoopOnAnotherLayerEndingFirstCallsBackEarly) {
  Animator* a = Machine(0.25f);
  host.Step();
  AnimatorExtend::Play(a, "aniStart", Note("over"), 0);
  host.StepSeconds(0.3f);
  EXPECT_EQ(journal, Strings{"over"}) << "the blink's cycle ended before the start did";
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("aniStart"));
}

TEST_F(PlayAndCallBackTest, LastingListenersHearEveryLayerAtEveryClipEnd) {
  Animator* a = Machine();
  std::vector<std::pair<int, int>> heard;
  auto listener = AnimatorExtend::StateAction([&](int layer, int state) { heard.emplace_back(layer, state); });
  AnimatorExtend::AddOverCall(a, listener);
  host.StepSeconds(2.05f);
  // The idle ends at 1 s and 2 s, and each end reports both layers although the blink is still in
  // its first cycle: four entries in 2.05 s.
  const std::vector<std::pair<int, int>> cycle = {{0, Animator::StringToHash("aniIdle")},
                                                  {1, Animator::StringToHash("aniBlink")}};
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{cycle[0], cycle[1], cycle[0], cycle[1]}));
  AnimatorExtend::RemoveOverCall(a, listener);
  // One more second takes the idle past its end at 3 s, so a listener still registered would be
  // heard here.
  host.StepSeconds(1.0f);
  EXPECT_EQ(heard.size(), 4u);
}

// The walk that marks the clips used to stop at the first clip already marked (by an animator of
// another object sharing the clip), leaving the clips after it without a marker.
TEST_F(PlayAndCallBackTest, ClipsAfterOneAlreadyMarkedAreStillMarked) {
  Animator* a = Machine();
  engine::AnimationEvent marker;
  marker.functionName = "OverCall";
  marker.time = controller->animationClips[0].length;
  controller->animationClips[0].AddEvent(marker);
  host.Step();
  AnimatorExtend::Play(a, "aniStart", Note("over"), 0);
  for (const AnimationClip& clip : controller->animationClips) EXPECT_EQ(Markers(clip), 1) << clip.name;
  host.StepSeconds(0.55f);
  EXPECT_EQ(journal, Strings{"over"});
}

// A Play chained from a one-shot callback used to be emptied with the list that was running it.
TEST_F(PlayAndCallBackTest, APlayChainedFromACallbackCallsBackAtTheNextEnd) {
  // The first call comes at 0.5 s and starts a state of 0.25 s, whose end near 0.75 s lies between
  // the two checks at 0.55 s and 0.85 s.
  Animator* a = Machine();
  host.Step();
  AnimatorExtend::Play(a, "aniStart", AnimatorExtend::Action([&] {
                         journal.push_back("started");
                         AnimatorExtend::Play(a, "aniEnd", Note("ended"), 0);
                       }),
                       0);
  host.StepSeconds(0.55f);
  EXPECT_EQ(journal, Strings{"started"});
  host.StepSeconds(0.3f);
  EXPECT_EQ(journal, (Strings{"started", "ended"}));
}

TEST_F(PlayAndCallBackTest, DestroyingTheObjectDropsItsCallbacks) {
  Animator* a = Machine();
  AnimatorExtend::Play(a, "aniStart", Note("over"), 0);
  // The key is taken while the animator still exists, because it could not be asked for after the
  // destruction.
  const std::string key = AnimatorOverCallMgr::KeyOf(*a);
  ASSERT_NE(AnimatorOverCallMgr::Instance()->Find(key), nullptr);
  engine::Object::DestroyImmediate(a->gameObject());
  EXPECT_EQ(AnimatorOverCallMgr::Instance()->Find(key), nullptr);
  host.StepSeconds(1.0f);
  EXPECT_TRUE(journal.empty());
}

// The object dies in the middle of a round of calls: neither layer 1 nor the waiting one-shot may
// be called after that.
TEST_F(PlayAndCallBackTest, AListenerThatDestroysTheObjectEndsTheCallbacks) {
  Animator* a = Machine();
  host.Step();
  AnimatorExtend::AddOverCall(a, AnimatorExtend::StateAction([&](int layer, int) {
    journal.push_back("heard " + std::to_string(layer));
    if (layer == 0) engine::Object::DestroyImmediate(a->gameObject());
  }));
  AnimatorExtend::Play(a, "aniStart", Note("over"), 0);
  host.StepSeconds(0.6f);
  EXPECT_EQ(journal, Strings{"heard 0"}) << "the one-shot went with its object";
}

}  // namespace
