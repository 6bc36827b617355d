// Sound lists of toys with looks, the day and night ambience, sounds on show and hide, and the ball.

#include "effects/triggers/audio_deployer.h"
#include "effects/triggers/audio_generator.h"
#include "effects/triggers/ball_q_sound.h"
#include "effects/triggers/play_sound_on_click.h"
#include "effects/triggers/play_sound_on_enable.h"
#include "effects/triggers/play_sound_on_start_drag.h"
#include "effects/triggers/tests/triggers_fixture.h"
#include "engine/anim/animator.h"
#include "engine/core/scriptable_object.h"
#include "sandbox/sandbox_world.h"
#include "sound/environment_sounds.h"
#include "state/game_commands.h"
#include "state/game_events.h"

namespace {

using namespace triggers_test;

// Box leaves box and looks pointing at the latest toy, and Show works on those looks. Sounds read
// as "key@node", where the node is what the sound is attached to.
class SoundTriggersTest : public TriggersTest {
 protected:
  // A music box whose looks are the children "A" and "B" (A shown), each with an AudioDeployer,
  // and "Sounds"; the generator's object is the box's "Looks".
  AudioGenerator* Box(std::vector<CustomList> keys, const Json& flags = Json::object()) {
    box = NewObject("MusicBox", {0, 0, 0});
    NewSlot(box, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // The expected sounds end in "@Sounds" because of this child of the box.
    GameObject::Create("Sounds", box->transform());
    looks = GameObject::Create("Looks", box->transform());
    for (const char* name : {"A", "B"}) {
      GameObject* look = GameObject::Create(name, looks->transform());
      look->SetActive(std::string(name) == "A");
      look->AddComponent<AudioDeployer>();
    }
    auto* generator = looks->AddComponent<AudioGenerator>();
    // The flags are written by field name before the box wakes, so the generator starts with them
    // already set.
    engine::OverwriteFromJson(flags, *generator);
    generator->childrenKeys = std::move(keys);
    generator->sandboxObject = box;
    Activate(box);
    host.Step();
    // Drops whatever waking with look A shown has played, so a test starts from an empty list.
    Played();
    return generator;
  }
  void Show(const char* name) {
    // Hides every look first, the wanted one included, so asking for the look already on show
    // still counts as a new show. The name must be that of a child of looks, since the result of
    // Find is used unchecked.
    for (int i = 0; i < looks->transform()->ChildCount(); ++i) {
      GameObject* look = looks->transform()->GetChild(i)->gameObject();
      look->SetActive(false);
    }
    looks->transform()->Find(name)->gameObject()->SetActive(true);
  }
  // Fills the sound keys and leaves the second part of the list empty.
  static CustomList Keys(Strings keys) { return CustomList{std::move(keys), {}}; }

  SandboxObject* box = nullptr;
  GameObject* looks = nullptr;
};

TEST_F(SoundTriggersTest, EachShowPlaysTheNextSoundOfTheShownLookAndWrapsAround) {
  AudioGenerator* generator = Box({Keys({"k1", "k2", "k3"}), Keys({"b1"})});
  Strings heard;
  // Four rounds over three keys: k1, k2, k3 and then k1 again.
  for (int i = 0; i < 4; ++i) {
    Show("B");
    Show("A");
    // Look B plays its own sound in each round, so only names starting with "k", those of look A,
    // are kept.
    for (const std::string& s : Played())
      if (s.rfind("k", 0) == 0) heard.push_back(s);
  }
  EXPECT_EQ(heard, (Strings{"k1@Sounds", "k2@Sounds", "k3@Sounds", "k1@Sounds"}));
  EXPECT_EQ(generator->curKey, "k1");
}

TEST_F(SoundTriggersTest, AMirrorReportsTheFirstLooksPositionAndMinusOneForOthers) {
  AudioGenerator* generator = Box({Keys({"k1", "k2"}), Keys({"b1", "b2"})}, {{"isMirror", true}});
  std::vector<int> reported;
  // Registered after the box has woken, so reports from its start are not collected.
  auto registration = MossfoldDHE::Interface()->RegisterEvent<MirrorBgmChangedEvent>(
      [&](const MirrorBgmChangedEvent& e) { reported.push_back(e.musicIndex); });
  for (const char* look : {"A", "B", "B", "A"}) {
    Show(look);
    (void)generator;
  }
  // The handler writes to a local vector by reference, so it is removed before that vector goes
  // away.
  registration.UnRegister();
  // A reports 0, both shows of B report -1, and the second show of A reports 1: B's shows do not
  // move A's position.
  EXPECT_EQ(reported, (std::vector<int>{0, -1, -1, 1}));
}

TEST_F(SoundTriggersTest, AClosedSoundGatePlaysNothingAndKeepsThePosition) {
  AudioGenerator* generator = Box({Keys({"k1", "k2"}), Keys({"b1"})});
  audio->SceneLoadedCanPlaySound = false;
  // Look A is shown again while the gate is closed. Had this moved the position, the check below
  // would hear k2 instead of k1.
  Show("A");
  EXPECT_TRUE(Played().empty());
  audio->SceneLoadedCanPlaySound = true;
  // Started by hand rather than by a show. The sound is there without a frame passing, so the
  // coroutine plays it in its first run.
  generator->StartCoroutine(generator->AudioCheck());
  EXPECT_EQ(Played(), Strings{"k1@Sounds"});
}

TEST_F(SoundTriggersTest, PlayingAfterLoadedWaitsForTheGate) {
  AudioGenerator* generator = Box({Keys({"k1"}), Keys({"b1"})}, {{"playAfterLoaded", true}});
  audio->SceneLoadedCanPlaySound = false;
  generator->StartCoroutine(generator->AudioCheck());
  // Three frames with the gate closed keep the coroutine waiting; it must still be alive to play
  // once the gate opens below.
  host.Step(3);
  EXPECT_TRUE(Played().empty());
  audio->SceneLoadedCanPlaySound = true;
  host.Step(2);
  EXPECT_EQ(Played(), Strings{"k1@Sounds"});
}

// A look without a list of its own used to read past the end of the lists.
TEST_F(SoundTriggersTest, ALookWithoutSoundsIsLoggedAndTheAmbienceIsStillAsked) {
  // B is the second look, index 1. The first case has a single list, so B has none at all; the
  // second case gives B a list with no keys. Both must end in the same log line.
  for (std::vector<CustomList> keys : {std::vector<CustomList>{Keys({"k1"})}, {Keys({"k1"}), Keys({})}}) {
    AudioGenerator* generator = Box(std::move(keys), {{"isSunMoon", true}});
    int checks = 0;
    auto registration = MossfoldDHE::Interface()->RegisterEvent<EnvironmentSoundCheckEvent>(
        [&](const EnvironmentSoundCheckEvent&) { ++checks; });
    engine::LogCapture log;
    // Shows B once, and one check event follows although there was no sound to play.
    Show("B");
    registration.UnRegister();
    EXPECT_TRUE(log.Contains("[AudioGenerator] Looks has no sounds for its child B"));
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(checks, 1);
    // Removes this pass's generator and looks, so they cannot answer events in the next pass.
    engine::Object::DestroyImmediate(generator->gameObject());
  }
}

class AmbienceTest : public SoundTriggersTest {
 protected:
  // The scene's two ambience components (not plain ones) and a sun and moon switch.
  AudioGenerator* Switch(const char* shown, const char* sun1, const char* sun2) {
    for (auto [name, sun] : {std::pair{"Ambience1", sun1}, std::pair{"Ambience2", sun2}}) {
      auto* es = GameObject::Create(name)->AddComponent<EnvironmentSounds>();
      es->sunSoundEventName = sun;
      (std::string(name) == "Ambience1" ? audio->environmentSounds : audio->environmentSounds2) = es;
    }
    AudioGenerator* generator = Box({Keys({"day"}), Keys({"night"})}, {{"isSunMoon", true}});
    // The looks are renamed after the box has woken, so the generator has to go by the names they
    // carry when it plays.
    looks->transform()->GetChild(0)->gameObject()->SetName("Sun");
    looks->transform()->GetChild(1)->gameObject()->SetName("Moon");
    // Box starts with the first look shown. "Sun" keeps it, "Moon" swaps it for the second, and
    // another word such as "None" leaves both hidden.
    if (std::string(shown) != "Sun") looks->transform()->Find("Sun")->gameObject()->SetActive(false);
    if (std::string(shown) == "Moon") looks->transform()->Find("Moon")->gameObject()->SetActive(true);
    Played();
    return generator;
  }
};

TEST_F(AmbienceTest, TheSunPlaysOnBothAmbiencesWithTheCommonSoundForAnEmptyName) {
  AudioGenerator* generator = Switch("Sun", "", "Snow_Sun");
  generator->StartCoroutine(generator->AudioCheck());
  // The look's own sound comes first, then the first ambience and the second. The first has no sun
  // name and falls back to "Common_Sun"; the second keeps "Snow_Sun".
  EXPECT_EQ(Played(), (Strings{"day@Sounds", "Common_Sun@Ambience1", "Snow_Sun@Ambience2"}));
  // Builds a second box and puts new ambiences in the audio manager while the first generator
  // lives on. The command below is sent once, yet "Common_Sun@Ambience1" is heard twice, once for
  // each generator.
  AudioGenerator* second = Switch("Sun", "", "");
  generator->SendCommand<EnvironmentSoundCheckCommand>();
  const Strings both = Played();
  EXPECT_EQ(std::count(both.begin(), both.end(), "Common_Sun@Ambience1"), 2) << "every switch of the scene answers";
  (void)second;
}

TEST_F(AmbienceTest, NeitherSunNorMoonSendsTheCommandOnly) {
  AudioGenerator* generator = Switch("None", "", "");
  int checks = 0;
  auto registration = MossfoldDHE::Interface()->RegisterEvent<EnvironmentSoundCheckEvent>(
      [&](const EnvironmentSoundCheckEvent&) { ++checks; });
  // With both looks hidden there is no day or night to play, but the check is still sent, once.
  generator->StartCoroutine(generator->AudioCheck());
  registration.UnRegister();
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(checks, 1);
}

TEST_F(AmbienceTest, APlainAmbienceTakesNoSunOrMoon) {
  AudioGenerator* generator = Switch("Moon", "", "");
  // Set on the first ambience alone, yet the call below is silent on both: the first one's flag
  // decides for the pair.
  audio->environmentSounds->isNormalES = true;
  audio->environmentSounds->environmentSoundEventName = "Snow_Wind";
  generator->PlaySunAndMoonSound(true);
  EXPECT_TRUE(Played().empty());
  generator->PlayEnvironmentSound();
  EXPECT_EQ(Played(), Strings{"Snow_Wind@Ambience1"});
  // Nothing but the flag changes, and the same call now reaches both ambiences, each with the
  // common moon sound.
  audio->environmentSounds->isNormalES = false;
  generator->PlaySunAndMoonSound(true);
  EXPECT_EQ(Played(), (Strings{"Common_Moon@Ambience1", "Common_Moon@Ambience2"}));
}

class EnableSoundTest : public TriggersTest {
 protected:
  // The node is hidden before the component is added, so nothing plays while the fields are being
  // filled, and the first show in a test finds all of them set.
  EnableSoundTest() {
    toy = Toy("Lamp", {0, 0, 0});
    node = GameObject::Create("Glow", toy->transform());
    node->SetActive(false);
    sound = node->AddComponent<PlaySoundOnEnable>();
    sound->SetSandboxObject(toy);
    sound->soundEventNamePlayOnEnable = "Lamp_On";
    sound->soundEventNamePlayOnDisable = "Lamp_Off";
    sound->soundsTF = toy->transform();
    sound->delayTime = 0.5f;
  }
  SandboxObject* toy = nullptr;
  GameObject* node = nullptr;
  PlaySoundOnEnable* sound = nullptr;
};

TEST_F(EnableSoundTest, ShowingPlaysAfterTheDelayAndHidingPlaysTheOtherSound) {
  node->SetActive(true);
  // 0.45 s is short of the 0.5 s delay, and the 0.1 s below carries it past.
  host.StepSeconds(0.45f);
  EXPECT_TRUE(Played().empty());
  host.StepSeconds(0.1f);
  EXPECT_EQ(Played(), Strings{"Lamp_On@Lamp"});
  // The flag stays up after the sound has been started and falls when the node is hidden.
  EXPECT_TRUE(sound->isPlaying);
  node->SetActive(false);
  host.Step();
  EXPECT_EQ(Played(), Strings{"Lamp_Off@Lamp"});
  EXPECT_FALSE(sound->isPlaying);
}

TEST_F(EnableSoundTest, HidingDuringTheDelayCancelsTheShowSound) {
  node->SetActive(true);
  host.StepSeconds(0.2f);
  // Hidden at 0.2 s of the 0.5 s delay. The full second that follows leaves ample time for a show
  // sound that was not cancelled.
  node->SetActive(false);
  host.StepSeconds(1.0f);
  EXPECT_EQ(Played(), Strings{"Lamp_Off@Lamp"});
}

TEST_F(EnableSoundTest, StoppingItselfAndHiddenDuringTheDelayTheShowSoundStillPlays) {
  // This flag reverses the result of the same timing in the previous test: the delayed show sound
  // survives the hiding, and the hide sound is left out.
  sound->stopSelf = true;
  node->SetActive(true);
  host.StepSeconds(0.2f);
  node->SetActive(false);
  host.StepSeconds(1.0f);
  EXPECT_EQ(Played(), Strings{"Lamp_On@Lamp"}) << "isPlaying was still false as it was hidden";
}

TEST_F(EnableSoundTest, WithoutASandboxObjectTheSoundPlaysAfterItsDelayUngated) {
  // Takes back the object given by the constructor, so the component has to rely on noSandboxObj
  // to play at all.
  sound->SetSandboxObject(nullptr);
  sound->noSandboxObj = true;
  node->SetActive(true);
  host.StepSeconds(0.55f);
  EXPECT_EQ(Played(), Strings{"Lamp_On@Lamp"});
}

TEST_F(EnableSoundTest, AnUnloadedObjectEndsTheSoundSilently) {
  toy->SetEnabled(false);  // never started, so never loaded
  node->SetActive(true);
  // Longer than the delay, so the silence is a refusal and not a sound still waiting.
  host.StepSeconds(0.6f);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(sound->isPlaying);
}

TEST_F(TriggersTest, AClickedSlotPlaysItsSoundOnTheSoundsChildOfItsParent) {
  SandboxObject* bell = NewObject("Bell", {0, 0, 0});
  SandboxSlot* body = NewSlot(bell, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
  // A sibling of the clicked slot, not its child, so the component has to look under the slot's
  // parent.
  GameObject::Create("Sounds", bell->transform());
  body->gameObject()->AddComponent<PlaySoundOnClick>()->soundEventNamePlayOnClick = "Bell_Ring";
  Activate(bell);
  host.Step();
  body->onClick().Invoke();
  EXPECT_EQ(Played(), Strings{"Bell_Ring@Sounds"});
}

TEST_F(TriggersTest, AStartingDragPlaysItsSoundAndTheEndNothing) {
  SandboxObject* sled = Toy("Sled", {0, 0, 0});
  auto* sound = sled->gameObject()->AddComponent<PlaySoundOnStartDrag>();
  sound->StartCustomActionDrag(sled->mainSlot(), sled, nullptr);
  EXPECT_TRUE(Played().empty()) << "no name, no sound";
  sound->soundEventNamePlayOnStartDrag = "Sled_Slide";
  sound->StartCustomActionDrag(sled->mainSlot(), sled, nullptr);
  // Nothing after the "@" means that no node was given to the sound.
  EXPECT_EQ(Played(), Strings{"Sled_Slide@"}) << "unattached without soundsTF";
  sound->soundsTF = sled->transform();
  sound->StartCustomActionDrag(sled->mainSlot(), sled, nullptr);
  // The end is called before the sounds are read, so a single entry proves that it added none.
  sound->EndCustomActionDrag(sled->mainSlot(), sled, nullptr);
  EXPECT_EQ(Played(), Strings{"Sled_Slide@Sled"});
}

class BallTest : public TriggersTest {
 protected:
  // A ball lying in a slot of `owner`, with the wave point after it; its animator is on the skeleton
  // below its main slot, its sounds under its own "Sounds".
  SandboxObject* Ball(const char* ownerName, const char* variety) {
    // The owner's name and variety are the two things the tests vary; they decide between
    // splashes, silence and a bounce.
    owner = NewObject(ownerName, {0, 0, 0}, nullptr, {{"_variety", variety}});
    SandboxSlot* water = NewSlot(owner, "Water", {0, 0, 0}, {2, 1});
    NewSlot(owner, "Body", {0, 0, 0}, {2, 1}, {{"_isMain", true}});
    Activate(owner);
    ball = NewObject("Ball", {0, 0, 0}, water->transform());
    SandboxSlot* main = NewSlot(ball, "Main", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    spine = GameObject::Create("Spine", main->transform());
    GameObject::Create("Sounds", ball->transform());
    wave = GameObject::Create("Wave", water->transform());
    wave->transform()->SetPosition({1, 2, 0});
    Activate(ball);
    host.Step();
    water->AddObject(ball, true);
    // Adding the ball to the slot may change the order of its children, so the wave point is put
    // last again, behind the ball.
    wave->transform()->SetAsLastSibling();
    Played();
    return ball;
  }
  void Bounce() {
    auto* c = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    engine::AnimatorState state;
    state.name = "aniBounce";
    // The callback is named by a string and created by the animator, so the tests see it through
    // its sounds and particles.
    state.behaviours = {{"BallQSound", Json::object()}};
    layer.states = {state};
    c->layers = {layer};
    // The animator is added here and not with the ball, so the delays count from this call and not
    // from the building of the scene.
    spine->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(c);
    host.Step();
  }
  SandboxObject* owner = nullptr;
  SandboxObject* ball = nullptr;
  GameObject* spine = nullptr;
  GameObject* wave = nullptr;
};

TEST_F(BallTest, ABallInAPlainObjectSplashesTwiceAtItsWavePoint) {
  Ball("Bathtub", "GeneralObject");
  Bounce();
  EXPECT_TRUE(particles.empty());
  // The splashes are timed: none at once, one within 0.2 s, still one at 0.65 s and the second by
  // 0.75 s, each with its own sound.
  host.StepSeconds(0.2f);
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0].path, BallQSound::kSprayPath);
  EXPECT_EQ(particles[0].parent.Get(), ball->transform());
  EXPECT_EQ(Played(), Strings{"Common_FallInto_Water@Sounds"});
  host.StepSeconds(0.45f);
  EXPECT_EQ(particles.size(), 1u);
  host.StepSeconds(0.1f);
  EXPECT_EQ(particles.size(), 2u);
  EXPECT_EQ(Played(), Strings{"Common_FallInto_Water@Sounds"});
}

TEST_F(BallTest, ABallInAFishTankIsSilent) {
  // The variety is the same as the bathtub's, so it is the owner's name that silences the ball.
  Ball("P006Fishtank", "GeneralObject");
  Bounce();
  host.StepSeconds(1.0f);
  EXPECT_TRUE(particles.empty());
  EXPECT_TRUE(Played().empty());
}

TEST_F(BallTest, AnyOtherBallPlaysItsBounce) {
  Ball("Shelf", "Furniture");
  Bounce();
  // Long enough for both splashes of the bathtub case, so their absence here is not a matter of
  // time.
  host.StepSeconds(1.0f);
  EXPECT_EQ(Played(), Strings{"P006PetRoom_ball_delay@Sounds"});
  EXPECT_TRUE(particles.empty());
}

}  // namespace
