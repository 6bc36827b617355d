// The flying chairs: "Blend" gliding to each gear's target in its time, the buttons' press looks
// and sounds, the top gear's looping particles, the balloons' bursts by weight, the start by
// itself, and a glide of no or negative length ending at its target.

#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"
#include "engine/core/scriptable_object.h"
#include "engine/tween/tweens.h"
#include "scenes/p105_snowpark/custom_action_sun_flying.h"
#include "scenes/p105_snowpark/tests/ride_fixture.h"

namespace ride_test {
namespace {

using Strings = std::vector<std::string>;
using Chairs = CustomActionSunFlying;

class FlyingChairsTest : public RideFixture {
 protected:
  Chairs* MakeChairs(bool autoStart = false, int weight = 0, std::vector<std::string> gifts = {}) {
    SandboxObject* ride = NewObject("Chairs", {-10, 0, 0}, nullptr, {{"_path", "Objects/Chairs.prefab"}});
    NewSlot(ride, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    auto* chairs = ride->gameObject()->AddComponent<Chairs>();
    auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    // Declares Blend as a float, so the animator has the parameter that the chairs glide.
    controller->parameters.push_back({Chairs::kBlend, engine::AnimatorControllerParameterType::Float});
    auto* animator = ride->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    chairs->animator = animator;
    SandboxSlot* play = NewSlot(ride, "Play", {0, -1, 0}, {0.5f, 0.5f});
    // Child 0 is the play look and child 1 the pause look. The tests read them by index, so the
    // order of creation matters.
    GameObject::Create("PlayLook", play->transform());
    GameObject::Create("PauseLook", play->transform())->SetActive(false);
    chairs->playButtonSlot = play;
    chairs->playPressGO = GameObject::Create("PlayPress", ride->transform());
    chairs->pausePressGO = GameObject::Create("PausePress", ride->transform());
    chairs->slowDownButtonSlot = NewSlot(ride, "Down", {-1, -1, 0}, {0.5f, 0.5f});
    chairs->speedDownPressGO = GameObject::Create("DownPress", ride->transform());
    chairs->speedUpButtonSlot = NewSlot(ride, "Up", {1, -1, 0}, {0.5f, 0.5f});
    chairs->speedUpPressGO = GameObject::Create("UpPress", ride->transform());
    for (const char* name : {"PlayPress", "PausePress", "DownPress", "UpPress"})
      ride->transform()->Find(name)->gameObject()->SetActive(false);
    chairs->psArray.emplace_back(GameObject::Create("Sparks", ride->transform())->AddComponent<engine::ParticleSystem>());
    chairs->autoStart = autoStart;
    chairs->weight = weight;
    chairs->giftPrefabs = std::move(gifts);
    chairs->resetTime = 2.0f;
    Activate(ride);
    // The balloon joins the list after activation but before the first step, and in the burst test
    // the chairs answer a tap on it.
    balloon = MakeObject("Balloon", {-10, 2});
    chairs->balloonObjList.emplace_back(balloon);
    host.Step();
    return chairs;
  }
  void Press(SandboxSlot* slot) {
    slot->onClick().Invoke();
    host.Step();
  }
  // Starts the ride: the play press takes 0.2 s before it toggles.
  void Start(Chairs* chairs) {
    // The play button toggles, so on a running ride this same call stops it, and several tests use
    // it that way. The extra 0.01 s gets past the delay.
    Press(chairs->playButtonSlot.Get());
    host.StepSeconds(0.21f);
  }
  static bool Shown(const engine::Ref<GameObject>& go) { return go->ActiveSelf(); }
  bool Looping(Chairs* chairs) const { return chairs->psArray[0]->main().loop; }

  SandboxObject* balloon = nullptr;
};

TEST_F(FlyingChairsTest, EachGearGlidesBlendToItsTargetInItsTime) {
  Chairs* chairs = MakeChairs();
  struct Case {
    const char* what;
    std::function<void()> act;
    float seconds, target;
  };
  // Each row starts where the one before it ended, so their order is fixed. The times follow from
  // the distance at 0.1 a second: 0.3 to 0.7 is 0.4 and takes 4 s, 1 to 0 takes 10 s.
  for (const Case& c : {Case{"start: 0 to 0.3", [&] { Start(chairs); }, 3.0f, 0.3f},
                        Case{"gear 2: 0.3 to 0.7", [&] { Press(chairs->speedUpButtonSlot.Get()); }, 4.0f, 0.7f},
                        Case{"gear 3: 0.7 to 1", [&] { Press(chairs->speedUpButtonSlot.Get()); }, 3.0f, 1.0f},
                        Case{"stop: 1 to 0", [&] { Start(chairs); }, 10.0f, 0.0f}}) {
    c.act();
    EXPECT_NEAR(chairs->blendTween().Duration(), c.seconds, 0.02f) << c.what;
    host.StepSeconds(c.seconds + 0.05f);
    EXPECT_NEAR(chairs->Blend(), c.target, 1e-4f) << c.what;
  }
  EXPECT_FALSE(chairs->isPlaying);
  EXPECT_EQ(chairs->speedInteger, 3) << "stopping keeps the gear";
  // The gear kept over the stop does not carry into the next ride: this start sets 3 back to 1.
  Start(chairs);
  EXPECT_EQ(chairs->speedInteger, 1) << "a start is always in gear 1";
}

TEST_F(FlyingChairsTest, StartAndStopShowTheirLooksAndSoundsAndTheTopGearLoopsTheParticles) {
  Chairs* chairs = MakeChairs();
  Press(chairs->playButtonSlot.Get());
  EXPECT_TRUE(Shown(chairs->playPressGO)) << "the press look";
  host.StepSeconds(0.21f);
  EXPECT_FALSE(Shown(chairs->playPressGO));
  EXPECT_TRUE(chairs->isPlaying);
  EXPECT_FALSE(chairs->playButtonSlot->transform()->GetChild(0)->gameObject()->ActiveSelf());
  EXPECT_TRUE(chairs->playButtonSlot->transform()->GetChild(1)->gameObject()->ActiveSelf()) << "its pause look";
  // The click comes last: the ride's start and gear sounds are played before it.
  EXPECT_EQ(sounds.played, (Strings{chairs->startSound, chairs->gear1Sound, chairs->buttonSound}));
  EXPECT_FALSE(Looping(chairs)) << "a play tap stops the particles' looping";

  Press(chairs->speedUpButtonSlot.Get());
  // The second press goes from gear 2 to 3, and reaching the top gear switches the looping on.
  Press(chairs->speedUpButtonSlot.Get());
  EXPECT_TRUE(Looping(chairs));
  EXPECT_TRUE(Shown(chairs->speedUpPressGO));
  // The highlight has to be gone before the press at the limit, or its absence afterwards would
  // say nothing about that press.
  host.StepSeconds(0.11f);
  EXPECT_FALSE(Shown(chairs->speedUpPressGO));
  sounds.played.clear();
  Press(chairs->speedUpButtonSlot.Get());
  EXPECT_TRUE(sounds.played.empty()) << "up at gear 3 plays nothing";
  EXPECT_FALSE(Shown(chairs->speedUpPressGO)) << "and shows no highlight";

  // Leaving gear 3 is enough to end the looping. The next press then reaches gear 1, the lower
  // limit.
  Press(chairs->slowDownButtonSlot.Get());
  EXPECT_FALSE(Looping(chairs));
  Press(chairs->slowDownButtonSlot.Get());
  host.StepSeconds(0.11f);
  sounds.played.clear();
  Press(chairs->slowDownButtonSlot.Get());
  EXPECT_TRUE(sounds.played.empty()) << "down at gear 1 plays nothing";
  EXPECT_FALSE(Shown(chairs->speedDownPressGO));

  // The ride is running, so this stops it. Unlike a start, a stop plays no gear sound.
  Start(chairs);
  EXPECT_EQ(sounds.played, (Strings{chairs->stopSound, chairs->buttonSound}));
  sounds.played.clear();
  Press(chairs->speedUpButtonSlot.Get());
  EXPECT_TRUE(sounds.played.empty()) << "the gears do nothing while the ride stands";
}

TEST_F(FlyingChairsTest, AGearChosenWhileBlendLiesBeyondItsTargetEndsThereAtOnce) {
  Chairs* chairs = MakeChairs();
  Start(chairs);
  Press(chairs->speedUpButtonSlot.Get());
  Press(chairs->speedUpButtonSlot.Get());
  host.StepSeconds(3.1f);  // at 1
  Press(chairs->slowDownButtonSlot.Get());
  Press(chairs->slowDownButtonSlot.Get());  // from about 0.97 down to 0.3: a positive glide
  host.StepSeconds(7.0f);
  ASSERT_NEAR(chairs->Blend(), 0.3f, 1e-4f);
  Start(chairs);      // stop: glides down from 0.3
  host.StepSeconds(1.0f);
  const float below = chairs->Blend();
  ASSERT_LT(below, 0.3f);
  Start(chairs);  // a start glides up to 0.3 again
  host.StepSeconds(0.1f);
  // Gear 1's target moves 0.1 below an earlier Blend. The stop and start that follow let Blend
  // sink for about a quarter of a second, some 0.02 at 0.1 a second, so it is still above the new
  // target.
  chairs->gear1 = below - 0.1f;
  Start(chairs);
  Start(chairs);  // gear 1 now lies below "Blend": the glide's length is negative
  // The length comes from target minus Blend and so turns negative here. The small margin lets a
  // length of zero pass too.
  EXPECT_LT(chairs->blendTween().Duration(), 0.0f + 1e-6f);
  // Two steps are enough, as such a glide has no time to run through.
  host.Step(2);
  EXPECT_NEAR(chairs->Blend(), chairs->gear1, 1e-5f) << "ends at its target";
}

TEST_F(FlyingChairsTest, ABalloonBurstsByItsWeightAndComesBack) {
  Chairs* chairs = MakeChairs(false, 100);
  for (int i = 0; i < 5; ++i) {
    // Several seeds, because at weight 100 the outcome may not depend on the draw.
    engine::Random::InitState(static_cast<uint32_t>(i));
    sounds.played.clear();
    balloon->mainSlot()->onClick().Invoke();
    EXPECT_FALSE(balloon->gameObject()->ActiveSelf()) << "weight 100 always bursts";
    EXPECT_EQ(sounds.played, (Strings{chairs->balloonSound})) << "an empty gift list bursts without a gift";
    sounds.played.clear();
    balloon->mainSlot()->onClick().Invoke();
    EXPECT_TRUE(sounds.played.empty()) << "a hidden balloon takes no taps";
    host.StepSeconds(2.05f);
    EXPECT_TRUE(balloon->gameObject()->ActiveSelf()) << "back after its reset time";
  }
  EXPECT_TRUE(log.Contains("  100"));

  chairs->weight = 0;
  for (uint32_t seed = 0; seed < 300; ++seed) {
    engine::Random::InitState(seed);
    // For integers Range leaves out its upper bound, so the draw is 0 to 100. A burst needs a draw
    // no greater than the weight: weight 100 takes them all, weight 0 just the 0.
    const int draw = engine::Random::Range(0, 101);
    // Seeded again so that the tap repeats the draw just read. This holds as long as the burst's
    // draw is the first random number a tap takes.
    engine::Random::InitState(seed);
    balloon->mainSlot()->onClick().Invoke();
    const bool burst = !balloon->gameObject()->ActiveSelf();
    EXPECT_EQ(burst, draw == 0) << "weight 0 bursts on a draw of 0 only";
    // No step runs in this loop, so the reset time cannot pass and the balloon is shown again by
    // hand for the next seed.
    balloon->gameObject()->SetActive(true);
  }
}

TEST_F(FlyingChairsTest, WithAutoStartTheRideStartsOnceSoundsAreAllowedWithoutTheClick) {
  sounds.SceneLoadedCanPlaySound = false;
  Chairs* chairs = MakeChairs(true);
  // Longer than the 0.2 s press delay, so the ride would be running by now if its start did not
  // wait for sounds.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(chairs->isPlaying);
  sounds.SceneLoadedCanPlaySound = true;
  host.Step(2);
  EXPECT_TRUE(Shown(chairs->playPressGO)) << "with the press highlight";
  host.StepSeconds(0.21f);
  EXPECT_TRUE(chairs->isPlaying);
  EXPECT_EQ(sounds.played, (Strings{chairs->startSound, chairs->gear1Sound})) << "no click sound";
}

TEST_F(FlyingChairsTest, TheGiftTemplatesAreLoadedWithThePage) {
  Chairs* chairs = MakeChairs(false, 0, {"Objects/GiftA.prefab", "Objects/GiftB.prefab"});
  // The list already holds an entry: the chairs must append their gift templates in order and keep
  // what is there.
  std::vector<std::string> assets{"Other.prefab"};
  chairs->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (Strings{"Other.prefab", "Objects/GiftA.prefab", "Objects/GiftB.prefab"}));
}

}  // namespace
}  // namespace ride_test
