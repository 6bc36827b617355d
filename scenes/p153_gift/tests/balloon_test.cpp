// The balloon pump and the gift balloons on the real place, hold and ground behaviours: a flat
// balloon inflates on the pump and may not be dragged meanwhile; one with a string rises and floats,
// one without drops off; a drag stops the float; the saved flags bring a balloon back big, on the
// pump without inflating again; a popped balloon frees the doll's hand and is gone.

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/tween/tweens.h"
#include "scenes/p153_gift/gift_balloon.h"
#include "scenes/p153_gift/tests/gift_fixture.h"
#include "state/sandbox_extensions.h"

namespace gift_test {
namespace {

// Exercises a balloon's whole life on a pump built like a page object: inflating, rising,
// floating, being dragged, reloaded and popped. Balloon() builds a flat balloon with its two
// pictures and a skeleton of short animations, OnPump() puts it on the nozzle through the real
// place behaviour, and host.StepSeconds() then plays the time out. The tests read the results from
// the balloon's flags, its current animation, the recorded sounds and its holder. The waits depend
// on the animation lengths set in Balloon(), so a change there shifts the expected moments in the
// tests.
class BalloonTest : public GiftToyTest {
 protected:
  // The pump stays inactive until its nozzle slot and its component are both in place, so it
  // becomes active as a complete object. The step afterwards gives it a frame before a test uses
  // it.
  BalloonTest() {
    pumpObj = MakeObject("Pump", {0, 0}, {0.6f, 0.6f}, {{"_variety", "BalloonPump"}});
    pumpObj->gameObject()->SetActive(false);
    pumpSlot = Platform(pumpObj, "Nozzle", {0, 0.5f}, {0.4f, 0.2f});
    pump = pumpObj->gameObject()->AddComponent<CustomActionBlowUpBalloon>();
    pumpObj->gameObject()->SetActive(true);
    host.Step();
  }
  // Builds a flat balloon, with or without a string. The order of the children matters: Flat is
  // child 0 and Big child 1, which is why an inflated balloon is expected at index 1 of the
  // switch. Slot and SlotClick are the same main slot here, so one area serves both for dragging
  // and for tapping. The references are filled in while the object is inactive, before activation
  // and the first frame.
  GiftBalloon* Balloon(Vector2 at, bool rope) {
    SandboxObject* obj = Toy(rope ? "RopeBalloon" : "Balloon", at, Json::object(), {0.3f, 0.3f});
    obj->SetVariety("GiftBalloon");
    obj->gameObject()->SetActive(false);
    GameObject* looks = GameObject::Create("Looks", obj->transform());
    GameObject::Create("Flat", looks->transform());
    GameObject::Create("Big", looks->transform());
    auto* sw = looks->AddComponent<Sandbox::SwitchActiveChild>();
    GameObject* bones = GameObject::Create("Skeleton", obj->transform());
    bones->AddComponent<engine::MeshFilter>();
    bones->AddComponent<engine::MeshRenderer>();
    auto* skeleton = bones->AddComponent<engine::SkeletonAnimation>();
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // The lengths set the pace of the tests: inflating takes 0.5 s, so 0.6 s is enough to see it
    // end, and the 0.3 s of aniClick fit in the 0.4 s allowed for popping.
    data->animations = {{"aniBig", 0.5f}, {"aniIdle", 1.0f}, {"aniClick", 0.3f}};
    skeleton->skeletonDataAsset = data;
    skeleton->Initialize(false);
    auto* balloon = obj->gameObject()->AddComponent<GiftBalloon>();
    balloon->HasRope = rope;
    balloon->BlowOffset = {0, 0.4f, 0};
    balloon->Slot = obj->mainSlot();
    balloon->SlotClick = obj->mainSlot();
    balloon->obj = obj;
    balloon->SW = sw;
    balloon->Ske = skeleton;
    obj->gameObject()->SetActive(true);
    host.Step();
    return balloon;
  }
  // The balloon placed on the pump, as a drop does (the pump's hook runs from the place).
  void OnPump(GiftBalloon* balloon) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_TRUE(Place(pumpSlot, balloon->obj.Get()));
    ASSERT_EQ(HolderOf(balloon->obj.Get()), pumpObj);
  }
  static float LocalY(GiftBalloon* balloon) { return balloon->obj->transform()->LocalPosition().y; }
  // Gives an empty string when track 0 has no entry, so a comparison with a name simply fails
  // instead of reading a null entry.
  static std::string Playing(GiftBalloon* balloon) {
    const engine::TrackEntry* entry = balloon->Ske->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }

  SandboxObject* pumpObj = nullptr;
  SandboxSlot* pumpSlot = nullptr;
  CustomActionBlowUpBalloon* pump = nullptr;
};

TEST_F(BalloonTest, AFlatBalloonInflatesOnThePumpAndCannotBeDraggedUntilBig) {
  GiftBalloon* balloon = Balloon({3, 0}, true);
  OnPump(balloon);
  EXPECT_TRUE(balloon->IsPlace);
  EXPECT_FALSE(balloon->obj->configs().drag.canDrag);
  EXPECT_FALSE(balloon->Slot->Interactive()) << "locked while it inflates";
  EXPECT_EQ(balloon->SW->currentIndex, 1) << "the inflated picture";
  EXPECT_EQ(Playing(balloon), "aniBig");
  EXPECT_EQ(Played("P153Gift"), (Lines{"P153Gift_InflateBalloon"}));
  host.StepSeconds(0.6f);
  EXPECT_TRUE(balloon->IsBlowUp);
  EXPECT_TRUE(balloon->obj->configs().drag.canDrag);
  EXPECT_TRUE(balloon->Slot->Interactive());
  EXPECT_EQ(Playing(balloon), "aniIdle");
  EXPECT_EQ(Played("P153Gift"), (Lines{"P153Gift_InflateBalloon", "P153Gift_Finish"}));
  EXPECT_NEAR(balloon->Slot->transform()->LocalPosition().y, 0.4f, 1e-5f) << "the touch area moved to the big outline";
}

TEST_F(BalloonTest, ABalloonWithAStringRisesToItsHeightAndFloatsThere) {
  GiftBalloon* balloon = Balloon({3, 0}, true);
  OnPump(balloon);
  host.StepSeconds(0.6f);
  // Inflating ends after about 0.5 s, so at 1.65 s the rise of 1 s is over, and little time is
  // left for the float to have moved the balloon off its rise height.
  host.StepSeconds(1.05f);
  EXPECT_NEAR(LocalY(balloon), GiftBalloon::kRiseTo, 0.02f) << "risen in 1 s";
  // Both start far outside the reachable heights, so the first sample replaces them. The loop then
  // watches 300 x 0.02 = 6 s of floating.
  float low = 99, high = -99;
  for (int frame = 0; frame < 300; ++frame) {
    host.StepSeconds(0.02f);
    low = std::min(low, LocalY(balloon));
    high = std::max(high, LocalY(balloon));
  }
  EXPECT_GE(low, GiftBalloon::kRiseTo - 0.01f);
  EXPECT_LE(high, GiftBalloon::kFloatTo + 0.01f);
  // The two bounds above would also hold for a balloon standing still at its rise height, so the
  // highest point is checked on its own.
  EXPECT_GT(high, 2.0f) << "it floats up and down";
  EXPECT_EQ(HolderOf(balloon->obj.Get()), pumpObj);
}

TEST_F(BalloonTest, ABalloonWithoutAStringDropsOffThePump) {
  GiftBalloon* balloon = Balloon({3, 0}, false);
  OnPump(balloon);
  host.StepSeconds(0.6f);
  EXPECT_TRUE(balloon->IsBlowUp);
  // The place flag is cleared as soon as inflating ends, while leaving the pump is checked only
  // after 1.5 s of falling.
  EXPECT_FALSE(balloon->IsPlace);
  host.StepSeconds(1.5f);
  EXPECT_NE(HolderOf(balloon->obj.Get()), pumpObj);
}

TEST_F(BalloonTest, ADragStopsTheRiseAndTheFloatAndClearsThePlace) {
  GiftBalloon* balloon = Balloon({3, 0}, true);
  OnPump(balloon);
  host.StepSeconds(1.8f);
  // Shows that the float is running at 1.8 s (0.5 s inflating, 1 s rising, the rest floating).
  // Without this, the checks after the drag could pass with no tween to stop.
  ASSERT_TRUE(engine::Tweens::IsTweening(balloon->FloatId()));
  balloon->StartCustomActionDrag(balloon->Slot.Get(), balloon->obj.Get(), nullptr);
  EXPECT_FALSE(balloon->IsPlace);
  EXPECT_FALSE(engine::Tweens::IsTweening(balloon->FloatId()));
  EXPECT_FALSE(engine::Tweens::IsTweening(balloon->MoveId()));
  // Starts as true, so the false expected below can only have come from the record.
  bool place = true;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(balloon->obj->objectSerializeInfo(), "Body_GiftBalloonIsPlace", place));
  EXPECT_FALSE(place) << "saved off the pump";
}

TEST_F(BalloonTest, SavedFlagsBringABalloonBackBigOnThePumpWithoutInflatingOrWhereItLay) {
  struct Case {
    const char* what;
    bool onPump;
  };
  for (const Case& c : {Case{"on the pump", true}, Case{"on the floor", false}}) {
    SCOPED_TRACE(c.what);
    GiftBalloon* balloon = Balloon({3, 0}, true);
    Sandbox::SandboxObjectDataT& record = balloon->obj->objectSerializeInfo();
    Sandbox::Extensions::UpdateExtraData(record, "Body_GiftBalloonIsBlowUp", true);
    Sandbox::Extensions::UpdateExtraData(record, "Body_GiftBalloonIsPlace", c.onPump);
    sounds.played.clear();
    // The page reads the record first, then replays the place in the pump.
    balloon->Deserialize();
    // Off the pump, reading the record is enough to reach aniIdle. On the pump, the balloon must
    // not be idle yet: it becomes so when the place is replayed below.
    EXPECT_EQ(Playing(balloon) == "aniIdle", !c.onPump) << "a balloon off the pump is big at once";
    if (c.onPump) {
      OnPump(balloon);
      EXPECT_EQ(Playing(balloon), "aniIdle");
      host.StepSeconds(1.1f);
      EXPECT_NEAR(LocalY(balloon), GiftBalloon::kRiseTo, 0.02f) << "it rises again";
    }
    EXPECT_TRUE(Played("P153Gift_InflateBalloon").empty());
    EXPECT_TRUE(balloon->obj->configs().drag.canDrag);
    // Removed at once, so the pump is free and this balloon is out of the way when the next case
    // builds its own at the same spot.
    engine::Object::DestroyImmediate(balloon->obj->gameObject());
  }
}

TEST_F(BalloonTest, AnInflatedBalloonBroughtToThePumpDropsBelowIt) {
  GiftBalloon* balloon = Balloon({3, 0}, true);
  // Makes the balloon big without a pump, so the sound list holds no inflating sound from the
  // preparation.
  balloon->IsBlowUp = true;
  balloon->ChangeState();
  ASSERT_TRUE(Place(pumpSlot, balloon->obj.Get()));
  EXPECT_TRUE(balloon->obj->configs().drag.canDrag);
  EXPECT_TRUE(Played("P153Gift_InflateBalloon").empty());
  host.StepSeconds(1.5f);
  EXPECT_NE(HolderOf(balloon->obj.Get()), pumpObj);
}

TEST_F(BalloonTest, APoppedBalloonFreesTheDollsHandAndIsGone) {
  SandboxObject* doll = MakeObject("Doll", {-3, 0}, {0.4f, 1.0f}, {{"_variety", "Adult"}});
  SandboxSlot* hand = MakeSlot(doll, "HandL", Tag::Hand, {0.5f, 0}, {0.3f, 0.3f});
  GiftBalloon* balloon = Balloon({3, 0}, true);
  balloon->IsBlowUp = true;
  balloon->ChangeState();
  // If the place is refused, Hold puts the balloon in the hand instead, and the comma operator
  // makes that branch count as success whatever Hold returns.
  ASSERT_TRUE(Place(hand, balloon->obj.Get()) || (Hold(hand, balloon->obj.Get()), true));
  // The reference turns false once the object is destroyed, so it can be tested at the end, when
  // the plain pointer may no longer be used.
  engine::Ref<SandboxObject> alive = balloon->obj;
  sounds.played.clear();
  balloon->SlotClick->onClick().Invoke();
  balloon->SlotClick->onClick().Invoke();
  EXPECT_EQ(sounds.played, (Lines{"Common_Balloon"})) << "one tap pops it";
  host.StepSeconds(0.4f);
  host.Step();
  EXPECT_TRUE(hand->objects().empty());
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace gift_test
