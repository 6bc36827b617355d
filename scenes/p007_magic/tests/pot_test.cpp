// The skin-colour pot: mixing dropped and poured tubes, the tubes it makes, what it does with
// other objects, and the spoon it fills.

#include <regex>

#include "scenes/p007_magic/tests/magic_fixture.h"
#include "state/sandbox_extensions.h"

namespace magic_test {
namespace {

const Color kOrange(1, 128.0f / 255.0f, 0, 1);
const Color kBlue(0, 0, 1, 1);
// The water keeps this alpha through every blend, though the tubes' colours are opaque.
constexpr float kWaterAlpha = 0.8f;
constexpr const char* kSuccess = "Particles/Prefabs/P007Magic/P007_ColorSuccess.prefab";

// One pot per test, driven through its contact calls as the sandbox would do it. A dropped tube
// jumps in, is used up and starts a blend; a held tube pours and survives. The tests advance time
// by hand and read the water in between.
class PotTest : public MagicFixture {
 protected:
  void SetUp() override { pot = MakePot(); }

  Color Water() const { return pot->waterSR->color(); }
  // The tube released on the pot.
  SandboxObject* Drop(const std::string& name) {
    // The returned object is destroyed once its jump ends, so a test that looks at it later must
    // hold it in a Ref.
    SandboxObject* obj = ObjOf(Tube(name));
    pot->StartCustomActionContact(contact, obj, nullptr);
    return obj;
  }
  // Dropped, jumped in and blended.
  void DropAndBlend(const std::string& name) {
    Drop(name);
    // 0.6 s covers the jump, which is over within 0.55 s, and mixDuration the blend that follows
    // it.
    Run(0.6f + pot->mixDuration);
  }

  CustumActionAfterPlacePot* pot = nullptr;
};

TEST_F(PotTest, AFirstTubeIntoCleanWaterColoursItAndMakesNoTube) {
  // The Ref turns false when the tube is destroyed, where a raw pointer would dangle.
  engine::Ref<SandboxObject> tube = Drop("SkinColorTube_P007_003");
  EXPECT_EQ(pot->dropTubeCount, 1);
  EXPECT_EQ(tube->transform()->Parent(), contact->transform()) << "it goes into the pot";
  Run(0.55f);
  EXPECT_FALSE(tube) << "a dropped tube is used up";
  // Clean water is white, so green falls from 1 towards 128/255, about 0.502. Strictly between the
  // two means the blend is under way and did not jump to its end.
  Run(0.5f);
  const Color half = Water();
  EXPECT_GT(half.g, 128.0f / 255.0f);
  EXPECT_LT(half.g, 1.0f) << "half-way through the blend";
  Run(0.6f);
  ExpectColor(Water(), Color(1, 128.0f / 255.0f, 0, kWaterAlpha));
  ExpectColor(pot->potColor, Color(1, 128.0f / 255.0f, 0, kWaterAlpha));
  // This flag is what makes a colour count as the first. Once it is off, the next tube mixes
  // instead of replacing.
  EXPECT_FALSE(pot->isRevertWater);
  EXPECT_TRUE(MadeTubes().empty());
  EXPECT_EQ(Plays("P007Magic_success"), 0);
  // The second layer, glows and effects copy the water while the pot updates, so one more step
  // lets them catch up with its final colour.
  host.Step();
  ExpectColor(pot->waterSR2->color(), Water(), "the second layer follows");
  ExpectColor(pot->lightSprite2Ds[0]->color(), Water(), "and the glows");
  ExpectColor(pot->parSystems[0]->main().startColor, Water(), "a one-colour effect takes the water");
  // An effect with two start colours takes only red, green and blue and keeps its own alphas, 0.25
  // and 0.75; the one-colour effect above takes the water's 0.8 as well.
  ExpectColor(pot->parSystems[1]->main().startColorMin, Color(1, 128.0f / 255.0f, 0, 0.25f), "each end keeps its alpha");
  ExpectColor(pot->parSystems[1]->main().startColorMax, Color(1, 128.0f / 255.0f, 0, 0.75f));
}

TEST_F(PotTest, ASecondTubeMixesTheMeanAndAMadeTubeFliesToTheTable) {
  DropAndBlend("SkinColorTube_P007_003");
  Drop("SkinColorTube_P007_004");
  Run(0.55f + pot->mixDuration);
  // Orange (1, 128/255, 0) and blue (0, 0, 1) average to (0.5, 64/255, 0.5). The made tube carries
  // this opaque, while the water and the success effect have alpha 0.8.
  const Color mean(0.5f, 64.0f / 255.0f, 0.5f, 1);
  ExpectColor(Water(), Color(mean.r, mean.g, mean.b, kWaterAlpha));
  EXPECT_EQ(Plays("P007Magic_success"), 1);
  ASSERT_EQ(Spawns(kSuccess), 1);
  for (const Spawned& s : spawned)
    if (s.path == kSuccess)
      ExpectColor(s.instance->GetComponentInChildren<engine::ParticleSystem>(true)->main().startColor,
                  Color(mean.r, mean.g, mean.b, kWaterAlpha), "the success effect takes the water colour");

  std::vector<CustumActionSkinColorTube*> made = MadeTubes();
  ASSERT_EQ(made.size(), 1u);
  CustumActionSkinColorTube* tube = made.front();
  SandboxObject* obj = ObjOf(tube);
  // The name may be any from 001 to 020, so the test accepts the whole range and fixes no single
  // one.
  EXPECT_TRUE(std::regex_match(obj->gameObject()->Name(), std::regex("SkinColorTube_P007_0(0[1-9]|1[0-9]|20)")))
      << obj->gameObject()->Name();
  ExpectColor(tube->tubeSkinColor, mean);
  ExpectColor(obj->GetComponentInChildren<DrinkData>()->currentcolor, mean);
  ExpectColor(tube->particleSystem->main().startColor, mean);
  EXPECT_EQ(obj->transform()->Parent(), pot->containerTF.Get());
  // The collider goes off for the flight and comes back after the landing, checked further down.
  EXPECT_FALSE(obj->mainSlot()->eventCollider()->Enabled()) << "it takes no touches while it flies";
  EXPECT_EQ(Spawns(CustumActionSkinColorTube::kLightSpot), 1);

  Run(0.55f);
  EXPECT_NEAR(obj->transform()->Position().y, 2.0f, 1e-3f) << "it rises out of the pot";
  // 2.1 s after the blend the flight is over and the tube has left the container for the world.
  Run(1.55f);
  EXPECT_EQ(obj->transform()->Parent(), world->transform());
  // The landing spot is scattered around the table, by up to 0.25 across and 0.1 in height; the
  // extra 0.001 only absorbs rounding.
  EXPECT_NEAR(obj->transform()->Position().x, 5.0f, 0.25f + 1e-3f) << "it lands near the table";
  EXPECT_NEAR(obj->transform()->Position().y, 0.0f, 0.1f + 1e-3f);
  // The slot's final scale and its touches are checked after another half second, since they
  // settle later than the landing.
  Run(0.5f);
  const Vector3 slotScale = obj->mainSlot()->transform()->LocalScale();
  EXPECT_NEAR(slotScale.x, 2.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(slotScale.y, 1.5f, 1e-3f);
  EXPECT_TRUE(obj->mainSlot()->eventCollider()->Enabled());
  EXPECT_EQ(obj->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  std::string saved;
  // The mixed colour is stored with the object as text, to three decimals: 64/255 is 0.25098 and
  // is written as 0.251.
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), "Body_SkinColorTubeSerialization_tubeColor", saved));
  EXPECT_EQ(saved, "RGBA(0.500, 0.251, 0.500, 1.000)");
}

// A new change takes over from the one before it, so two tubes dropped close together yield a
// single result.
TEST_F(PotTest, TwoTubesInQuickSuccessionMakeOneTubeAfterTheLaterBlend) {
  DropAndBlend("SkinColorTube_P007_003");
  Drop("SkinColorTube_P007_004");
  Run(0.1f);
  Drop("SkinColorTube_P007_012");
  // The tube blended at the start no longer counts: the number fell back to 0 when its blend
  // ended, and these are the two dropped since.
  EXPECT_EQ(pot->dropTubeCount, 2);
  Run(0.6f + pot->mixDuration * 0.5f);
  EXPECT_TRUE(MadeTubes().empty()) << "the first blend was replaced by the second";
  // By now both blends would have had time to finish. One tube and one success sound show that
  // only the later one ran to its end, and the count is cleared for both tubes.
  Run(pot->mixDuration);
  EXPECT_EQ(MadeTubes().size(), 1u);
  EXPECT_EQ(Plays("P007Magic_success"), 1);
  EXPECT_EQ(pot->dropTubeCount, 0);
}

TEST_F(PotTest, ARevertTubeCleansTheWaterAndTheNextColourIsTakenUnchanged) {
  DropAndBlend("SkinColorTube_P007_003");
  DropAndBlend("SkinColorTube_P007_Revert");
  // Cleaning turns the water white but keeps its alpha, and makes no tube.
  ExpectColor(Water(), Color(1, 1, 1, kWaterAlpha));
  EXPECT_TRUE(pot->isRevertWater);
  EXPECT_TRUE(MadeTubes().empty());
  DropAndBlend("SkinColorTube_P007_004");
  // Pure blue, not the (0.5, 0.5, 1) that a mean with the white water would give.
  ExpectColor(Water(), Color(0, 0, 1, kWaterAlpha));
  EXPECT_TRUE(MadeTubes().empty()) << "a first colour again";
}

TEST_F(PotTest, AHeldTubeTiltsPoursAndMixesWithoutBeingUsedUp) {
  CustumActionSkinColorTube* tube = Tube("SkinColorTube_P007_003");
  SandboxObject* obj = ObjOf(tube);
  pot->EnterCustomActionContact(contact, obj, nullptr);
  EXPECT_EQ(pot->curTube.Get(), obj);
  // Long enough to reach the full tilt of 70 degrees but too short to pour, so no interaction has
  // been reported.
  Run(0.2f);
  EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, 70.0f, 1e-3f);
  EXPECT_TRUE(Interacts().empty()) << "not poured yet";
  Run(0.4f);
  // Exactly one report, made when the tube pours and not when it first touches the pot.
  EXPECT_EQ(Interacts(), (std::vector<Lines>{{"P102", "2", obj->path(), "Contents/P007Magic/Prefabs/Pot.prefab"}}));
  Run(0.2f);
  EXPECT_NEAR(obj->transform()->LocalEulerAngles().z, 15.0f, 1e-3f) << "back to its drag angle";
  Run(pot->mixDuration);
  ExpectColor(Water(), Color(1, 128.0f / 255.0f, 0, kWaterAlpha));
  EXPECT_TRUE(obj->gameObject() != nullptr);
  // The tube can be poured again, and the contact timer is back at zero for the next contact.
  EXPECT_TRUE(tube->CanMixPot());
  EXPECT_EQ(pot->contactCountTime, 0.0f);
}

TEST_F(PotTest, AnotherObjectHeldOverThePotKeepsNoTubeFromPouring) {
  SandboxObject* potion = MakeTool("MagicPotions_P007_001", "MagicPotions");
  pot->EnterCustomActionContact(contact, potion, nullptr);
  // Only a tube may take the curTube place. If the potion took it, the tube that comes next would
  // find it occupied.
  EXPECT_FALSE(pot->curTube);
  SandboxObject* tube = ObjOf(Tube("SkinColorTube_P007_003"));
  pot->EnterCustomActionContact(contact, tube, nullptr);
  EXPECT_EQ(pot->curTube.Get(), tube);
  Run(0.6f + pot->mixDuration);
  ExpectColor(Water(), Color(1, 128.0f / 255.0f, 0, kWaterAlpha));
}

TEST_F(PotTest, ATubeLeavingStopsOnlyItsOwnPourAndTheChangeItPoured) {
  DropAndBlend("SkinColorTube_P007_003");
  // A tube held over the pot leaves while a dropped tube's change runs: that change makes its tube.
  SandboxObject* held = ObjOf(Tube("SkinColorTube_P007_012"));
  // The dropped tube's change has started after 0.6 s. The held tube then stays for only 0.2 s,
  // too short to pour, so its leaving has no change of its own to stop.
  Drop("SkinColorTube_P007_004");
  Run(0.6f);
  pot->EnterCustomActionContact(contact, held, nullptr);
  Run(0.2f);
  pot->EndCustomActionContact(contact, held, nullptr);
  EXPECT_FALSE(pot->curTube);
  // The dropped tube's change runs on to its end and makes its tube.
  Run(pot->mixDuration);
  EXPECT_EQ(MadeTubes().size(), 1u) << "the dropped tube's colour is kept";
  const Color mixed = pot->potColor;

  // A poured tube taken away mid-change stops the change where it is.
  pot->EnterCustomActionContact(contact, held, nullptr);
  // This time the held tube has poured and its change is about half-way when it leaves.
  Run(0.55f + pot->mixDuration * 0.5f);
  pot->EndCustomActionContact(contact, held, nullptr);
  const Color stopped = Water();
  // A change still running would finish in this time, so an unmoved colour proves it was stopped
  // and not merely slow.
  Run(pot->mixDuration);
  ExpectColor(Water(), stopped, "the water stays where it was");
  // The target is stored when the change starts, so after a stop potColor and the visible water
  // differ, and no tube is made.
  EXPECT_FALSE(MagicSkin::SameColor(pot->potColor, mixed)) << "potColor holds the new mix";
  EXPECT_EQ(MadeTubes().size(), 1u);
}

TEST_F(PotTest, APotionJumpsInFizzlesAndIsSpatOutBesideThePot) {
  SandboxObject* potion = MakeTool("MagicPotions_P007_001", "MagicPotions");
  const int before = pot->dropTubeCount;
  pot->StartCustomActionContact(contact, potion, nullptr);
  EXPECT_EQ(pot->dropTubeCount, before) << "only tubes are counted";
  Run(0.3f);
  EXPECT_LT(potion->transform()->LocalScale().x, 1.0f) << "it shrinks as it jumps";
  Run(0.3f);
  EXPECT_EQ(Plays("P007Magic_fail"), 1);
  EXPECT_EQ(Spawns("Particles/Prefabs/P007Magic/P007_ColorBuling.prefab"), 1);
  // The effect is given a fixed life of five seconds in place of destroying itself.
  EXPECT_EQ(spawned.back().destroyTime, 5.0f);
  EXPECT_FALSE(spawned.back().autoDestroy);
  // Unlike a tube, a potion survives its jump. The checks below cover what the jump altered:
  // scale, parent, touches and landing sound are all put back.
  ASSERT_TRUE(potion->gameObject());
  const Vector3 at = potion->transform()->Position();
  // The spot varies, so anywhere within half a unit to either side and a quarter to half a unit
  // below is accepted.
  EXPECT_GE(at.x, -0.5f);
  EXPECT_LE(at.x, 0.5f);
  EXPECT_GE(at.y, -0.5f);
  EXPECT_LE(at.y, -0.25f);
  EXPECT_EQ(potion->transform()->LocalScale().x, 1.0f);
  EXPECT_EQ(potion->transform()->Parent(), world->transform());
  EXPECT_TRUE(potion->mainSlot()->eventCollider()->Enabled());
  EXPECT_FALSE(potion->configs().sound.customFallSound) << "its landing sounds again";
}

TEST_F(PotTest, AListedVarietyIsSwallowedAndAnIgnoredOneLeftAlone) {
  SandboxObject* swallowed = MakeTool("Sweet", "Swallowed");
  // Held in a Ref because the pot destroys the object.
  engine::Ref<SandboxObject> ref(swallowed);
  pot->StartCustomActionContact(contact, swallowed, nullptr);
  Run(0.6f);
  EXPECT_FALSE(ref) << "swallowed";
  EXPECT_EQ(Spawns("Particles/Prefabs/P007Magic/P007_ColorFail.prefab"), 1);

  SandboxObject* ignored = MakeTool("Stone", "Ignored", {2, 2});
  pot->StartCustomActionContact(contact, ignored, nullptr);
  // The same wait that was enough to swallow the first object. The second has not moved, and the
  // fail sound still counts one.
  Run(0.6f);
  EXPECT_EQ(ignored->transform()->Position().x, 2.0f);
  EXPECT_EQ(ignored->transform()->Position().y, 2.0f);
  EXPECT_EQ(ignored->transform()->Parent(), world->transform());
  EXPECT_EQ(Plays("P007Magic_fail"), 1);
}

// The second contact arrives while the first jump is running and is ignored; otherwise one tube
// would be counted twice.
TEST_F(PotTest, ATubeJumpingInCannotBeDroppedAgain) {
  SandboxObject* tube = Drop("SkinColorTube_P007_003");
  pot->StartCustomActionContact(contact, tube, nullptr);
  EXPECT_EQ(pot->dropTubeCount, 1);
}

class SpoonTest : public PotTest {
 protected:
  // Gives an empty spoon: the liquid exists but is hidden until the pot fills it.
  CustumActionSpoon* MakeSpoon() {
    SandboxObject* obj = MakeTool("MagicSpoon", "MagicSpoon");
    GameObject* dose = GameObject::Create("Liquid", obj->transform());
    auto* liquid = dose->AddComponent<engine::SpriteRenderer>();
    dose->SetActive(false);
    auto* spoon = obj->gameObject()->AddComponent<CustumActionSpoon>();
    spoon->liquidSR = liquid;
    return spoon;
  }
};

TEST_F(SpoonTest, ASpoonLaidOnThePotScoopsItsColourAndPaintsADoll) {
  DropAndBlend("SkinColorTube_P007_003");
  CustumActionSpoon* spoon = MakeSpoon();
  // Scooping goes through the placing call, not the contact one, and is complete when that call
  // returns, so no time is run here.
  pot->StartCustomActionAfterPlace(pot->potObj->mainSlot(), ObjOf(spoon), nullptr);
  EXPECT_EQ(pot->spoon.Get(), spoon);
  EXPECT_EQ(spoon->pot.Get(), pot);
  EXPECT_TRUE(spoon->HasDose());
  // The dose copies the water as it looks, its alpha included.
  ExpectColor(spoon->liquidSR->color(), Water());

  Doll doll = MakeDoll();
  spoon->EnterCustomActionContact(doll.head, ObjOf(spoon), nullptr);
  ASSERT_EQ(doll.body().changes.size(), 1u);
  ExpectColor(doll.body().changes[0].color, Water());
  // A coloured dose is applied with saturation 4; the white one in the next test uses 1.5.
  EXPECT_EQ(doll.body().changes[0].saturation, 4.0f);
  EXPECT_EQ(Plays("P007Magic_change"), 1);
  EXPECT_FALSE(spoon->HasDose()) << "one dose";

  spoon->EnterCustomActionContact(doll.head, ObjOf(spoon), nullptr);
  EXPECT_EQ(doll.body().changes.size(), 1u) << "an empty spoon does nothing";
  EXPECT_EQ(Plays("P007Magic_change"), 1);
}

TEST_F(SpoonTest, AWhiteDoseGivesBackTheOutfitsSkin) {
  CustumActionSpoon* spoon = MakeSpoon();
  // White is set straight on the renderer, with no revert tube, so the visible water alone decides
  // what the spoon takes.
  pot->waterSR->SetColor(Color::White());
  pot->StartCustomActionAfterPlace(pot->potObj->mainSlot(), ObjOf(spoon), nullptr);
  Doll doll = MakeDoll();
  spoon->EnterCustomActionContact(doll.head, ObjOf(spoon), nullptr);
  ASSERT_EQ(doll.body().changes.size(), 1u);
  // White is not painted on. It stands for a return to the skin colour of the outfit, here (1,
  // 224/255, 189/255).
  ExpectColor(doll.body().changes[0].color, Color(1, 224.0f / 255.0f, 189.0f / 255.0f, 1));
  EXPECT_EQ(doll.body().changes[0].saturation, 1.5f);
}

}  // namespace
}  // namespace magic_test
