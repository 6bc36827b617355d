// The magic carpet and the elves.

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "scenes/p007_magic/elf_custom_action.h"
#include "scenes/p007_magic/magic_carpet.h"
#include "scenes/p007_magic/tests/magic_toys_fixture.h"
#include "state/sandbox_extensions.h"

namespace magic_toys_test {
namespace {

// A carpet with three looks, a moving part, sparkles and a seat, put together by hand. Taps reach
// it through the main slot and grown-ups through `onSeat`, but both work on the one `carpet`
// component and its `clickIndex`, so a test may mix the two.
class CarpetTest : public MagicToysFixture {
 protected:
  CarpetTest() {
    carpetObj = MakeObject("MagicCarpet", {0, 0}, {3, 1}, {{"_variety", "MagicCarpet"}});
    // The looks under the main slot.
    for (const char* look : {"Red", "Blue", "Green"}) GameObject::Create(look, carpetObj->mainSlot()->transform());
    part = GameObject::Create("Ani", carpetObj->transform())->transform();
    // The resting height that the tests measure from: the part has to rise above 0.5 in flight and
    // be back at 0.5 after landing.
    part->SetLocalPosition({0, 0.5f, 0});
    sparkles = GameObject::Create("Sparkles", carpetObj->transform());
    // Off from the start, so that an active sparkles object can stand for "flying" in the tests
    // below.
    sparkles->SetActive(false);
    seat = MakeSlot(carpetObj, "Container", Tag::Seat, {0, 0.6f}, {2, 0.5f});
    carpet = carpetObj->mainSlot()->gameObject()->AddComponent<MagicCarpetActionAfterClickSlot>();
    carpet->container = seat;
    carpet->aniTrans = part;
    carpet->endPosY = 1.5f;
    carpet->parGO = sparkles;
    onSeat = carpetObj->gameObject()->AddComponent<CustomActionAfterPlaceMagicCarpet>();
    // This reference joins the seat to the carpet; placing or leaving on the seat then counts on
    // the same `clickIndex` as a tap.
    onSeat->magicCarpetActionAfterClickSlot = carpet;
    host.Step();
  }
  // Reads the look from the object's saved data, under the key of the switcher itself, and not
  // from the live component. The index begins at -1, which is no look, so a lookup that leaves it
  // alone cannot pass for look 0.
  int SavedLook() const {
    int32_t index = -1;
    Sandbox::Extensions::GetExtraData(carpetObj->objectSerializeInfo(), carpet->switchActiveChild->SaveKey(), index);
    return index;
  }
  SandboxObject* Adult(const std::string& name) { return MakeObject(name, {0, 1}, {0.5f, 1}, {{"_variety", "Adult"}}); }
  void Sit(SandboxObject* doll) { PlaceOn(*onSeat, seat, doll); }
  void Leave(SandboxObject* doll) { LeaveFrom(*onSeat, seat, doll); }

  SandboxObject* carpetObj = nullptr;
  MagicCarpetActionAfterClickSlot* carpet = nullptr;
  CustomActionAfterPlaceMagicCarpet* onSeat = nullptr;
  engine::Transform* part = nullptr;
  GameObject* sparkles = nullptr;
  SandboxSlot* seat = nullptr;
};

TEST_F(CarpetTest, ATapTakesOffWithTheNextLookAndASecondTapLandsIt) {
  ASSERT_EQ(carpet->slot.Get(), carpetObj->mainSlot()) << "the slot on the carpet's own object";
  Tap(carpetObj->mainSlot());
  // An odd count means flying and an even one landed: 0 at rest, 1 after this tap, 2 after the
  // next.
  EXPECT_EQ(carpet->clickIndex, 1);
  EXPECT_EQ(carpet->switchActiveChild->currentIndex, 1);
  EXPECT_EQ(SavedLook(), 1);
  EXPECT_TRUE(sparkles->ActiveSelf());
  EXPECT_TRUE(carpet->tween.IsPlaying());
  host.StepSeconds(0.5f);
  // A loose bound on purpose: the part must have climbed at least 0.1 from 0.5, whatever curve the
  // hover follows towards its end.
  EXPECT_GT(LocalY(part), 0.6f) << "hovering up from where it rested";

  Tap(carpetObj->mainSlot());
  EXPECT_EQ(carpet->clickIndex, 2);
  EXPECT_FALSE(sparkles->ActiveSelf());
  // The hover has to stop within the tap itself, before another frame runs; the part then gets
  // 0.55 seconds to be back at rest.
  EXPECT_FALSE(carpet->tween.IsPlaying());
  host.StepSeconds(0.55f);
  EXPECT_NEAR(LocalY(part), 0.5f, 1e-4f);
  EXPECT_EQ(carpet->switchActiveChild->currentIndex, 1) << "landing keeps the look";
}

TEST_F(CarpetTest, SixSwitchesBringTheCounterBackToZeroAndKeepItsMeaning) {
  std::vector<int> counts;
  std::vector<bool> flying;
  // Seven taps, so that the step from 5 to 0 and the one after it are both seen. The wrap has to
  // come after an odd count: were it to go from 6 to 0, two even counts would follow each other
  // and a tap would change nothing.
  for (int i = 0; i < 7; ++i) {
    Tap(carpetObj->mainSlot());
    counts.push_back(carpet->clickIndex);
    flying.push_back(sparkles->ActiveSelf());
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(flying, (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(CarpetTest, GrownUpsTakeItOffAndOnlyTheLastOneLeavingLandsIt) {
  SandboxObject* mum = Adult("Mum");
  SandboxObject* dad = Adult("Dad");
  Sit(mum);
  EXPECT_EQ(carpet->clickIndex, 1);
  EXPECT_TRUE(sparkles->ActiveSelf());
  Sit(dad);
  // A second grown-up must not act like a second tap, which would make the count 2 and land the
  // carpet under them both.
  EXPECT_EQ(carpet->clickIndex, 1) << "already flying";
  EXPECT_EQ(carpet->switchActiveChild->currentIndex, 1);
  // Mum started the flight but Dad is still seated, so it goes on: what matters is whether a
  // grown-up remains, not who took off.
  Leave(mum);
  EXPECT_EQ(carpet->clickIndex, 1);
  EXPECT_TRUE(carpet->tween.IsPlaying());
  Leave(dad);
  EXPECT_EQ(carpet->clickIndex, 2);
  EXPECT_FALSE(sparkles->ActiveSelf());
}

TEST_F(CarpetTest, TappedOffWithAGrownUpOnItTheGrownUpLeavingDoesNothing) {
  SandboxObject* mum = Adult("Mum");
  Sit(mum);
  // The tap lands the carpet with Mum still aboard, taking the count from 1 to 2.
  Tap(carpetObj->mainSlot());
  EXPECT_EQ(carpet->clickIndex, 2);
  Leave(mum);
  // Had her leaving switched the carpet regardless of its state, the count would be 3 and the
  // empty carpet would take off.
  EXPECT_EQ(carpet->clickIndex, 2);
  EXPECT_FALSE(sparkles->ActiveSelf());
}

TEST_F(CarpetTest, OnlyGrownUpsOnTheCarpetSwitchIt) {
  SandboxObject* cat = MakeObject("Cat", {0, 1}, {0.3f, 0.3f}, {{"_variety", "Pet"}});
  Sit(cat);
  EXPECT_EQ(carpet->clickIndex, 0);
  SandboxObject* rug = MakeObject("Rug", {5, 0}, {2, 1}, {{"_variety", "Rug"}});
  // Here the placed object is a grown-up but the slot belongs to a rug, so the hook has to check
  // the slot's owner as well as the sitter.
  onSeat->StartCustomActionAfterPlace(rug->mainSlot(), Adult("Mum"), nullptr);
  EXPECT_EQ(carpet->clickIndex, 0);
}

// A ground to stand on and a maker of elves. The behaviour depends on where the elf is when it
// goes live, so each test picks its height and slot first.
class ElfTest : public MagicToysFixture {
 protected:
  ElfTest() {
    // Goes by the slot's tag alone, so a shelf's floor or seat is not accepted as ground.
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
  }
  // An elf at world height `y`, made live on `on` (none: on no slot).
  ElfCustomAction* Elf(float y, SandboxSlot* on = nullptr, float endPosY = 4.0f) {
    SandboxObject* obj = MakeObject("Elf", {0, y}, {0.3f, 0.5f}, {{"_variety", "Animal"}});
    // Kept off while it is put together, because an elf may fly as soon as it starts: its slot,
    // height and `dur` must be in place by then.
    obj->gameObject()->SetActive(false);
    GameObject::Create("Sounds", obj->transform());
    if (on != nullptr) Hold(on, obj);
    auto* elf = obj->gameObject()->AddComponent<ElfCustomAction>();
    elf->flySoundEventName = "P007Magic_ElfFly";
    elf->endPosY = endPosY;
    elf->dur = 2.0f;
    obj->gameObject()->SetActive(true);
    host.Step();
    // Each call replaces the last elf here, so `Y()` follows the newest one.
    elfObj = obj;
    return elf;
  }
  float Y() const { return elfObj->transform()->Position().y; }

  SandboxObject* ground = nullptr;
  SandboxObject* elfObj = nullptr;
};

TEST_F(ElfTest, TheFlightTakesItsShareOfDurButAtLeastHalf) {
  struct Case {
    float from;
    float seconds;
  };
  // At 10 the elf is above its height of 4 and does not take off by itself, which leaves the test
  // a quiet start.
  ElfCustomAction* elf = Elf(10.0f, ground->mainSlot());
  // The time is `dur` times the part of the height still to go: from 1 it is 2 * 3 / 4 = 1.5. From
  // 3.9 that gives 0.05, raised to 1, and from -4 it gives 4, so there is a lower limit but no cap
  // at `dur`.
  for (const Case& c : {Case{0.0f, 2.0f}, Case{1.0f, 1.5f}, Case{3.9f, 1.0f}, Case{-4.0f, 4.0f}}) {
    SCOPED_TRACE(c.from);
    EXPECT_FLOAT_EQ(elf->FlightSeconds(c.from), c.seconds);
  }
}

TEST_F(ElfTest, LetGoAtOrAboveItsHeightItDoesNotFly) {
  ElfCustomAction* elf = Elf(10.0f, ground->mainSlot());
  sounds.played.clear();
  // Exactly 4 is the edge case: being at the height already counts as arrived.
  elf->Fly(4.0f);
  elf->Fly(5.0f);
  EXPECT_FALSE(elf->tween.IsActive());
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(ElfTest, JustBelowItsHeightTheFlightStillTakesHalfOfDur) {
  ElfCustomAction* elf = Elf(10.0f, ground->mainSlot());
  elfObj->transform()->SetPosition({0, 3.9f, 0});
  sounds.played.clear();
  elf->StartCustomActionAfterGround(ground->mainSlot(), elfObj, nullptr);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P007Magic_ElfFly"});
  EXPECT_FLOAT_EQ(elf->tween.Duration(), 1.0f);
  host.StepSeconds(0.5f);
  EXPECT_LT(Y(), 4.0f);
  host.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Y(), 4.0f);
  // One more frame after the end, in which the finished flight is dropped and the stop sound comes
  // a second time.
  host.Step();
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P007Magic_ElfFly", "P007Magic_ElfFly_Stop", "P007Magic_ElfFly_Stop"}))
      << "on completion and again as the finished flight goes";
}

TEST_F(ElfTest, AtStartAnElfOnNoSlotAPlatformOrTheGroundFliesAndOnOtherSlotsNot) {
  SandboxObject* shelf = MakeObject("Shelf", {5, 0}, {2, 2});
  struct Case {
    const char* on;
    SandboxSlot* slot;
    bool flies;
  };
  for (const Case& c : {Case{"nothing", nullptr, true}, Case{"ground", ground->mainSlot(), true},
                        Case{"platform", MakeSlot(shelf, "Top", Tag::Platform, {0, 1}, {2, 0.2f}), true},
                        Case{"floor", MakeSlot(shelf, "Floor", Tag::Floor, {0, 0}, {2, 0.2f}), false},
                        Case{"seat", MakeSlot(shelf, "Seat", Tag::Seat, {0, 0.5f}, {2, 0.2f}), false}}) {
    SCOPED_TRACE(c.on);
    ElfCustomAction* elf = Elf(0.0f, c.slot);
    EXPECT_EQ(elf->tween.IsActive(), c.flies);
    if (c.flies) {
      EXPECT_FLOAT_EQ(elf->tween.Duration(), 2.0f) << "from 0, the whole of dur";
    }
  }
}

TEST_F(ElfTest, PlacedOnASlotItFliesThroughThePlaceHook) {
  Elf(10.0f, ground->mainSlot());
  ASSERT_TRUE(Sandbox::SandboxObjectBehaviourHooks::elfFly);
  // The elf itself stands at 10, so it can fly only because the hook passes on the given height of
  // 1.
  Sandbox::SandboxObjectBehaviourHooks::elfFly(*elfObj, 1.0f);
  EXPECT_TRUE(elfObj->GetComponent<ElfCustomAction>()->tween.IsActive());
}

TEST_F(ElfTest, ADragASleepOrLeavingTheGroundStopsTheFlightWhereItIs) {
  using Stop = void (ElfCustomAction::*)(SandboxSlot*, SandboxObject*, SandboxBehaviour*);
  // The casts give the three methods one pointer type, so that one loop can run them all.
  for (Stop stop : {static_cast<Stop>(&ElfCustomAction::StartCustomActionDrag), static_cast<Stop>(&ElfCustomAction::StartCustomActionSleep),
                    static_cast<Stop>(&ElfCustomAction::EndCustomActionAfterGround)}) {
    ElfCustomAction* elf = Elf(0.0f);
    host.StepSeconds(0.5f);
    const float reached = Y();
    EXPECT_GT(reached, 0.0f);
    sounds.played.clear();
    (elf->*stop)(nullptr, elfObj, nullptr);
    // One stop sound only, unlike a flight that runs to its end, which gives two.
    EXPECT_EQ(sounds.played, std::vector<std::string>{"P007Magic_ElfFly_Stop"});
    host.StepSeconds(0.5f);
    // Half a second on, the height is unchanged: the elf neither drops back nor carries on to 4.
    EXPECT_FLOAT_EQ(Y(), reached);
  }
}

TEST_F(ElfTest, AHeightOfZeroOrBelowIsATemplateFaultAndTheFlightTakesHalfOfDur) {
  ElfCustomAction* elf = Elf(10.0f, ground->mainSlot(), 0.0f);
  // From -3 the elf is below its height and flies, but no share can be taken of a height of zero,
  // so the time falls back to half of 2.
  elf->Fly(-3.0f);
  EXPECT_FLOAT_EQ(elf->tween.Duration(), 1.0f);
  EXPECT_TRUE(log.Contains("endPosY"));
}

TEST_F(ElfTest, APlantPlaysItsAnimationWhenItLandsOnTheGround) {
  SandboxObject* plant = MakeObject("ElfPlant", {0, 0});
  auto* skeleton = GameObject::Create("Spine", plant->transform())->AddComponent<engine::SkeletonAnimation>();
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  data->skeletonJson = engine::Json::parse(R"({ "bones": [ { "name": "root" } ], "skins": [ { "name": "default", "attachments": {} } ] })");
  // The animation is listed on the asset and not in the JSON above; its name must match
  // `animationName` below.
  data->animations = {{"grow", 1.0f}};
  skeleton->skeletonDataAsset = data;
  auto* once = plant->gameObject()->AddComponent<PlaySkeletonAnimationOnce>();
  once->skeletonAnimation = skeleton;
  once->animationName = "grow";
  once->soundEventName = "P007Magic_ElfPlant";
  auto* plants = plant->gameObject()->AddComponent<CustomActionElfPlants>();
  plants->playSkeletonAnimationOnce = once;
  host.Step();
  plants->StartCustomActionAfterGround(ground->mainSlot(), plant, nullptr);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P007Magic_ElfPlant"});
  plants->EndCustomActionAfterGround(ground->mainSlot(), plant, nullptr);
  EXPECT_TRUE(once->isPlaying()) << "landing's end does nothing";
}

}  // namespace
}  // namespace magic_toys_test
