// The shampoo chair: the basin's level, wet hair by length with the colour kept, what a seated
// doll drops with the water off and on, one doll at a time, and the saved water.

#include "effects/animator/animator_hash_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/asset_store.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/p154_salon/custom_action_shampoo_chair.h"
#include "scenes/p154_salon/tests/salon_fixture.h"
#include "state/sandbox_extensions.h"

namespace salon_test {
namespace {

using Chair = CustomActionShampooChair;

// The tests play the place behaviour's part by calling the chair's seat handlers themselves, and
// step the host through the timed fill, drain and seating delay.
class ShampooChairTest : public SalonFixture {
 protected:
  ShampooChairTest() {
    // 12 and 20 are short hair and 30 is long. 45 and the wet styles 96 and 98 are left out of the
    // table on purpose, since they must stay as they are.
    HairTable({12, 20}, {30});
    // What falls off lands on no slot here.
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }

  Chair* MakeChair() {
    SandboxObject* obj = NewObject("Obj_P154_ShampooChair", {3, 0, 0}, world->transform(), {{"_path", "Objects/Chair.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {2, 1}, {{"_isMain", true}});
    SandboxSlot* child = NewSlot(obj, "ChildSeat", {-0.3f, 0.2f, 0}, {0.6f, 0.4f}, {{"_slotTag", static_cast<int>(Tag::Bed)}});
    SandboxSlot* adult = NewSlot(obj, "AdultSeat", {0.3f, 0.2f, 0}, {0.6f, 0.4f}, {{"_slotTag", static_cast<int>(Tag::Bed)}});
    // The tap slot's name is the first part of the key the water is saved under, and its object
    // holds the saved value.
    SandboxSlot* tap = NewSlot(obj, "Tap", {1, 1, 0}, {0.2f, 0.2f});
    GameObject* on = GameObject::Create("Running", obj->transform());
    GameObject* off = GameObject::Create("Closed", obj->transform());
    GameObject* water = GameObject::Create("Water", obj->transform());
    // Made for this chair alone, so chairs in one test do not share a material.
    water->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(
        engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Sprites/Default")));
    auto* chair = obj->gameObject()->AddComponent<Chair>();
    chair->childSlot = child;
    chair->adultSlot = adult;
    chair->waterSlot = tap;
    chair->stopcockGO = on;
    chair->emptyGO = off;
    chair->liquidTf = water->transform();
    auto* spray = GameObject::Create("Spray", obj->transform())->AddComponent<engine::ParticleSystem>();
    // Must be off before the activation. Otherwise the spray could play by itself, and the checks
    // of isPlaying would say nothing about the chair.
    spray->main().playOnAwake = false;
    chair->ps = spray;
    Activate(obj);
    host.Step();
    return chair;
  }
  // Seats the doll in the chair's adult seat as the place behaviour would, and waits the 0.02 s.
  void Seat(Chair* chair, SandboxObject* doll) {
    // The doll has to be in the slot before the handler is called, as after a real placement.
    Hold(chair->adultSlot.Get(), doll);
    chair->StartCustomActionAfterPlace(chair->adultSlot.Get(), doll, nullptr);
    host.StepSeconds(0.05f);
  }
};

TEST_F(ShampooChairTest, TheBasinFillsInThreeSecondsAndEmptiesTwoSecondsAfterAFourSecondWait) {
  Chair* chair = MakeChair();
  // 0.05 is the level of the empty basin and 0.74 that of the full one.
  EXPECT_FLOAT_EQ(chair->liquidProgress(), 0.05f);
  chair->ClickWater();
  EXPECT_TRUE(chair->stopcockGO->ActiveSelf());
  EXPECT_FALSE(chair->emptyGO->ActiveSelf());
  host.StepSeconds(1.5f);
  // Halfway through, the level only has to lie between the two ends, which shows a gradual rise
  // without fixing its curve.
  EXPECT_GT(chair->liquidProgress(), 0.05f);
  EXPECT_LT(chair->liquidProgress(), 0.74f);
  // 1.5 + 1.6 = 3.1 s, just past the three seconds of filling.
  host.StepSeconds(1.6f);
  EXPECT_NEAR(chair->liquidProgress(), 0.74f, 1e-4f);
  chair->ClickWater();
  host.StepSeconds(3.9f);
  EXPECT_NEAR(chair->liquidProgress(), 0.74f, 1e-4f) << "the water stays 4 s";
  // 3.9 + 2.2 = 6.1 s after the tap was closed, just past the 4 s wait and the 2 s of sinking.
  host.StepSeconds(2.2f);
  EXPECT_NEAR(chair->liquidProgress(), 0.05f, 1e-4f);
}

TEST_F(ShampooChairTest, TurningTheWaterOffAndOnWithinFourSecondsNeverLetsItSink) {
  Chair* chair = MakeChair();
  chair->ClickWater();
  host.StepSeconds(3.1f);
  chair->ClickWater();
  // Half a second before the water would start to sink.
  host.StepSeconds(3.5f);
  chair->ClickWater();
  // Watches for 6 s in steps of 0.2 s. A drain left over from the closed tap would start 0.5 s
  // into the loop and take 2 s, so several of these checks would catch it.
  for (int i = 0; i < 30; ++i) {
    host.StepSeconds(0.2f);
    ASSERT_NEAR(chair->liquidProgress(), 0.74f, 1e-4f);
  }
}

TEST_F(ShampooChairTest, RunningWaterWetsShortAndLongHairAndKeepsOtherHairAndTheColour) {
  struct Case {
    int hair, expected;
  };
  // Short hair becomes 96 and long hair 98. -20 counts as style 20, so the sign does not matter.
  // 96 and 98 are wet already, and 45 has no known length, so those three stay.
  for (const Case& c : {Case{12, 96}, Case{-20, 96}, Case{30, 98}, Case{96, 96}, Case{98, 98}, Case{45, 45}}) {
    Chair* chair = MakeChair();
    SandboxObject* doll = MakeDoll({3, 0}, c.hair, 4);
    Seat(chair, doll);
    // The hair is checked without a step, so opening the tap must wet a doll already seated at
    // once.
    chair->ClickWater();
    EXPECT_EQ(Cloth(doll)->HairIndex(), c.expected) << "hair " << c.hair;
    EXPECT_EQ(Cloth(doll)->HairMatIndex(), 4) << "the colour stays";
    engine::Object::DestroyImmediate(doll->gameObject());
    engine::Object::DestroyImmediate(chair->gameObject());
  }
}

TEST_F(ShampooChairTest, SeatedWithTheWaterOffSheDropsWhatSheHoldsButKeepsHairAndRollerUntilItRuns) {
  Chair* chair = MakeChair();
  SandboxObject* doll = MakeDoll({3, 0}, 12);
  SandboxObject* toy = Wear(doll, "HandL", "Toy");
  SandboxObject* wings = Wear(doll, "Wings", "Wings002");
  SandboxObject* hat = Wear(doll, "HeadWear", "HeadWear001");
  SandboxObject* roller = Wear(doll, "HairRoll", "HairRoll");
  // With the water off, the toy, wings and hat fall, but the roller stays because her hair is
  // still dry.
  Seat(chair, doll);
  EXPECT_EQ(toy->belongSlot(), nullptr);
  EXPECT_EQ(wings->belongSlot(), nullptr);
  EXPECT_EQ(hat->belongSlot(), nullptr);
  EXPECT_EQ(roller->belongSlot(), doll->FindSlot("HairRoll"));
  EXPECT_EQ(Cloth(doll)->HairIndex(), 12);
  EXPECT_FALSE(chair->childSlot->gameObject()->ActiveSelf()) << "one doll at a time";

  chair->ClickWater();
  // Wetting her hair is also what takes the roller off, in the same click.
  EXPECT_EQ(Cloth(doll)->HairIndex(), 96);
  EXPECT_EQ(roller->belongSlot(), nullptr);
  EXPECT_TRUE(chair->ps->main().loop && chair->ps->isPlaying()) << "the spray runs over a seated doll";

  // The doll leaves the slot before the end handler runs, the reverse of the seating order.
  chair->adultSlot->RemoveObject(doll, nullptr);
  chair->EndCustomActionAfterPlace(chair->adultSlot.Get(), doll, nullptr);
  EXPECT_TRUE(chair->childSlot->gameObject()->ActiveSelf());
  // Only the loop is checked, since a particle system that no longer loops still plays out its
  // current cycle.
  EXPECT_FALSE(chair->ps->main().loop);
}

// The doll's animator names her pose "aniBodyNum"; the place behaviour leaves her lying (99).
TEST_F(ShampooChairTest, ASeatedDollIsPutIntoHerIdlePose) {
  Chair* chair = MakeChair();
  SandboxObject* doll = MakeDoll({3, 0}, 12);
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  // An animator takes values only for parameters its controller declares, so without this entry
  // neither the 99 nor the chair's 0 would be kept.
  controller->parameters = {{"aniBodyNum", engine::AnimatorControllerParameterType::Int}};
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  engine::AnimatorState idle;
  idle.name = "aniIdle";
  layer.states = {idle};
  controller->layers = {layer};
  auto* animator = doll->mainSlot()->gameObject()->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  const int body = AnimatorHashIDs::instance()->bodyInt;
  // Any value other than 0 would do; it shows that the 0 read later was really set by the chair.
  animator->SetInteger(body, 99);
  Seat(chair, doll);
  EXPECT_EQ(animator->GetInteger(body), 0);
  engine::Object::DestroyImmediate(doll->gameObject());
  engine::Object::DestroyImmediate(chair->gameObject());
}

TEST_F(ShampooChairTest, SeatedUnderRunningWaterSheLosesRollerAndHeadWearAfterAMoment) {
  Chair* chair = MakeChair();
  chair->ClickWater();
  EXPECT_FALSE(chair->ps->isPlaying()) << "no spray without a doll";
  SandboxObject* doll = MakeDoll({3, 0}, 30);
  SandboxObject* hat = Wear(doll, "HeadWear", "HeadWear001");
  SandboxObject* roller = Wear(doll, "HairRoll", "HairRoll");
  // Written out instead of calling Seat, which already waits past the 0.02 s and would hide the
  // moment before.
  Hold(chair->adultSlot.Get(), doll);
  chair->StartCustomActionAfterPlace(chair->adultSlot.Get(), doll, nullptr);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 30) << "not before 0.02 s";
  host.StepSeconds(0.05f);
  EXPECT_EQ(Cloth(doll)->HairIndex(), 98);
  EXPECT_EQ(hat->belongSlot(), nullptr);
  EXPECT_EQ(roller->belongSlot(), nullptr);
}

TEST_F(ShampooChairTest, RunningWaterIsSavedAndTheBasinIsFullAtOnceOnTheNextVisit) {
  Chair* chair = MakeChair();
  chair->ClickWater();
  chair->Serialize();
  EXPECT_EQ(chair->SaveKey(), "Tap_LiquidState_CustomActionShampooChair");
  bool saved = false;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(chair->waterSlot->sandboxObject()->objectSerializeInfo(), chair->SaveKey(), saved));
  EXPECT_TRUE(saved);
  // The first chair is gone before the second is made, so the saved value copied below is all that
  // passes between the visits.
  engine::Object::DestroyImmediate(chair->gameObject());

  Chair* again = MakeChair();
  Sandbox::Extensions::UpdateExtraData(again->waterSlot->sandboxObject()->objectSerializeInfo(), again->SaveKey(), saved);
  again->Deserialize();
  EXPECT_TRUE(again->isOpen());
  // No time has passed since Deserialize, so the level was set directly instead of rising for
  // three seconds.
  EXPECT_NEAR(again->liquidProgress(), 0.74f, 1e-4f);
  EXPECT_TRUE(again->stopcockGO->ActiveSelf());
  EXPECT_FALSE(again->ps->isPlaying()) << "the spray waits for a doll";
}

}  // namespace
}  // namespace salon_test
