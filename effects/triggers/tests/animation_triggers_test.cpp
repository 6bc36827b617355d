// Props that hop, play skeleton animations on a click, when shown or once on request, and the piano.

#include "effects/triggers/audio_generator.h"
#include "effects/triggers/click_ball.h"
#include "effects/triggers/click_to_play_skeleton_animation.h"
#include "effects/triggers/piano_custom_audio.h"
#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "effects/triggers/play_skeleton_animation_once.h"
#include "effects/triggers/tests/triggers_fixture.h"
#include "engine/core/scriptable_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sandbox/sandbox_click_trigger.h"
#include "state/game_commands.h"

namespace {

using namespace triggers_test;
using engine::SkeletonAnimation;

// Toys built by Prop, with toy, slot and skeleton pointing at the latest one; a test that builds
// several in a loop destroys each before the next, so an old trigger cannot add sounds to the new
// toy's results.
class AnimationTriggersTest : public TriggersTest {
 protected:
  // A toy whose main slot "Body" holds a skeleton child "Spine" of animations "aniJump" (0.5 s),
  // "aniIdle" and "aniIdle2" (1 s); `setUp` adds the trigger to the slot's object before the toy
  // wakes.
  template <class T, class F>
  T* Prop(F&& setUp, const char* name = "Toy") {
    toy = NewObject(name, {0, 0, 0});
    slot = NewSlot(toy, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // The skeleton exists before the trigger is added and woken, so a trigger that searches its
    // descendants finds it.
    GameObject* spine = GameObject::Create("Spine", slot->transform());
    skeleton = spine->AddComponent<SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    data->animations = {{"aniJump", 0.5f}, {"aniIdle", 1.0f}, {"aniIdle2", 1.0f}};
    skeleton->skeletonDataAsset = data;
    T* trigger = slot->gameObject()->AddComponent<T>();
    setUp(*trigger);
    Activate(toy);
    host.Step();
    // Reading the played sounds also empties the list, so whatever waking produced does not reach
    // the test's own expectations.
    Played();
    return trigger;
  }
  // A track without an entry reads as an empty string. That differs from a track that was emptied,
  // whose entry is still there under kEmptyAnimationName.
  std::string Track0() const {
    const engine::TrackEntry* entry = skeleton->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // Raises the slot's click event directly, with no pointer or hit test involved.
  void Click() { slot->onClick().Invoke(); }

  SandboxObject* toy = nullptr;
  SandboxSlot* slot = nullptr;
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(AnimationTriggersTest, ABallHopsOneUnitThenHalfAUnitAndATapStartsItAgain) {
  GameObject* go = GameObject::Create("Ball");
  go->transform()->SetLocalPosition({2, 1, 0});
  go->AddComponent<ClickBall>();
  host.Step();
  // The test adds no click trigger itself: one is on the object once ClickBall has been added and
  // a frame has run.
  auto tap = [&] {
    auto e = std::make_shared<engine::PointerEventData>(nullptr);
    go->GetComponent<Sandbox::SandboxClickTrigger>()->OnPointerClick(*e);
  };
  // How far the ball moves in a frame, at most: the frames do not fall on the turns.
  const float kFrameMove = host.FrameTime() / ClickBall::kStepTime;
  // The heights of the next `seconds`, a frame at a time.
  auto heights = [&](float seconds) {
    std::vector<std::pair<float, float>> at;
    for (float t = 0.0f; t < seconds; t += host.FrameTime()) {
      host.Step();
      // The sample is taken after the step, so it is stamped with the end of that frame.
      at.emplace_back(t + host.FrameTime(), go->transform()->LocalPosition().y);
    }
    return at;
  };
  // The highest point between two times, with its time.
  auto top = [](const std::vector<std::pair<float, float>>& at, float from, float to) {
    // The start value lies below every real height, so the first sample in the window replaces it.
    // An empty window returns -1e9 and fails the height checks. On equal heights the earlier
    // sample stays.
    std::pair<float, float> best{0.0f, -1e9f};
    for (const auto& [t, y] : at)
      if (t >= from && t <= to && y > best.second) best = {t, y};
    return best;
  };
  tap();
  const auto hop = heights(1.5f);
  // The windows are split around 0.6 s, when the ball is back at rest. The first hop goes from 1
  // to 2 and peaks at 0.3 s; the second goes from 1 to 1.5 and peaks at 0.9 s.
  const auto first = top(hop, 0.0f, 0.6f);
  const auto second = top(hop, 0.65f, 1.2f);
  EXPECT_NEAR(first.second, 2.0f, kFrameMove) << "one unit up";
  EXPECT_NEAR(first.first, 0.3f, 0.05f);
  EXPECT_NEAR(second.second, 1.5f, kFrameMove) << "then half a unit";
  EXPECT_NEAR(second.first, 0.9f, 0.05f);
  // Searches strictly between the two peaks, because the rest before the first hop and after the
  // second would give 1 even if the ball never came down in between.
  float lowest = 1e9f;
  for (const auto& [t, y] : hop)
    if (t > first.first && t < second.first) lowest = std::min(lowest, y);
  EXPECT_NEAR(lowest, 1.0f, kFrameMove) << "back at rest between the hops";
  // The second hop ends at about 1.2 s, so the last sample of the 1.5 s must be exactly the rest
  // height.
  EXPECT_FLOAT_EQ(hop.back().second, 1.0f);

  tap();
  // Half of the 0.3 s rise, so the second tap arrives with the ball in the air. A hop started from
  // there without the reset would top out above 2.
  heights(0.15f);
  tap();
  const auto again = heights(0.6f);
  EXPECT_FLOAT_EQ(again.front().second, 1.0f) << "put back at rest a frame after the tap";
  const auto restarted = top(again, 0.0f, 0.6f);
  EXPECT_NEAR(restarted.second, 2.0f, kFrameMove);
  EXPECT_NEAR(restarted.first, 0.3f, 0.05f) << "the hop starts again from the rest position";
  EXPECT_FLOAT_EQ(go->transform()->LocalPosition().x, 2.0f);
}

TEST_F(AnimationTriggersTest, AClickPlaysTheAnimationItsSoundAndEffectThenTheIdleLoop) {
  auto* hop = Prop<ClickToPlaySkeletonAnimation>([](ClickToPlaySkeletonAnimation& c) {
    c.clickAni = "aniJump";
    c.idleAni = "aniIdle2";
    c.soundKey = "Toy_Hop";
    c.parPath = "Particles/Prefabs/Common/Stars.prefab";
  });
  EXPECT_EQ(hop->skeAni.Get(), skeleton) << "found among the descendants";
  Click();
  EXPECT_TRUE(hop->isPlaying);
  EXPECT_EQ(Track0(), "aniJump");
  EXPECT_EQ(Played(), Strings{"Toy_Hop@Body"});
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0].parent.Get(), slot->transform());
  // The 0.45 s here and the 0.1 s below lie on either side of the 0.5 s length of "aniJump", which
  // pins the change to its completion.
  host.StepSeconds(0.45f);
  EXPECT_EQ(Track0(), "aniJump") << "the idle picture waits for the first completion";
  host.StepSeconds(0.1f);
  EXPECT_EQ(Track0(), "aniIdle2");
  EXPECT_FALSE(hop->isPlaying);
  EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
}

TEST_F(AnimationTriggersTest, WhileWaitingClicksDuringTheAnimationAreIgnored) {
  for (bool waiting : {true, false}) {
    SCOPED_TRACE(waiting ? "waiting" : "not waiting");
    Prop<ClickToPlaySkeletonAnimation>([waiting](ClickToPlaySkeletonAnimation& c) {
      c.clickAni = "aniJump";
      c.soundKey = "Toy_Hop";
      c.waiting = waiting;
    });
    Click();
    host.StepSeconds(0.3f);
    // Drops the first click's sound, so the count below belongs to the second click alone.
    Played();
    Click();
    EXPECT_EQ(Played().size(), waiting ? 0u : 1u);
    EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime(), waiting ? 0.3f : 0.0f, 0.02f);
    host.StepSeconds(0.3f);
    // At 0.6 s the ignored click has left the 0.5 s jump to finish, and with no idle animation
    // named the track is emptied. The accepted click restarted the jump at 0.3 s, so it is only
    // 0.3 s in and still shown.
    EXPECT_EQ(Track0(), waiting ? SkeletonAnimation::kEmptyAnimationName : "aniJump");
    engine::Object::DestroyImmediate(toy->gameObject());
  }
}

TEST_F(AnimationTriggersTest, WithoutAClickAnimationTheSlotIsNotListenedTo) {
  // A sound key is set to show that it is not enough: without clickAni a click plays neither.
  auto* hop = Prop<ClickToPlaySkeletonAnimation>([](ClickToPlaySkeletonAnimation& c) { c.soundKey = "Toy_Hop"; });
  Click();
  EXPECT_FALSE(hop->isPlaying);
  EXPECT_TRUE(Played().empty());
}

TEST_F(AnimationTriggersTest, PlayingOnceWithAndWithoutItsSound) {
  auto* once = Prop<PlaySkeletonAnimationOnce>([](PlaySkeletonAnimationOnce& c) {
    c.animationName = "aniJump";
    c.idleAnimationName = "aniIdle";
    c.soundEventName = "Horse_Neigh";
  });
  // Set after the toy has woken and still used by the click below, so the component reads these
  // references when it plays, not when it wakes.
  once->skeletonAnimation = skeleton;
  once->soundsTF = toy->transform();
  Click();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_EQ(Played(), Strings{"Horse_Neigh@Toy"});
  host.StepSeconds(0.55f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(Track0(), "aniIdle");
  // The argument decides about the sound: the animation restarts as before, but "Horse_Neigh" is
  // not heard.
  once->PlayAni(false);
  EXPECT_EQ(Track0(), "aniJump");
  EXPECT_TRUE(Played().empty());
}

TEST_F(AnimationTriggersTest, APlayDuringAPlayRestartsOnlyWhenAllowed) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    auto* once = Prop<PlaySkeletonAnimationOnce>([allowed](PlaySkeletonAnimationOnce& c) {
      c.animationName = "aniJump";
      c.soundEventName = "Horse_Neigh";
      c.canPlayWhenPlaying = allowed;
    });
    once->skeletonAnimation = skeleton;
    once->PlayAni(true);
    host.StepSeconds(0.3f);
    Played();
    // Asked at 0.3 s of a 0.5 s animation. When refused, the track time stays at 0.3 s and no
    // sound is added; when allowed, it returns to 0 and the sound is heard again.
    once->PlayAni(true);
    EXPECT_EQ(Played().size(), allowed ? 1u : 0u);
    EXPECT_NEAR(skeleton->GetCurrent(0)->trackTime(), allowed ? 0.0f : 0.3f, 0.02f);
    engine::Object::DestroyImmediate(toy->gameObject());
  }
}

TEST_F(AnimationTriggersTest, AHiddenSkeletonShowsOnlyWhilePlaying) {
  GameObject* still = nullptr;
  auto* once = Prop<PlaySkeletonAnimationOnce>([&](PlaySkeletonAnimationOnce& c) {
    c.animationName = "aniJump";
    c.hideSpineWhenIdle = true;
    // The still picture is made inside setUp, so it is already assigned when the component wakes.
    still = GameObject::Create("Still", c.transform());
    c.spirteGO = still;
  });
  once->skeletonAnimation = skeleton;
  EXPECT_TRUE(still->ActiveSelf()) << "before the first play both keep their authored state";
  once->PlayAni(true);
  EXPECT_FALSE(still->ActiveSelf());
  // Just past the 0.5 s of "aniJump": the still picture is back and the skeleton hidden again.
  host.StepSeconds(0.55f);
  EXPECT_TRUE(still->ActiveSelf());
  // The skeleton may have no mesh renderer here; the check of its visibility is then skipped.
  if (engine::MeshRenderer* r = skeleton->meshRenderer()) {
    EXPECT_FALSE(r->Enabled());
  }
}

TEST_F(AnimationTriggersTest, ShownNodesPlayTheirAnimationAtTheStartAndAtEveryShow) {
  int ends = 0;
  auto* show = Prop<PlaySkeletonAnimationOnEnable>([&](PlaySkeletonAnimationOnEnable& c) {
    c.skeletonAnimation = c.gameObject()->GetComponentInChildren<SkeletonAnimation>(true);
    c.animationName = "aniJump";
    c.IdleAnimation = "aniIdle";
    c.OnPlayOnce.Add([&] { ++ends; });
  });
  EXPECT_EQ(Track0(), "aniJump") << "played once, at the start";
  host.StepSeconds(0.55f);
  // One end, although the node was both started and shown for the first time: the two together
  // make a single play.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Track0(), "aniIdle");
  show->gameObject()->SetActive(false);
  show->gameObject()->SetActive(true);
  EXPECT_EQ(Track0(), "aniJump");
  // Disabled while the second play is running. Its completion still raises OnPlayOnce, so the
  // count reaches 2, but the idle animation is not put on.
  show->SetEnabled(false);
  host.StepSeconds(0.55f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(Track0(), "aniJump") << "no idle loop for a disabled component";
}

TEST_F(AnimationTriggersTest, AShownNodeAlsoPlaysItsParentsNextSound) {
  auto* show = Prop<PlaySkeletonAnimationOnEnable>([&](PlaySkeletonAnimationOnEnable& c) {
    c.skeletonAnimation = c.gameObject()->GetComponentInChildren<SkeletonAnimation>(true);
    c.animationName = "aniJump";
    c.playSound = true;
    // Prop has already stored the new toy when setUp runs, so the generator lands on the parent of
    // the slot being shown.
    auto* generator = toy->gameObject()->AddComponent<AudioGenerator>();
    generator->sandboxObject = toy;
    generator->childrenKeys = {CustomList{{"Toy_Song"}, {}}};
  });
  show->gameObject()->SetActive(false);
  show->gameObject()->SetActive(true);
  // This toy has no "Sounds" child, and the sound is attached to the toy itself.
  EXPECT_EQ(Played(), Strings{"Toy_Song@Toy"});
}

TEST_F(AnimationTriggersTest, ThePianoPlaysTheTuneTheMirrorReportedLast) {
  auto* piano = Prop<PlaySkeletonAnimationOnce>([](PlaySkeletonAnimationOnce& c) {
    c.animationName = "aniJump";
    c.soundEventName = "P006PetRoom_knock_authored";
    c.gameObject()->AddComponent<PianoCustomAudio>();
  });
  piano->skeletonAnimation = skeleton;
  // Adding PianoCustomAudio changes nothing by itself; the authored name stays until the first
  // report arrives.
  EXPECT_EQ(piano->soundEventName, "P006PetRoom_knock_authored");
  struct Case {
    int reported;
    const char* sound;
  };
  // Index 0 selects the second tune, while -1 and 2 both give the plain one. Ending on 2 also
  // shows that the piano changes back after "piano02".
  for (const Case& c : {Case{-1, "P006PetRoom_knock_piano"}, Case{0, "P006PetRoom_knock_piano02"},
                        Case{2, "P006PetRoom_knock_piano"}}) {
    MossfoldDHE::Interface()->SendCommand(MirrorBgmChangedCommand(c.reported));
    EXPECT_EQ(piano->soundEventName, c.sound);
  }
}

}  // namespace
