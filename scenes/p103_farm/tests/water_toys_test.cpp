// The lake and the fish tank: what goes in bubbles or splashes, lets its own hooks react and bobs
// on the 5 s wave around its saved place; the lake's particles follow the weather.

#include <cmath>

#include "pets/actions/switch_active_child.h"
#include "pets/pet_base.h"
#include "scenes/p103_farm/custom_action_after_place_fish_tank.h"
#include "scenes/p103_farm/custom_action_after_place_lake.h"
#include "scenes/p103_farm/tests/farm_fixture.h"
#include "scenes/shared/toy_kit.h"
#include "state/game_events.h"
#include "state/mossfold_dhe.h"

namespace farm_test {
namespace {

using Runtime::P103::Cooked;
using Swimming = Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming;

// Sits on the object that is put into the water, not on the tank, and writes down which hooks were
// called and in what order.
class FishTankHooks : public engine::Behaviour, public Sandbox::ICustomActionAfterPlaceFishtank {
 public:
  void StartCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override { calls.push_back("start"); }
  void EndCustomActionAfterPlaceFishtank(SandboxSlot*, SandboxObject*, Sandbox::SandboxBehaviour*) override { calls.push_back("end"); }
  std::vector<std::string> calls;
};

class WaterToysTest : public FarmFixture {
 protected:
  // The tank and the lake are separate objects, each with its own main slot. The tests call their
  // place and swim methods directly and pass that slot along, so no drag has to be played out.
  WaterToysTest() {
    SandboxObject* tankObj = NewObject("Tank", {0, 0, 0}, world->transform(), {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_FishTank.prefab"}});
    tankSlot = NewSlot(tankObj, "Body", {0, 0, 0}, {2, 1}, {{"_isMain", true}});
    tank = tankObj->gameObject()->AddComponent<CustomActionAfterPlaceFishTank>();
    Activate(tankObj);
    tankObj->Cull({-100, -100, 200, 200}, true);
    SandboxObject* lakeObj = NewObject("Lake", {10, 0, 0}, world->transform(), {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Lake.prefab"}});
    lakeSlot = NewSlot(lakeObj, "Body", {0, 0, 0}, {4, 2}, {{"_isMain", true}});
    lake = lakeObj->gameObject()->AddComponent<CustomActionAfterPlaceLake>();
    Activate(lakeObj);
    lakeObj->Cull({-100, -100, 200, 200}, true);
    host.Step();
  }

  // An object of the variety resting at local (1, 2) with its belong-slot stamp `stampOffset` ms before now.
  SandboxObject* Thing(const std::string& name, const std::string& variety, int64_t stampOffset = 0) {
    SandboxObject* obj = NewObject(name, {1, 2, 0}, world->transform(), {{"_path", "Contents/Test/" + name + ".prefab"}, {"_variety", variety}});
    NewSlot(obj, "Body", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
    Activate(obj);
    host.Step();
    obj->objectSerializeInfo().BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
    // The stamp says when the object entered its slot, and the wave's phase is counted from it. An
    // offset of 1250 therefore puts the object 1.25 s into the 5 s wave.
    obj->objectSerializeInfo().BelongSlotInfo->Timestamp = ToyKit::SandboxClockMilliseconds() - stampOffset;
    // The wave swings around this saved place, which has to match the object's real position or it
    // would jump on the first frame.
    obj->objectSerializeInfo().LocalPosition = Sandbox::Vec2T{1, 2};
    // The hooks are filed by name, so two objects of the same name in one test would hide each
    // other. The loops below add a number for that reason.
    hooks[name] = obj->gameObject()->AddComponent<FishTankHooks>();
    return obj;
  }
  // The largest distance from the saved place over a 5 s wave.
  Vector2 Swing(SandboxObject* obj) {
    Vector2 most{0, 0};
    // At 64 frames a second, 320 frames are one whole wave, so the top and the bottom are both
    // passed whatever phase the object starts in.
    for (int i = 0; i < 320; ++i) {
      host.Step(1, kFrame);
      const Vector2 p = obj->localPosition();
      most.x = std::max(most.x, std::fabs(p.x - 1));
      most.y = std::max(most.y, std::fabs(p.y - 2));
    }
    return most;
  }

  SandboxSlot* tankSlot = nullptr;
  SandboxSlot* lakeSlot = nullptr;
  CustomActionAfterPlaceFishTank* tank = nullptr;
  CustomActionAfterPlaceLake* lake = nullptr;
  std::map<std::string, FishTankHooks*> hooks;
};

TEST_F(WaterToysTest, ADollSplashesAndNeitherBobsNorHasItsHooksCalled) {
  SandboxObject* doll = Thing("Doll", "Adult");
  tank->StartCustomActionAfterPlace(tankSlot, doll, nullptr);
  EXPECT_TRUE(Played(CustomActionAfterPlaceFishTank::kSplashSound));
  EXPECT_TRUE(tank->upDownObjects().empty());
  // A doll is never taken into the bobbing list, so a full wave must leave it exactly in place.
  // Taking it out again must also cope with an object that was never listed.
  EXPECT_NEAR(Swing(doll).y, 0.0f, 1e-6f);
  tank->EndCustomActionAfterPlace(tankSlot, doll, nullptr);
  EXPECT_TRUE(hooks["Doll"]->calls.empty());
}

TEST_F(WaterToysTest, ALiveFishBubblesAndACookedOneSplashesAndBobsWithItsEndHookOnly) {
  SandboxObject* fish = Thing("Fish", "P103Fish");
  fish->gameObject()->AddComponent<Cooked>();
  tank->StartCustomActionAfterPlace(tankSlot, fish, nullptr);
  EXPECT_TRUE(Played(CustomActionAfterPlaceFishTank::kBubbleSound));
  EXPECT_EQ(hooks["Fish"]->calls, std::vector<std::string>{"start"});
  // The fish is taken out alive and both records are cleared, so that the cooked round starts
  // fresh with the same fish.
  tank->EndCustomActionAfterPlace(tankSlot, fish, nullptr);
  sounds.played.clear();
  hooks["Fish"]->calls.clear();

  // Cooking changes how the tank treats the fish from now on: the variety is still P103Fish, but
  // it splashes and its start hooks are left alone.
  fish->GetComponent<Cooked>()->Cooking();
  tank->StartCustomActionAfterPlace(tankSlot, fish, nullptr);
  EXPECT_TRUE(Played(CustomActionAfterPlaceFishTank::kSplashSound));
  EXPECT_FALSE(Played(CustomActionAfterPlaceFishTank::kBubbleSound));
  EXPECT_TRUE(hooks["Fish"]->calls.empty()) << "a cooked fish's start hooks are skipped";
  EXPECT_NEAR(Swing(fish).y, CustomActionAfterPlaceFishTank::kAmplitude, 0.01f) << "it bobs";
  // The tank moves things up and down, so x must keep its saved value while y swings by the
  // amplitude.
  EXPECT_NEAR(fish->localPosition().x, 1.0f, 1e-6f);
  tank->EndCustomActionAfterPlace(tankSlot, fish, nullptr);
  // A hook on a cooked fish gets an end without a start before it, so end hooks must not rely on
  // something their start has set up.
  EXPECT_EQ(hooks["Fish"]->calls, std::vector<std::string>{"end"}) << "its end hooks run, as they always have";
  EXPECT_TRUE(tank->upDownObjects().empty());
}

TEST_F(WaterToysTest, AnEggSplashesAndAHatchedPetOrAnAnimalBubbles) {
  struct Case {
    const char* variety;
    bool hatched;
    const char* sound;
  } cases[] = {{"Pet", false, CustomActionAfterPlaceFishTank::kSplashSound},
               {"Pet", true, CustomActionAfterPlaceFishTank::kBubbleSound},
               {"Animal", false, CustomActionAfterPlaceFishTank::kBubbleSound},
               {"Toy", false, CustomActionAfterPlaceFishTank::kSplashSound}};
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* obj = Thing("Thing" + std::to_string(n++), c.variety);
    if (std::string(c.variety) == "Pet") {
      auto* pet = obj->gameObject()->AddComponent<PetBase>();
      if (c.hatched) pet->SetPetGrade(Sandbox::PetGrade::Child);
    }
    sounds.played.clear();
    tank->StartCustomActionAfterPlace(tankSlot, obj, nullptr);
    // Comparing the whole list checks that one sound was played, not both the splash and the
    // bubbles.
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound}) << c.variety << (c.hatched ? " hatched" : "");
  }
}

TEST_F(WaterToysTest, SwimmersBobAsTheirSwimmingSettingsSay) {
  struct Case {
    Swimming::AnimationType type;
    float correct;
    // The expected swing is 0.2 times the correct scale, on the axis that the animation type
    // picks: 0.5 gives 0.1, and 0 keeps the swimmer still although it is in the lake.
    Vector2 swing;
  } cases[] = {{Swimming::AnimationType::UpAndDown, 1.0f, {0, 0.2f}},
               {Swimming::AnimationType::LeftAndRight, 1.0f, {0.2f, 0}},
               {Swimming::AnimationType::UpAndDown, 0.5f, {0, 0.1f}},
               {Swimming::AnimationType::UpAndDown, 0.0f, {0, 0}}};
  int n = 0;
  for (const Case& c : cases) {
    SandboxObject* swimmer = Thing("Swimmer" + std::to_string(n++), "Animal");
    swimmer->configs().swimming.animationType = c.type;
    swimmer->configs().swimming.upDownCorrectScale = c.correct;
    lake->StartCustomActionAfterSwimming(lakeSlot, swimmer, nullptr);
    const Vector2 swing = Swing(swimmer);
    // By now n has been raised, so the number in a failure message is one more than the number in
    // the swimmer's name.
    EXPECT_NEAR(swing.x, c.swing.x, 0.01f) << n;
    EXPECT_NEAR(swing.y, c.swing.y, 0.01f) << n;
    lake->EndCustomActionAfterSwimming(lakeSlot, swimmer, nullptr);
  }
  // Each swimmer was taken out again, so none may stay in the list, where the lake would go on
  // moving it.
  EXPECT_TRUE(lake->upDownObjects().empty());
}

TEST_F(WaterToysTest, TheWavePhaseComesFromTheBelongStamp) {
  // 1250 of 5000 ms is a quarter turn, where the sine is 1, so y should be 2 + 0.2. The two frames
  // stepped below add about 31 ms, which near the top changes the height by far less than the
  // tolerance.
  SandboxObject* swimmer = Thing("Swimmer", "Animal", 1250);  // a quarter of the wave: at its top
  lake->StartCustomActionAfterSwimming(lakeSlot, swimmer, nullptr);
  host.Step(2, kFrame);
  EXPECT_NEAR(swimmer->localPosition().y, 2.0f + 0.2f, 0.01f);
}

TEST_F(WaterToysTest, ASwimmingPetShowsNoIdleTricks) {
  SandboxObject* pet = Thing("Pet", "Pet");
  auto* base = pet->gameObject()->AddComponent<PetBase>();
  lake->StartCustomActionAfterSwimming(lakeSlot, pet, nullptr);
  // Idle tricks are held back for as long as the pet swims, and leaving the water must turn them
  // on again, or the pet would stay without them on land.
  EXPECT_FALSE(base->idleShowEnable);
  lake->EndCustomActionAfterSwimming(lakeSlot, pet, nullptr);
  EXPECT_TRUE(base->idleShowEnable);
}

TEST_F(WaterToysTest, TheWeatherSwitchesTheLakesParticlesWhenItHasThem) {
  MossfoldDHE::Interface()->SendEvent(WeatherChangedEvent(1));  // no switcher: nothing happens
  SandboxObject* own = lake->GetComponent<SandboxObject>();
  // The switcher slot is added after the lake has started, so the lake has to look for it when the
  // weather changes and can't rely on a search made at its start.
  SandboxSlot* switcher = NewSlot(own, CustomActionAfterPlaceLake::kSwitcher, {0, 0, 0}, {1, 1}, {});
  // The order of the children matters: the weather number is used as the child's index, so 2 shows
  // the third one, Snow, and hides Sunny.
  for (const char* name : {"Sunny", "Rain", "Snow"}) GameObject::Create(name, switcher->transform());
  auto* looks = switcher->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
  // With the automatic start off, the switcher picks no child by itself, and the index below comes
  // from the weather event.
  looks->SetAutoStart(false);
  MossfoldDHE::Interface()->SendEvent(WeatherChangedEvent(2));
  EXPECT_EQ(looks->currentIndex, 2);
  EXPECT_FALSE(switcher->transform()->GetChild(0)->gameObject()->ActiveSelf());
  EXPECT_TRUE(switcher->transform()->GetChild(2)->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace farm_test
