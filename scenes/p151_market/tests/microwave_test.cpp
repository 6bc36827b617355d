// The microwave oven on a test engine: an empty oven only shuts, food is cooked at 1.6 s through a
// plate's slot while a packed snack is not, the door opens at 3.1 s, an oven found shut on
// entering cooks again, and the particles of food inside show only through its window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/particle_system_renderer.h"
#include "flow/control_manager.h"
#include "pets/actions/tests/recording_sounds.h"
#include "pets/pet_snack.h"
#include "sandbox/tests/saving_fixture.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p151_market/custom_action_after_click_microwave_oven.h"
#include "scenes/p151_market/market_start_up.h"
#include "sound/sound_gate.h"

namespace market_test {
namespace {

using saving_test::kBall;
using saving_test::kBasket;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;
using Oven = CustomActionAfterClickMicrowaveOven;

constexpr const char* kOven = "Contents/P151Market/Prefabs/Obj_P151_Microwave.prefab";

// Each test gets page P151 without designer objects and an oven template whose parts are found by
// name. The oven component itself is not in the template; PlaceOven adds it, so that a test can
// choose the door's state and the content before it starts.
class MicrowaveTest : public saving_test::SavingTest {
 protected:
  MicrowaveTest() {
    MarketStartUp::Run();
    SoundGate::Install([this] { return &sounds; });
    templates[kOven] = engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P151_Microwave", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kOven + R"(", "_variety": "Microwave"}}],
      "children": [
        {"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                        {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
        {"name": "Container", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                             {"type": "SandboxSlot", "fields": {"_maxObjectCount": 3}}]},
        {"name": "Door", "children": [
          {"name": "Opened", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}}, {"type": "SandboxSlot"}]},
          {"name": "Closed", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}}, {"type": "SandboxSlot"}]}]},
        {"name": "RedLight"}]})");
    ShipDesigner("P151", {});
    Enter(PageNumber::P151);
  }
  // The installed function captures this fixture, so it must be gone before the fixture is.
  ~MicrowaveTest() override { SoundGate::Install({}); }

  // The oven with its door open (or shut), started on the next frame.
  Oven* PlaceOven(bool shut = false, const std::function<void(SandboxObject*)>& fill = {}) {
    // The content is put in by fill before the oven component exists, so the placing itself is not
    // seen by the oven, which finds the food when it starts or when the door is shut.
    SandboxObject* obj = SceneObject(kOven, 1);
    if (fill) fill(obj);
    // Kept inactive while the components are added and wired, so that whatever activation triggers
    // finds the references set and the door's children in agreement with its index.
    obj->gameObject()->SetActive(false);
    auto* door = obj->transform()->Find("Door")->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
    // Index 0 is the child Opened and 1 is Closed, the order of the door's children in the
    // template.
    door->currentIndex = shut ? 1 : 0;
    obj->transform()->Find("Door/Opened")->gameObject()->SetActive(!shut);
    obj->transform()->Find("Door/Closed")->gameObject()->SetActive(shut);
    auto* oven = obj->gameObject()->AddComponent<Oven>();
    oven->DoorOpened = obj->FindSlot("Opened");
    oven->DoorCloseed = obj->FindSlot("Closed");
    oven->DoorCtrl = door;
    oven->Container = obj->FindSlot("Container");
    oven->RedLight = obj->transform()->Find("RedLight")->gameObject();
    oven->RedLight->SetActive(false);
    obj->gameObject()->SetActive(true);
    host.Step();
    return oven;
  }
  // Gives the object a Cooked component, which is what the oven acts on and what IsCooked reads;
  // asking IsCooked about an object without it would dereference null.
  SandboxObject* Food(const char* path = kBall) {
    SandboxObject* food = Make(path, {0, 0});
    food->gameObject()->AddComponent<Runtime::P103::Cooked>();
    return food;
  }
  static bool IsCooked(SandboxObject* food) { return food->gameObject()->GetComponent<Runtime::P103::Cooked>()->IsCooked(); }
  // What the door's slot-click components do on a tap of the open door, then the oven's own listener.
  static void ShutDoor(Oven* oven) {
    // The door is switched first, so the oven's listener already finds it shut, with index 1, when
    // it decides whether to run.
    oven->DoorCtrl->Switch();
    oven->DoorOpened->onClick().Invoke();
  }

  engine::LogCapture log;
  actions_test::RecordingSounds sounds;
};

TEST_F(MicrowaveTest, AnEmptyOvenOnlyShuts) {
  Oven* oven = PlaceOven();
  ShutDoor(oven);
  // Longer than a whole run of 3.1 s, so a run started by mistake would have lit the lamp, played
  // its sounds or opened the door by now.
  host.StepSeconds(3.5f);
  EXPECT_FALSE(oven->RedLight->ActiveSelf());
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_EQ(oven->DoorCtrl->currentIndex, 1) << "the door stays shut";
  EXPECT_TRUE(oven->DoorCloseed->Interactive());
}

TEST_F(MicrowaveTest, FoodIsCookedAtOnePointSixSecondsThroughAPlateButAPackedSnackIsNotAndTheDoorOpensAtThreePointOne) {
  SandboxObject* plate = nullptr;
  SandboxObject* fish = nullptr;
  SandboxObject* snack = nullptr;
  Oven* oven = PlaceOven(false, [&](SandboxObject* obj) {
    // The fish lies in a basket that lies in the oven, so it is reached only by looking into the
    // slots of what is inside. The snack lies directly in the oven and has a Cooked component too,
    // so it is PetSnack alone that spares it.
    plate = Make(kBasket, {0, 0});
    PutInto(plate, obj, "Container");
    fish = Food();
    PutInto(fish, plate, "Inside");
    snack = Food();
    snack->gameObject()->AddComponent<PetSnack>();
    PutInto(snack, obj, "Container");
  });
  ShutDoor(oven);
  EXPECT_TRUE(oven->RedLight->ActiveSelf());
  EXPECT_FALSE(oven->DoorCloseed->Interactive()) << "the shut door is locked while the oven works";
  // The steps add up to checks on both sides of each event: the work sound by 0.15 s, raw at 1.5
  // s, cooked at 1.65 s, still shut at 3.0 s, open at 3.15 s.
  host.StepSeconds(0.15f);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_MicrowaveWork"});
  host.StepSeconds(1.35f);
  EXPECT_FALSE(IsCooked(fish));
  host.StepSeconds(0.15f);
  EXPECT_TRUE(IsCooked(fish)) << "cooked through the plate's slot";
  EXPECT_FALSE(IsCooked(snack)) << "a snack in its package is not cooked";
  host.StepSeconds(1.35f);
  EXPECT_EQ(oven->DoorCtrl->currentIndex, 1);
  host.StepSeconds(0.15f);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P151Market_MicrowaveWork", "P151Market_MicrowaveDone"}));
  EXPECT_FALSE(oven->RedLight->ActiveSelf());
  EXPECT_EQ(oven->DoorCtrl->currentIndex, 0) << "the door opened by itself";
  EXPECT_TRUE(oven->DoorCloseed->Interactive());
}

TEST_F(MicrowaveTest, AnOvenFoundShutWithFoodCooksAgainAndOpens) {
  SandboxObject* food = nullptr;
  // With shut set, the door is at index 1 from the start and nobody taps it; the run begins in the
  // one frame that PlaceOven steps.
  Oven* oven = PlaceOven(true, [&](SandboxObject* obj) {
    food = Food();
    PutInto(food, obj, "Container");
  });
  EXPECT_TRUE(oven->RedLight->ActiveSelf()) << "the run starts with the page";
  host.StepSeconds(1.7f);
  EXPECT_TRUE(IsCooked(food));
  // 1.7 s and 1.5 s make 3.2 s, just past the opening at 3.1 s.
  host.StepSeconds(1.5f);
  EXPECT_EQ(oven->DoorCtrl->currentIndex, 0);
}

TEST_F(MicrowaveTest, FoodPutInShowsItsParticlesOnlyThroughTheWindowAndEverywhereAgainOnceTakenOut) {
  Oven* oven = PlaceOven();
  SandboxObject* food = Food();
  engine::GameObject* smoke = engine::GameObject::Create("Smoke", food->transform());
  auto* particles = smoke->AddComponent<engine::ParticleSystemRenderer>();
  // Switched off so that a search which skips inactive children would miss it.
  smoke->SetActive(false);
  // The hook is called directly, without a real placing, so that nothing but the oven can have
  // changed the mask.
  oven->StartCustomActionAfterPlace(oven->Container.Get(), food, nullptr);
  EXPECT_EQ(particles->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask)
      << "hidden particles too, for when they start";
  oven->EndCustomActionAfterPlace(oven->Container.Get(), food, nullptr);
  EXPECT_EQ(particles->MaskInteraction(), engine::SpriteMaskInteraction::None);
}

TEST_F(MicrowaveTest, CookedFoodPutBackWhileThePageIsRebuiltKeepsItsSmokeInsideTheWindowAfterItStarts) {
  Oven* oven = PlaceOven();
  // Food rebuilt from its record: cooked (its smoke made while its record was read), put back into
  // the oven, and started only on the next frame.
  SandboxObject* food = Food();
  food->configs().drag.isGiver = true;
  // Makes sure that the food has not started yet, since the test is about the order of the two:
  // the oven masks the smoke first, the food's own start comes after.
  ASSERT_FALSE(food->isLoaded());
  engine::GameObject* smoke = engine::GameObject::Create("Smoke", food->transform());
  auto* particles = smoke->AddComponent<engine::ParticleSystemRenderer>();
  oven->StartCustomActionAfterPlace(oven->Container.Get(), food, nullptr);
  // The food must still count as lying in the oven when its start is over, for the mask to be kept
  // or put back.
  food->SetBelongSlot(oven->Container.Get());
  host.Step();
  host.Step();
  ASSERT_TRUE(food->isLoaded());
  EXPECT_EQ(particles->MaskInteraction(), engine::SpriteMaskInteraction::VisibleInsideMask)
      << "the food's own start does not undo the window's mask";

  // The opposite case: put in and taken out again before its first frame. Whatever the oven left
  // waiting for the food's start must then have no effect.
  SandboxObject* gone = Food();
  gone->configs().drag.isGiver = true;
  auto* outside = engine::GameObject::Create("Smoke", gone->transform())->AddComponent<engine::ParticleSystemRenderer>();
  oven->StartCustomActionAfterPlace(oven->Container.Get(), gone, nullptr);
  oven->EndCustomActionAfterPlace(oven->Container.Get(), gone, nullptr);
  host.Step();
  host.Step();
  EXPECT_EQ(outside->MaskInteraction(), engine::SpriteMaskInteraction::None) << "taken out before it started: not masked again";
}

TEST_F(MicrowaveTest, TwoOvensKeepTheirOwnRuns) {
  Oven* first = PlaceOven(false, [&](SandboxObject* obj) { PutInto(Food(), obj, "Container"); });
  EXPECT_NE(first->TweenId(), Oven::kTweenId);
  // A rfind from position 0 that returns 0 means that the id begins with kTweenId. Each oven adds
  // something of its own to it, so ending one oven's tweens by id does not touch another's.
  EXPECT_EQ(first->TweenId().rfind(Oven::kTweenId, 0), 0u);
  SandboxObject* other = Make(kOven, {3, 0});
  auto* second = other->gameObject()->AddComponent<Oven>();
  EXPECT_NE(first->TweenId(), second->TweenId());
  ShutDoor(first);
  // Destroyed while the first oven is running, before any frame has passed. With a shared id, the
  // cleanup of this one would end that run and the door would stay shut.
  engine::Object::DestroyImmediate(other->gameObject());
  host.StepSeconds(3.2f);
  EXPECT_EQ(first->DoorCtrl->currentIndex, 0) << "the other oven going did not end this one's run";
}

}  // namespace
}  // namespace market_test
