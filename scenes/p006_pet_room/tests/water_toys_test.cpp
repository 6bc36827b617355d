// The pool and the fish tank: their floaters bob on the sandbox clock from the moment each entered,
// the tank passes its hooks on and sounds by what falls in, the pool pauses pets' idle shows and
// dolls' ragdolls while they swim and follows the weather and its fountain.

#include <gtest/gtest.h>

#include <cmath>

#include "dolls/deployer.h"
#include "dolls/deployers_generator.h"
#include "effects/ragdoll/free_skeleton_ragdoll_2d.h"
#include "pets/actions/switch_active_child.h"
#include "scenes/p006_pet_room/custom_action_after_place_fishtank.h"
#include "scenes/p006_pet_room/custum_action_after_swimming_pool.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"
#include "state/game_commands.h"

namespace pet_room_test {
namespace {

using AnimationType = Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming::AnimationType;

// Bundles the two toys with the expected sine, which is recomputed from the sandbox clock and the
// floater's entry stamp. The tests can therefore compare positions with a formula instead of with
// recorded numbers.
class WaterToys : public PetRoomFixture {
 protected:
  CustomActionAfterPlaceFishtank* Tank() { return MakeToy<CustomActionAfterPlaceFishtank>("Obj_P006_FishTank"); }
  CustumActionAfterSwimmingPool* Pool() { return MakeToy<CustumActionAfterSwimmingPool>("Obj_P006_Pool"); }
  static SandboxSlot* SlotOf(engine::Behaviour* toy) { return toy->GetComponent<SandboxObject>()->mainSlot(); }
  // Read it right after a moving frame: the clock runs on through the frames in which floaters
  // stand still, so the value would no longer match their position.
  static float Sine(const SandboxObject* obj) { return ToyKit::BobbingSine(ToyKit::SandboxClockMilliseconds(), StampOf(obj)); }
  static SandboxObject* ObjOf(engine::Behaviour* toy) { return toy->GetComponent<SandboxObject>(); }
};

// An entry 2500 ms earlier is half of a 5000 ms period, so the two sines have opposite signs at
// any moment.
TEST_F(WaterToys, TwoFloatersThatEnteredHalfAPeriodApartAreAlwaysAtOppositeOffsets) {
  auto* tank = Tank();
  SandboxObject* early = Floater("Early", "Toy", {0.0f, 0.5f}, 2500);
  SandboxObject* late = Floater("Late", "Toy", {1.0f, 0.5f});
  tank->StartCustomActionAfterPlace(SlotOf(tank), early, nullptr);
  tank->StartCustomActionAfterPlace(SlotOf(tank), late, nullptr);
  float widest = 0.0f;
  // 120 frames of 0.05 s make 6 s, more than one period, so both extremes are passed. Floaters
  // move on alternate frames, which samples the sine every 0.1 s and brings the widest offset well
  // above 0.24.
  for (int i = 0; i < 120; ++i) {
    host.Step(1, 0.05f);
    const float a = early->transform()->LocalPosition().y - 0.5f;
    const float b = late->transform()->LocalPosition().y - 0.5f;
    EXPECT_NEAR(a, -b, 1e-4f) << "frame " << i;
    widest = std::max(widest, std::abs(a));
  }
  EXPECT_GT(widest, 0.24f) << "they swing a quarter unit either side";
  EXPECT_LE(widest, 0.25f + 1e-5f);
  EXPECT_FLOAT_EQ(early->localPosition().x, 0.0f) << "up and down only";
}

// The stamp is the moment of entry, so the sine begins at zero and the floater leaves its resting
// height without a jump.
TEST_F(WaterToys, AFloaterThatEnteredNowStartsAtItsRestAndRisesByAQuarterOfTheSine) {
  auto* tank = Tank();
  SandboxObject* egg = Floater("Toy", "Toy", {0.3f, 1.0f});
  tank->StartCustomActionAfterPlace(SlotOf(tank), egg, nullptr);
  StepToMovingFrame();
  const float first = egg->transform()->LocalPosition().y;
  EXPECT_GT(first, 1.0f) << "it rises first";
  EXPECT_LT(first, 1.05f) << "from its resting height";
  // Twenty moving frames, two frames apart, take about 0.6 s. That is less than the quarter period
  // of 1.25 s, so the floater is still rising and the last check against the first height holds.
  for (int i = 0; i < 20; ++i) {
    StepToMovingFrame();
    EXPECT_FLOAT_EQ(egg->transform()->LocalPosition().y, 1.0f + 0.25f * Sine(egg));
  }
  EXPECT_GT(egg->transform()->LocalPosition().y, first);
}

TEST_F(WaterToys, NothingMovesOnOddFramesOrWhileTheToyIsOffScreen) {
  auto* tank = Tank();
  // An entry 400 ms ago puts the floater off its rest, about 0.12 up, so a bob that failed to run
  // would be noticed.
  SandboxObject* toy = Floater("Toy", "Toy", {0.0f, 0.0f}, 400);
  tank->StartCustomActionAfterPlace(SlotOf(tank), toy, nullptr);
  for (int i = 0; i < 10; ++i) {
    const float before = toy->transform()->LocalPosition().y;
    host.Step();
    if (!MovesNow()) {
      EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().y, before) << "odd frame " << engine::Time::FrameCount();
    }
  }
  // Culling the toy parks its floaters. Ten frames contain several in which they would otherwise
  // move.
  ObjOf(tank)->Cull({-100, -100, 200, 200}, false);
  const float parked = toy->transform()->LocalPosition().y;
  host.Step(10);
  EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().y, parked);
  ObjOf(tank)->Cull({-100, -100, 200, 200}, true);
  StepToMovingFrame();
  // Once shown again, the floater takes the place the clock gives it, as if it had never stopped;
  // it does not go on from where it was parked.
  EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().y, 0.25f * Sine(toy));
}

// The toy is first told it is out of view, then the clipper manager is destroyed. With no manager
// left to show it again, the old flag must not hold the floaters still.
TEST_F(WaterToys, OnAPageThatClipsNothingTheToysCountAsShown) {
  auto* tank = Tank();
  ObjOf(tank)->Cull({-100, -100, 200, 200}, false);
  SandboxObject* toy = Floater("Toy", "Toy", {0.0f, 0.0f}, 400);
  tank->StartCustomActionAfterPlace(SlotOf(tank), toy, nullptr);
  engine::Object::DestroyImmediate(Sandbox::RendererClipperManager::instance()->gameObject());
  StepToMovingFrame();
  EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().y, 0.25f * Sine(toy));
}

// The scale multiplies the quarter unit of swing: 2 gives half a unit sideways, 0.5 gives an
// eighth up and down, and 0 leaves the swimmer at rest. Entering 700 ms ago keeps the sine clear
// of zero, so a wrong scale or axis shows in the numbers.
TEST_F(WaterToys, PoolSwimmersSwayByTheirCorrectScaleSidewaysOrUpAndDown) {
  auto* pool = Pool();
  SandboxObject* sideways = Floater("Sideways", "Toy", {1.0f, 2.0f}, 700);
  sideways->configs().swimming.animationType = AnimationType::LeftAndRight;
  sideways->configs().swimming.upDownCorrectScale = 2.0f;
  SandboxObject* upright = Floater("Upright", "Toy", {-1.0f, 2.0f}, 700);
  upright->configs().swimming.upDownCorrectScale = 0.5f;
  SandboxObject* still = Floater("Still", "Toy", {0.0f, 2.0f}, 700);
  still->configs().swimming.upDownCorrectScale = 0.0f;
  for (SandboxObject* o : {sideways, upright, still}) pool->StartCustomActionAfterSwimming(SlotOf(pool), o, nullptr);
  for (int i = 0; i < 8; ++i) {
    StepToMovingFrame();
    EXPECT_FLOAT_EQ(sideways->localPosition().x, 1.0f + 0.25f * Sine(sideways) * 2.0f);
    EXPECT_FLOAT_EQ(sideways->transform()->LocalPosition().y, 2.0f) << "its height is kept";
    EXPECT_FLOAT_EQ(upright->transform()->LocalPosition().y, 2.0f + 0.25f * Sine(upright) * 0.5f);
    EXPECT_FLOAT_EQ(upright->localPosition().x, -1.0f);
    EXPECT_EQ(still->localPosition(), Vector2(0.0f, 2.0f));
  }
}

// The floater is started twice and ended once. If the second start added another entry, that one
// End would leave the toy still bobbing.
TEST_F(WaterToys, LeavingStopsTheBobbingWhereTheFloaterIs) {
  auto* tank = Tank();
  SandboxObject* toy = Floater("Toy", "Toy", {0.0f, 0.0f}, 1000);
  tank->StartCustomActionAfterPlace(SlotOf(tank), toy, nullptr);
  tank->StartCustomActionAfterPlace(SlotOf(tank), toy, nullptr);
  EXPECT_EQ(tank->upDownObjects().size(), 1u) << "listed once";
  StepToMovingFrame();
  tank->EndCustomActionAfterPlace(SlotOf(tank), toy, nullptr);
  EXPECT_TRUE(tank->upDownObjects().empty());
  // A floater that entered 1000 ms ago is about 0.24 off its rest, so being put back to its
  // resting height on leaving would be seen here.
  const float left = toy->transform()->LocalPosition().y;
  host.Step(6);
  EXPECT_FLOAT_EQ(toy->transform()->LocalPosition().y, left);
}

// Both listeners sit on the same object, so the tank has to go through the components that
// implement the hooks rather than stop at the first.
TEST_F(WaterToys, TheTankForwardsItsHooksAndSoundsByWhatFallsIn) {
  auto* tank = Tank();
  SandboxObject* candle = Floater("Candle", "Toy", {0, 0});
  auto* hooks = candle->gameObject()->AddComponent<TankListener>();
  auto* second = candle->gameObject()->AddComponent<TankListener>();
  tank->StartCustomActionAfterPlace(SlotOf(tank), candle, nullptr);
  EXPECT_EQ(hooks->started, 1);
  EXPECT_EQ(second->started, 1) << "every implementing component";
  EXPECT_EQ(Played(CustomActionAfterPlaceFishtank::kPlainSound), 1);
  tank->EndCustomActionAfterPlace(SlotOf(tank), candle, nullptr);
  EXPECT_EQ(hooks->ended, 1);
  EXPECT_EQ(second->ended, 1);

  struct Case {
    const char* variety;
    const char* sound;
  };
  for (const Case& c : {Case{"Animal", CustomActionAfterPlaceFishtank::kLivelySound},
                        Case{"Adult", CustomActionAfterPlaceFishtank::kLivelySound},
                        Case{"Toy", CustomActionAfterPlaceFishtank::kPlainSound}}) {
    SandboxObject* obj = Floater(std::string("A") + c.variety, c.variety, {0, 0});
    // EntrySound is asked directly, without putting the object in the tank, so these cases add
    // nothing to the bobbing list.
    EXPECT_STREQ(CustomActionAfterPlaceFishtank::EntrySound(*obj), c.sound) << c.variety;
  }
  // The pet's stage matters as well as its kind: one made without a stage gets the plain sound,
  // and the grown one below gets the lively sound.
  PetBase* egg = MakePet("Egg");
  EXPECT_STREQ(CustomActionAfterPlaceFishtank::EntrySound(*egg->sandboxObject()), CustomActionAfterPlaceFishtank::kPlainSound)
      << "an egg sounds like a plain object";
  PetBase* grown = MakePet("Grown", {3, 0}, std::make_pair(2, 0));
  EXPECT_STREQ(CustomActionAfterPlaceFishtank::EntrySound(*grown->sandboxObject()), CustomActionAfterPlaceFishtank::kLivelySound);
  tank->StartCustomActionAfterPlace(SlotOf(tank), egg->sandboxObject(), nullptr);
  // The candle has left and the other objects never entered, so the single entry is the egg.
  EXPECT_EQ(tank->upDownObjects().size(), 1u) << "but it bobs";
}

// The list flag sits on a generator on the doll's main slot, not on the doll itself, so the tank
// has to reach through that slot to clear it.
TEST_F(WaterToys, ADollInTheTankIsNoLongerFromTheList) {
  auto* tank = Tank();
  SandboxObject* doll = Floater("Girl", "Adult", {0, 0});
  auto* generator = doll->mainSlot()->gameObject()->AddComponent<DeployersGenerator>();
  generator->SetIsFromList(true);
  tank->StartCustomActionAfterPlace(SlotOf(tank), doll, nullptr);
  EXPECT_FALSE(generator->IsFromList());
  EXPECT_EQ(Played(CustomActionAfterPlaceFishtank::kLivelySound), 1);
}

// The two flags have opposite senses: idleShowEnable goes false and disableRagdoll goes true on
// entering, and leaving turns both back. A pool that missed the end hook would leave the pet
// without idle shows after its swim.
TEST_F(WaterToys, APetPausesItsIdleShowsAndADollItsRagdollOnlyWhileSwimming) {
  auto* pool = Pool();
  PetBase* pet = MakePet();
  SandboxObject* doll = Floater("Girl", "Adult", {0, 0});
  auto* ragdoll = doll->mainSlot()->gameObject()->AddComponent<FreeSkeletonRagdoll2D>();
  pool->StartCustomActionAfterSwimming(SlotOf(pool), pet->sandboxObject(), nullptr);
  pool->StartCustomActionAfterSwimming(SlotOf(pool), doll, nullptr);
  EXPECT_FALSE(pet->idleShowEnable);
  EXPECT_TRUE(ragdoll->disableRagdoll);
  EXPECT_EQ(pool->upDownObjects().size(), 2u);
  pool->EndCustomActionAfterSwimming(SlotOf(pool), pet->sandboxObject(), nullptr);
  pool->EndCustomActionAfterSwimming(SlotOf(pool), doll, nullptr);
  EXPECT_TRUE(pet->idleShowEnable);
  EXPECT_FALSE(ragdoll->disableRagdoll);
  EXPECT_TRUE(pool->upDownObjects().empty());
}

TEST_F(WaterToys, TheWeatherShowsItsChildOfTheSwitcher) {
  auto* pool = Pool();
  // The switcher is added after the pool exists, and no frame runs before the weather command. The
  // pool therefore has to find it when the weather changes.
  SandboxSlot* switcherSlot = NewSlot(ObjOf(pool), CustumActionAfterSwimmingPool::kSwitcherSlot, {0, 0, 0}, {0, 0});
  for (int i = 0; i < 3; ++i) GameObject::Create("Weather" + std::to_string(i), switcherSlot->transform());
  auto* switcher = switcherSlot->gameObject()->AddComponent<Sandbox::SwitchActiveChild>();
  // Sent as a command rather than by calling the pool, so the subscription is tested too.
  Mossfold::Interface()->SendCommand(WeatherChangedCommand(2));
  EXPECT_EQ(switcher->currentIndex, 2);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(switcherSlot->transform()->GetChild(i)->gameObject()->ActiveSelf(), i == 2) << i;
  auto* plain = Pool();
  plain->OnWeatherChanged(WeatherChangedEvent(1));  // no switcher: ignored
  engine::Object::DestroyImmediate(ObjOf(pool)->gameObject());
  // There is nothing to expect after this line: the test passes if the command does not reach the
  // destroyed pool and crash.
  Mossfold::Interface()->SendCommand(WeatherChangedCommand(0));  // a destroyed pool hears nothing
}

// The sound follows the sculpture's state at the moment of the call: off plays the stop event, on
// plays the fountain.
TEST_F(WaterToys, TheFountainSoundsByItsSculpturesState) {
  auto* pool = Pool();
  auto* sculpture = GameObject::Create("Sculpture", ObjOf(pool)->transform())->AddComponent<SculptureState>();
  pool->sculpture1State = sculpture;
  pool->PlaySoundByState();
  EXPECT_EQ(Played("P004Garden_sculpture_Stop"), 1) << "a sculpture starts off";
  // SendMessage finds the method by its name and returns whether anything received it, so these
  // two checks also fail if ChangeState or PlaySoundByState can no longer be reached by name.
  EXPECT_TRUE(engine::SendMessage(sculpture->gameObject(), "ChangeState", true));
  EXPECT_TRUE(engine::SendMessage(ObjOf(pool)->gameObject(), "PlaySoundByState"));
  EXPECT_EQ(Played("P004Garden_sculpture"), 1);
}

}  // namespace
}  // namespace pet_room_test
