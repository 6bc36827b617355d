// A doll's face and body deployer: expressions and their colours, what a missing picture shows,
// what is saved, blinking and its mending, lipstick, drinking, idle shows and the arm IK; and the
// blink scheduler that picks one doll every 3 s; the state callbacks a doll runs as its body
// states change.

#include <gtest/gtest.h>

#include <algorithm>

#include "dolls/tests/dressing_fixture.h"
#include "dolls/doll_state_callbacks.h"
#include "engine/anim/animator_controller.h"
#include "flow/pages/debug/debug_buttons_panel.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"
#include "engine/skeleton/skeleton.h"

namespace dolls_test {
namespace {

// Exercises the deployer behind d.face(), which handles a doll's expressions, skin and lip
// colours, blinks, drinks, idle shows and arm IK, and the shared AnimatorManager that hands out
// blinks and limits shows. Results are read from slot pictures, materials, animator parameters and
// the saves counter. Blinks, drinks and arm movements run over frames, so they move on when the
// host is stepped. The show count, the mouth switch and the installed state callbacks are shared
// between dolls, so tests that depend on them set them first.
const std::string kFace = "Spines/Npc/images/face/";

class DollFaceTest : public DressingTest {};

TEST_F(DollFaceTest, StartUpShowsTheDefaultFaceAndSavesNoKeyUntilAPanelKey) {
  // The eyeball picture is registered before MakeDoll because the default face goes on during
  // start-up.
  Add(kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  Doll d = MakeDoll();
  EXPECT_EQ(d.face()->FxKey(), "Default");
  EXPECT_EQ(Shown(d, "eyeballL"), kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  EXPECT_EQ(Shown(d, "eyewhite"), ClothManager::kAlpha0Path) << "an empty element hides its slot";
  EXPECT_EQ(Shown(d, "mouthS"), "none") << "a missing face picture is handed on as none: the setup mouth shows";
  EXPECT_EQ(d.face()->SerializedFxKey(), "Default");
  // The third flag asks for a save, and even so Eating and Sleeping leave the stored key at
  // Default. Angry below passes no flag and is stored: keeping the key and asking for a save are
  // separate.
  for (const char* reaction : {"Eating", "Sleeping"}) {
    d.face()->DoFacialExpression(reaction, false, false, true, false, false, false);
    EXPECT_EQ(d.face()->SerializedFxKey(), "Default") << reaction;
  }
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  EXPECT_EQ(d.face()->SerializedFxKey(), "Angry");
}

TEST_F(DollFaceTest, AngryAndEmbarrassedTintTheFaceAndOtherKeysClearIt) {
  Doll d = MakeDoll();
  struct Case {
    const char* key;
    engine::Color mix;
    float offset;
  };
  // A mood sets its colour with alpha 0 and an offset of 0.26. Laughing comes last so that it has
  // a tint to clear: black with alpha 1 and an offset of 1.
  const Case cases[] = {{"Angry", {1.0f, 0.18431373f, 0.18431373f, 0.0f}, 0.26f},
                        {"Embarrassed", {0.34509805f, 0.8235294f, 0.68235296f, 0.0f}, 0.26f},
                        {"Laughing", {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f}};
  for (const Case& c : cases) {
    d.face()->DoFacialExpression(c.key, false, false, false, false, false, false);
    EXPECT_EQ(d.face()->MixColor(), c.mix) << c.key;
    EXPECT_FLOAT_EQ(d.face()->Offset(), c.offset) << c.key;
    // Read from the face renderer's block as well, because the deployer's own values could be
    // right while nothing reached the renderer.
    engine::MaterialPropertyBlock block;
    d.generator->transform()->Find("face")->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor("_MixColor"), c.mix) << c.key;
    EXPECT_FLOAT_EQ(block.GetFloat("_HSVRangeMin"), 0.45f) << c.key;
  }
}

TEST_F(DollFaceTest, AReactionNeverSavesAndTheSameColourStillSavesWhenAsked) {
  Doll d = MakeDoll();
  saves = 0;
  // The third flag is set in all three calls. The fourth, on Surprised, and the fifth, on
  // Embarrassed, hold the save back; Laughing has neither, so one save is counted.
  d.face()->DoFacialExpression("Surprised", false, false, true, true, false, false);
  d.face()->DoFacialExpression("Embarrassed", false, false, true, false, true, false);
  EXPECT_EQ(saves, 0);
  d.face()->DoFacialExpression("Laughing", false, false, true, false, false, false);
  EXPECT_EQ(saves, 1);
  const engine::Color skin = d.face()->skinColor();
  // The colour is the one the doll already has. An early return for an unchanged colour must not
  // swallow the save, so the count goes from 1 to 2.
  d.face()->ChangeSkinColor(skin, d.face()->saturationParm(), true);
  EXPECT_EQ(saves, 2);
}

TEST_F(DollFaceTest, StartUpColoursTheSkinFromTheBodyRow) {
  Doll d = MakeDoll();
  const engine::Color skin = d.face()->skinColor();
  EXPECT_FLOAT_EQ(skin.r, 1.0f);
  EXPECT_FLOAT_EQ(skin.g, 200.0f / 255.0f);
  EXPECT_FLOAT_EQ(d.face()->saturationParm(), 0.5f);
}

// The skin colour goes to the skin slots' own materials; the clothes' materials never take it.
// A doll whose face is a slot of its skeleton (no face renderer) takes a mood's flush in that
// slot's material alone.
TEST_F(DollFaceTest, TheSkinColourAndTheFlushGoOnlyToTheSkinSlots) {
  if (!engine::Shader::Find(AnimatorDeployer::kFaceShaderName)) engine::Shader::Register(AnimatorDeployer::kFaceShaderName, nullptr);
  Add("Spines/Npc/images/cloth001_face.dyn");
  DynamicTexture* body = Add("Spines/Npc/images/dress/body/cloth001_body.dyn");
  // The last argument holds back the start, so the face renderer can be removed first. Start then
  // finds none and has to use the skeleton's face slot.
  Doll d = MakeDoll("Npc001", 1, false);
  engine::GameObject::DestroyImmediate(d.generator->transform()->Find("face")->gameObject());
  Start(d);
  // Gives the body slot a dress picture, so that there is a clothes material to tell apart from
  // the skin materials.
  d.switcher->ChangeTexture("body", body, false, 1.0f, true);
  const engine::Color orange(1.0f, 0.6f, 0.4f, 1.0f);
  d.face()->ChangeSkinColor(orange, 0.2f, false);
  engine::Material* face = nullptr;
  engine::Material* dress = nullptr;
  ASSERT_TRUE(d.switcher->TryGetMaterialBySlotName("face", face));
  ASSERT_TRUE(d.switcher->TryGetMaterialBySlotName("body", dress));
  // The list must hold the face slot's material and leave out the dress's; were the dress in it,
  // the skin colour would tint the clothes.
  const std::vector<engine::Material*> skin = d.switcher->SkinMaterials();
  EXPECT_NE(std::find(skin.begin(), skin.end(), face), skin.end());
  EXPECT_EQ(std::find(skin.begin(), skin.end(), dress), skin.end());
  for (engine::Material* m : skin) {
    ASSERT_NE(m->GetShader(), nullptr);
    EXPECT_EQ(m->GetShader()->Name(), AnimatorDeployer::kFaceShaderName) << m->Name();
    EXPECT_EQ(m->GetColor("_ResultColor"), orange) << m->Name();
  }
  // Asks whether the property was set at all, which also catches a colour that was written but
  // happens to change nothing visible.
  for (engine::Material* m : {dress, d.switcher->sourceMaterialInstance()}) {
    EXPECT_FALSE(m->HasProperty("_ResultColor")) << m->Name();
    EXPECT_NE(m->GetShader() ? m->GetShader()->Name() : "", AnimatorDeployer::kFaceShaderName) << m->Name();
  }
  // The setup pictures: the hands draw with the skin copy, a dress slot with the other copy.
  auto& custom = d.renderer->CustomSlotMaterials();
  engine::Skeleton* skeleton = d.switcher->GetSkeleton();
  EXPECT_EQ(custom[skeleton->FindSlot("armLX")].Get(), d.switcher->skinMaterialInstance());
  EXPECT_EQ(custom[skeleton->FindSlot("skirt")].Get(), d.switcher->sourceMaterialInstance());

  // The flush goes to the face slot's material and not to the skin copy, which the hands draw
  // with. The skin colour set after it must leave _OffsetY at 0.26 and not reset it.
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  EXPECT_EQ(face->GetColor("_MixColor"), engine::Color(1.0f, 0.18431373f, 0.18431373f, 0.0f));
  EXPECT_FLOAT_EQ(face->GetFloat("_OffsetY"), 0.26f);
  EXPECT_FALSE(d.switcher->skinMaterialInstance()->HasProperty("_MixColor")) << "the hands take no flush";
  d.face()->ChangeSkinColor(engine::Color(0.9f, 0.7f, 0.6f, 1.0f), 0.2f, false);
  EXPECT_FLOAT_EQ(face->GetFloat("_OffsetY"), 0.26f) << "a new skin colour keeps the flush";
}

TEST_F(DollFaceTest, AKeyWithoutItsRowKeepsTheFaceAndIsLogged) {
  Add(kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  Doll d = MakeDoll();
  engine::LogCapture log;
  // A stored key can name a row the table lacks. The call then logs it and leaves both the current
  // key and the pictures as they were.
  d.face()->SetSerializedFxKey("Gone");
  d.face()->DoFacialExpression("Gone", false, false, false, false, false, false);
  EXPECT_EQ(d.face()->FxKey(), "Default");
  EXPECT_EQ(Shown(d, "eyeballL"), kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  EXPECT_TRUE(log.Contains("no NpcEmoji row Gone"));
}

TEST_F(DollFaceTest, ALipstickOutsideTheTableIsIgnoredAndMinusOneKeepsTheNumber) {
  Doll d = MakeDoll();
  d.face()->ChangeLipsColor(3, false);
  engine::LogCapture log;
  // Both are passed with the save flag on, so a count of 0 at the end shows that they are turned
  // away before saving. -1 is accepted, in contrast, and leaves the number at 3.
  for (int bad : {-2, 11}) {
    d.face()->ChangeLipsColor(bad, true);
    EXPECT_EQ(d.face()->LipstickIndex(), 3) << bad;
  }
  EXPECT_TRUE(log.Contains("no lipstick 11"));
  EXPECT_EQ(saves, 0);
  d.face()->ChangeLipsColor(-1, false);
  EXPECT_EQ(d.face()->LipstickIndex(), 3);
}

TEST_F(DollFaceTest, ABlinkStoppedByBadFoodNoLongerHoldsUpTheNextDrink) {
  Add(kFace + "mouth/mouthS/cloth001_d_mouthS.dyn");
  Doll d = MakeDoll();
  d.face()->DoBlink();
  // A drink waits while this flag is set. Bad food cuts the blink short, so it has to clear the
  // flag itself; otherwise the drink below would go on waiting and its mouth picture would not
  // appear.
  ASSERT_TRUE(d.face()->isBlinking());
  d.face()->AfterEatBadFood();
  EXPECT_FALSE(d.face()->isBlinking());
  host.Step(400);  // the bad food's face passes
  d.face()->EnterDrink();
  host.Step(3);
  EXPECT_EQ(Shown(d, "mouthS"), kFace + "mouth/mouthS/cloth001_d_mouthS.dyn");
}

TEST_F(DollFaceTest, ABlinkClosesTheEyesAndOpensThemAgain) {
  Add(kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  Doll d = MakeDoll();
  d.face()->DoBlink();
  // The eyes close within the call itself, before a frame is stepped; opening them takes frames.
  EXPECT_EQ(Shown(d, "eyeballL"), ClothManager::kAlpha0Path);
  EXPECT_EQ(Shown(d, "eyesocket"), ClothManager::kEyeSocketClosedPath);
  host.Step(10);
  EXPECT_EQ(Shown(d, "eyeballL"), kFace + "eyes/eyeballL/cloth001_a_eyeballL.dyn");
  EXPECT_FALSE(d.face()->isBlinking());
  d.face()->DoFacialExpression("Sleeping", false, false, false, false, false, false);
  d.face()->DoBlink();
  EXPECT_FALSE(d.face()->isBlinking()) << "a sleeping doll never blinks";
}

TEST_F(DollFaceTest, ADrinkBegunWhileSurprisedRestoresNothingUntilTheFlagClears) {
  Add(kFace + "mouth/mouthS/cloth001_a_mouthS.dyn");
  Add(kFace + "mouth/mouthS/cloth001_d_mouthS.dyn");
  Doll d = MakeDoll();
  // A drink begun while surprised leaves a flag that outlives it. The next drink, under Laughing,
  // meets the flag and leaves the drinking mouth on at its end. The third restores again, and what
  // it brings back is Laughing's mouth, although the drinking picture was on the slot when it
  // began.
  d.face()->DoFacialExpression("Surprised", false, false, false, false, false, false);
  d.face()->EnterDrink();
  host.Step(2);
  d.face()->EndDrink();
  d.face()->DoFacialExpression("Laughing", false, false, false, false, false, false);
  const std::string laughing = Shown(d, "mouthS");
  d.face()->EnterDrink();
  host.Step(3);
  EXPECT_EQ(Shown(d, "mouthS"), kFace + "mouth/mouthS/cloth001_d_mouthS.dyn");
  d.face()->EndDrink();
  EXPECT_EQ(Shown(d, "mouthS"), kFace + "mouth/mouthS/cloth001_d_mouthS.dyn") << "kept as the game has it";
  d.face()->EnterDrink();
  host.Step(3);
  d.face()->EndDrink();
  EXPECT_EQ(Shown(d, "mouthS"), laughing) << "the flag is cleared: the next drink restores the mouth";
}

TEST_F(DollFaceTest, SleepingHidesTheEyesClosesTheSocketAndShowsTheSleepingMouth) {
  // Sleep uses the g pictures for both mouth slots but the a picture for the eyebrow.
  Add(kFace + "mouth/mouthS/cloth001_g_mouthS.dyn");
  Add(kFace + "mouth/mouthX/cloth001_g_mouthX.dyn");
  Add(kFace + "eyebrow/cloth001_a_eyebrow.dyn");
  Doll d = MakeDoll();
  d.face()->StartSleeping();
  EXPECT_TRUE(d.face()->isSleeping());
  for (const char* slot : {"eyeballL", "eyeballR", "eyewhite", "tearsL", "tearsR"})
    EXPECT_EQ(Shown(d, slot), ClothManager::kAlpha0Path) << slot;
  EXPECT_EQ(Shown(d, "eyesocket"), ClothManager::kEyeSocketClosedPath);
  EXPECT_EQ(Shown(d, "mouthS"), kFace + "mouth/mouthS/cloth001_g_mouthS.dyn");
  EXPECT_EQ(Shown(d, "mouthX"), kFace + "mouth/mouthX/cloth001_g_mouthX.dyn");
  EXPECT_EQ(Shown(d, "eyebrow"), kFace + "eyebrow/cloth001_a_eyebrow.dyn");
  d.face()->FxRevert();
  EXPECT_FALSE(d.face()->isSleeping());
}

TEST_F(DollFaceTest, TheMouthSwitchSetsEveryListedParameterOnceAndTheDebugButtonsReachIt) {
  Doll d = MakeDoll();
  d.animator->SetInteger("mouthEnumInt", 5);
  std::vector<AnimatorManager::AnimParam> none;
  AnimatorManager::CloseEmojiAni(d.animator, none, std::any(0));
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), 5) << "an empty list changes nothing";
  // The 3 stored with the parameter is not what gets written: the last argument is, here 0. The
  // list is emptied afterwards, so a second call with it would change nothing.
  std::vector<AnimatorManager::AnimParam> params = {{"mouthEnumInt", 3}};
  AnimatorManager::CloseEmojiAni(d.animator, params, std::any(0));
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), 0);
  EXPECT_TRUE(params.empty());

  AnimatorManager::instance();
  ASSERT_TRUE(DebugButtonActions::emojiAniOffAction && DebugButtonActions::emojiAniOnAction);
  d.animator->SetInteger("mouthEnumInt", 2);
  DebugButtonActions::emojiAniOffAction();
  EXPECT_TRUE(AnimatorManager::isEmojiAnimationOff);
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), 0);
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), 0) << "switched off, the mouth stays closed";
  // The switch is static and outlasts the doll. It is turned on again here, or dolls in later
  // tests would keep their mouths shut.
  DebugButtonActions::emojiAniOnAction();
  EXPECT_FALSE(AnimatorManager::isEmojiAnimationOff);
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  EXPECT_EQ(d.animator->GetInteger("mouthEnumInt"), AnimatorManager::IndexOf("Angry", false));
}

class IdleShowTest : public DollFaceTest {
 protected:
  // Writes the idle time directly instead of waiting for it, runs one frame and returns the body
  // number: 0 means that no show began, 31 and up name a show.
  int ShowAfter(Doll& d, float seconds) {
    d.animator->SetInteger("aniBodyNum", 0);
    d.face()->SetStandbyTime(seconds);
    host.Step(1);
    return d.animator->GetInteger("aniBodyNum");
  }
};

TEST_F(IdleShowTest, AnIdleDollShowsAfterTenSecondsUnlessTwoPlayOrItIsHeld) {
  Doll d = MakeDoll();
  AnimatorManager* manager = AnimatorManager::instance();
  std::set<int> standing, sitting;
  // The show is drawn at random. If the three are equally likely, 60 draws miss one of them with a
  // chance of about 3 x (2/3)^60, well under one in a billion.
  for (int i = 0; i < 60; ++i) {
    // A show that starts raises the count, and a count of two blocks the next, so it is set back
    // before each draw.
    manager->SetAniShowCount(0);
    standing.insert(ShowAfter(d, 10.0f));
  }
  d.animator->SetBool("isSitting", true);
  for (int i = 0; i < 60; ++i) {
    manager->SetAniShowCount(0);
    sitting.insert(ShowAfter(d, 10.0f));
  }
  EXPECT_EQ(standing, (std::set<int>{31, 32, 33}));
  EXPECT_EQ(sitting, (std::set<int>{31, 32}));
  manager->SetAniShowCount(0);
  EXPECT_EQ(ShowAfter(d, 9.0f), 0) << "not yet";
  manager->SetAniShowCount(2);
  EXPECT_EQ(ShowAfter(d, 10.0f), 0);
  EXPECT_FLOAT_EQ(d.face()->StandbyTime(), 0.0f) << "the idle time restarts";

  manager->SetAniShowCount(0);
  Sandbox::SandboxObject* holder = Toy("Sled", {0, 0, 0}, {1, 1}, nullptr, {{"_variety", "GeneralObject"}});
  // Being held is read from the belong slot; the doll's transform is not moved under the sled.
  d.obj->SetBelongSlot(holder->mainSlot());
  EXPECT_EQ(ShowAfter(d, 10.0f), 0);
  EXPECT_EQ(manager->AniShowCount(), 0);
}

TEST_F(IdleShowTest, ADollGoneDuringItsShowGivesTheCountBack) {
  Doll d = MakeDoll();
  AnimatorManager* manager = AnimatorManager::instance();
  // Starting at 1 leaves room for one more show and tells giving back one from a reset to 0: the
  // count goes 1, 2 and back to 1.
  manager->SetAniShowCount(1);
  ASSERT_NE(ShowAfter(d, 10.0f), 0);
  EXPECT_EQ(manager->AniShowCount(), 2);
  GameObject::DestroyImmediate(d.obj->gameObject());
  EXPECT_EQ(manager->AniShowCount(), 1);
}

// The installed state callbacks, as the doll runs them: a recording maker whose callbacks write
// what they were called with.
class StateCallbacksTest : public IdleShowTest {
 protected:
  class Recording : public engine::StateMachineBehaviour {
   public:
    Recording(std::string kind, std::vector<std::string>& calls, std::vector<engine::Animator*>& animators)
        : kind_(std::move(kind)), calls_(calls), animators_(animators) {}
    void OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& state, int layer) override {
      Record(a, "enters", state, layer);
    }
    void OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& state, int layer) override {
      Record(a, "leaves", state, layer);
    }

   private:
    void Record(engine::Animator* a, const char* what, const engine::AnimatorStateInfo& state, int layer) {
      std::string name = "?";
      // The state info is asked about each known name in turn; a state with another name is
      // written as a question mark.
      for (const char* known : {"aniIdle", "aniShow001"})
        if (state.IsName(known)) name = known;
      calls_.push_back(kind_ + " " + what + " " + name + " on layer " + std::to_string(layer));
      animators_.push_back(a);
    }
    std::string kind_;
    std::vector<std::string>& calls_;
    std::vector<engine::Animator*>& animators_;
  };
  class Maker : public DollStateCallbacks {
   public:
    std::unique_ptr<engine::StateMachineBehaviour> MakeStateBaseBehaviour() override {
      ++made;
      return std::make_unique<Recording>("base", calls, animators);
    }
    std::unique_ptr<engine::StateMachineBehaviour> MakeStateAniPlayOnceBehaviour() override {
      ++made;
      return std::make_unique<Recording>("play-once", calls, animators);
    }
    int made = 0;
    std::vector<std::string> calls;
    std::vector<engine::Animator*> animators;
  };

  // Installed before a test makes its doll, which gets its callbacks from here, and taken out at
  // the end because the maker is a member of this fixture.
  StateCallbacksTest() { DollStateCallbacks::instance = &maker; }
  ~StateCallbacksTest() override { DollStateCallbacks::instance = nullptr; }

  // The doll's body layer: it idles, and a body number above 30 plays its 0.5 s show once.
  void GiveBodyStates(Doll& d) {
    auto* controller = engine::AssetStore::Create<engine::AnimatorController>();
    using T = engine::AnimatorControllerParameterType;
    for (auto [param, type] : {std::pair{"isSitting", T::Bool}, {"aniBodyNum", T::Int}}) {
      engine::AnimatorControllerParameter p;
      p.name = param;
      p.type = type;
      controller->parameters.push_back(p);
    }
    controller->animationClips = {{"idle", 2.0f, true, {}}, {"show", 0.5f, false, {}}};
    engine::AnimatorControllerLayer body;
    body.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "aniIdle";
    idle.clip = "idle";
    engine::AnimatorStateTransition toShow;
    toShow.destinationState = "aniShow001";
    // Greater is strict: 31, the lowest show number, starts the show and 30 does not.
    toShow.conditions = {{engine::AnimatorConditionMode::Greater, "aniBodyNum", 30}};
    idle.transitions = {toShow};
    engine::AnimatorState show;
    show.name = "aniShow001";
    show.clip = "show";
    engine::AnimatorStateTransition back;
    back.destinationState = "aniIdle";
    // With an exit time and no condition, the show goes back to idle when its clip has run.
    back.hasExitTime = true;
    show.transitions = {back};
    body.states = {idle, show};
    controller->layers = {body};
    d.animator->SetRuntimeAnimatorController(controller);
  }

  Maker maker;
};

TEST_F(StateCallbacksTest, EveryBodyStateRunsTheBaseCallbackAndTheShowRunsThePlayOnceOneInAndOut) {
  Doll d = MakeDoll();
  GiveBodyStates(d);
  // Drops lines that start-up may have written, so the list begins with entering aniIdle in the
  // new controller.
  maker.calls.clear();
  host.Step(2);
  EXPECT_EQ(maker.calls, (std::vector<std::string>{"base enters aniIdle on layer 0"}));

  // Both conditions of the idle rule are met by hand: fewer than two shows playing and ten seconds
  // idle.
  AnimatorManager::instance()->SetAniShowCount(0);
  d.face()->SetStandbyTime(10.0f);
  host.Step(3);
  ASSERT_GT(d.animator->GetInteger("aniBodyNum"), 30) << "the idle rule started a show";
  // The recording callbacks leave the body number as it is: the show is let play once here.
  d.animator->SetInteger("aniBodyNum", 0);
  // One second covers the 0.5 s clip and the return. With the body number still above 30, aniIdle
  // would go straight into the show again.
  host.StepSeconds(1.0f);
  EXPECT_EQ(maker.calls, (std::vector<std::string>{"base enters aniIdle on layer 0", "play-once enters aniShow001 on layer 0",
                                                   "play-once leaves aniShow001 on layer 0",
                                                   "base enters aniIdle on layer 0"}));
  // The base callback has run twice by now, so a count of 2 rules out making a new one for each
  // state entry.
  EXPECT_EQ(maker.made, 2) << "one of each, kept by the doll";
  for (engine::Animator* a : maker.animators) EXPECT_EQ(a, d.animator);
}

TEST_F(StateCallbacksTest, WithNoneInstalledTheDollRunsNoneAndItsShowStillHoldsTheCount) {
  DollStateCallbacks::instance = nullptr;
  Doll d = MakeDoll();
  GiveBodyStates(d);
  AnimatorManager::instance()->SetAniShowCount(0);
  d.face()->SetStandbyTime(10.0f);
  host.Step(3);
  d.animator->SetInteger("aniBodyNum", 0);
  host.StepSeconds(1.0f);
  EXPECT_EQ(maker.made, 0);
  EXPECT_EQ(AnimatorManager::instance()->AniShowCount(), 1) << "giving it back is the play-once callback's";
}

TEST_F(DollFaceTest, TheArmsFallAndRevertToExactlyOneAndZero) {
  Doll d = MakeDoll();
  ASSERT_NE(d.face()->IkL(), nullptr);
  d.face()->IKFall(0.0f);
  host.Step(1);
  EXPECT_GT(d.face()->IkL()->mix, 0.0f);
  EXPECT_LT(d.face()->IkL()->mix, 1.0f) << "over frames";
  host.Step(200);
  // Compared exactly, not nearly: the ramp has to land on 1, and later on 0, and not stop a step
  // short.
  EXPECT_EQ(d.face()->IkL()->mix, 1.0f);
  EXPECT_EQ(d.face()->IkR()->mix, 1.0f);
  d.face()->IKRevert(0.0f);
  host.Step(200);
  EXPECT_EQ(d.face()->IkL()->mix, 0.0f);
  EXPECT_EQ(d.face()->IkR()->mix, 0.0f);
}

class BlinkSchedulerTest : public DollFaceTest {};

TEST_F(BlinkSchedulerTest, OneOfFiveDollsBlinksEveryThreeSeconds) {
  std::vector<Doll> dolls;
  for (int i = 0; i < 5; ++i) dolls.push_back(MakeDoll("Npc00" + std::to_string(i + 1), 1));
  AnimatorManager* manager = AnimatorManager::instance();
  // A fixed seed repeats the same picks on each run, so the check on distinct dolls does not
  // depend on luck.
  engine::Random::InitState(7);
  host.Step(1);
  ASSERT_EQ(manager->AnimatorDeployers().size(), 5u);
  std::set<size_t> picked;
  for (int turn = 0; turn < 12; ++turn) {
    int blinks = 0;
    // Steps until some doll blinks, at most 200 frames, and counts the dolls blinking in that
    // frame; two at once would make 2 and fail the turn.
    for (int frame = 0; frame < 200 && blinks == 0; ++frame) {
      host.Step(1);
      for (size_t i = 0; i < dolls.size(); ++i)
        if (dolls[i].face()->isBlinking()) {
          ++blinks;
          picked.insert(i);
        }
    }
    EXPECT_EQ(blinks, 1) << "turn " << turn;
    // Ten frames let the blink end, so that it is not counted again in the next turn.
    host.Step(10);
  }
  EXPECT_GT(picked.size(), 2u) << "the turns go round the dolls";
}

TEST_F(BlinkSchedulerTest, WithoutDollsTheCountdownHoldsAndTheFirstBlinkComesThreeSecondsLater) {
  AnimatorManager* manager = AnimatorManager::instance();
  // With nobody to blink, the countdown stays at its full interval. If it ran down meanwhile, the
  // first doll could blink as soon as it joined.
  host.Step(200);
  EXPECT_FLOAT_EQ(manager->BlinkCountDown(), AnimatorManager::blinkInterval);
  Doll d = MakeDoll();
  host.Step(1);
  ASSERT_TRUE(manager->IsRegistered(d.face()));
  // Taken after the frame that registers the doll, so the measured time can be slightly off 3 s,
  // which the 0.1 allows for. The 5 s limit ends the loop if no blink comes.
  const float start = engine::Time::TimeSinceStart();
  while (!d.face()->isBlinking() && engine::Time::TimeSinceStart() - start < 5.0f) host.Step(1);
  EXPECT_NEAR(engine::Time::TimeSinceStart() - start, 3.0f, 0.1f);
  // Kept for its address, to look it up after the doll is gone; the pointer is not followed then.
  AnimatorDeployer* face = d.face();
  GameObject::DestroyImmediate(d.obj->gameObject());
  EXPECT_FALSE(manager->IsRegistered(face)) << "a doll that goes leaves the list";
}

}  // namespace
}  // namespace dolls_test
