// The dining car's carousel and dispenser, the card reader's cash cap, the associated display and
// the bar desk's balloon.

#include "scenes/p105_snowpark/bar_desk.h"
#include "scenes/p105_snowpark/card_swiper.h"
#include "scenes/p105_snowpark/dining_car.h"
#include "scenes/p105_snowpark/tests/machines_fixture.h"

namespace ride_test {
namespace {

using Car = CustomActionDinningCar;
using Swiper = P105::CustomActionCardSwiper;

// Sets up the dining car with a template for each food number from 1 to kFoods, so that whichever
// food is chosen can be instantiated by its path.
class DiningCarTest : public MachinesFixture {
 protected:
  DiningCarTest() {
    for (int n = 1; n <= Car::kFoods; ++n) Template(Car::FoodPath(n), "Food");
  }

  // Four places with one icon each (icon i on place i), the first indicator point hidden.
  Car* MakeCar() {
    SandboxObject* obj = NewObject("DiningCar", {0, 0, 0}, nullptr, {{"_path", "Objects/DiningCar.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {3, 2}, {{"_isMain", true}});
    // The component's slots, icons and points are filled in between here and Activate, so that
    // whatever the car does on activation finds them in place.
    auto* car = obj->gameObject()->AddComponent<Car>();
    car->iconSlot = NewSlot(obj, "Icons", {0, 1, 0}, {2, 0.5f});
    car->startSlot = NewSlot(obj, "Start", {1, -1, 0}, {0.4f, 0.4f});
    car->createContainer = NewSlot(obj, "Serve", {0, -1, 0}, {0.6f, 0.4f});
    GameObject* places = GameObject::Create("Places", obj->transform());
    // Place, icon and point i are appended together, so one index fits all three arrays. The icons
    // hang under their places, which lets a test read where an icon stands from its parent.
    for (int i = 0; i < Car::kPlaces; ++i) {
      GameObject* place = GameObject::Create("Pos" + std::to_string(i), places->transform());
      place->transform()->SetLocalPosition({0.5f * static_cast<float>(i), 1, 0});
      car->iconPosArray.emplace_back(place->transform());
      car->iconArray.emplace_back(GameObject::Create("Icon" + std::to_string(i), place->transform())->transform());
      GameObject* point = GameObject::Create("Point" + std::to_string(i), car->iconSlot->transform());
      // The hidden point marks the chosen food, counted from 0. With point 0 hidden Dispense makes
      // FoodPath(1), so the path number is the index plus one.
      point->SetActive(i != 0);
      car->iconPointTfArray.emplace_back(point->transform());
    }
    car->pressGO = GameObject::Create("Pressed", car->startSlot->transform());
    car->pressGO->SetActive(false);
    Activate(obj);
    host.Step();
    return car;
  }
  // Works because Places has only the Pos objects as children, created in order, so a place's
  // sibling index is its number.
  static int PlaceOf(const engine::Ref<engine::Transform>& icon) { return icon->Parent()->GetSiblingIndex(); }
};

// Icon 1 stands at place 1 before the step, with point 0 hidden. The step brings icon 2 there and
// hides point 1, so the food index runs one behind the icon's number.
TEST_F(DiningCarTest, AStepMovesEveryIconOnePlaceBackAndMarksTheFoodThatArrivesAtPlace1) {
  Car* car = MakeCar();
  car->TapIcons();
  EXPECT_EQ(PlaceOf(car->iconArray[0]), 3) << "wrapped";
  // Read before any time passes: the wrapped icon jumps straight to its new place, while the other
  // icons slide.
  EXPECT_EQ(car->iconArray[0]->LocalPosition().x, 0.0f);
  EXPECT_EQ(PlaceOf(car->iconArray[2]), 1);
  EXPECT_EQ(car->foodIndex(), 1) << "icon 2 arrived at place 1: point 1 is hidden";
  EXPECT_EQ(sounds.played.back(), "P102Ice_Change");
  // Places are 0.5 apart, so icon 2 has that distance to cover after its change of parent. The
  // wait is a little longer than the slide, so the icon has come to rest when it is read.
  host.StepSeconds(0.45f);
  EXPECT_NEAR(car->iconArray[2]->LocalPosition().x, 0.0f, 1e-4f) << "slid in 0.4 s";
}

// The click at 2.8 s starts a step that lasts until 3.2 s, and the automatic step due at 3 s is
// dropped, not queued. The checks at 3.1 s and 5.7 s see icon 0 still on place 3, and the one at
// 6.1 s sees it on place 2. A click therefore doesn't restart the interval.
TEST_F(DiningCarTest, AnAutomaticStepInsideARunningStepIsLost) {
  Car* car = MakeCar();
  host.StepSeconds(2.8f);
  car->ClickIcon();
  EXPECT_EQ(PlaceOf(car->iconArray[0]), 3);
  host.StepSeconds(0.3f);
  EXPECT_EQ(PlaceOf(car->iconArray[0]), 3) << "the automatic step at 3 s fell inside the running one";
  host.StepSeconds(2.6f);
  EXPECT_EQ(PlaceOf(car->iconArray[0]), 3);
  host.StepSeconds(0.4f);
  EXPECT_EQ(PlaceOf(car->iconArray[0]), 2) << "the next comes a whole interval later";
}

TEST_F(DiningCarTest, EachTapMakesOneMoreFoodOfTheChosenKindAndNoneWithEveryPointShown) {
  Car* car = MakeCar();
  std::vector<SandboxObject*> foods;
  for (int i = 0; i < 3; ++i) {
    foods.push_back(car->Dispense());
    // The taps come 0.1 s apart, closer than a food needs to settle, to show that a running drop
    // doesn't block the next one. All three also fall before the first automatic step, so the
    // choice stays on the first food.
    host.StepSeconds(0.1f);
  }
  ASSERT_EQ(foods.size(), 3u);
  for (SandboxObject* food : foods) {
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->path(), Car::FoodPath(1));
    // Each food becomes a child of the serving slot, so a local height of 0 further down means it
    // has reached that slot.
    EXPECT_EQ(food->transform()->Parent(), car->createContainer->transform());
    EXPECT_EQ(food->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  }
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "UI_Button"), 3);
  host.StepSeconds(0.4f);
  EXPECT_NEAR(foods[0]->transform()->LocalPosition().y, 0.0f, 1e-4f) << "dropped into the slot";
  EXPECT_FALSE(car->pressGO->ActiveSelf());
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P105SnowPark_GrabMachine_Get"), 3);

  // With no point hidden there is no choice. The index becomes -1, and Dispense has to return null
  // instead of building a path from it.
  for (const auto& point : car->iconPointTfArray) point->gameObject()->SetActive(true);
  EXPECT_EQ(car->foodIndex(), -1);
  EXPECT_EQ(car->Dispense(), nullptr);
}

// ---- Cash ----------------------------------------------------------------------------------------

class CardSwiperTest : public MachinesFixture {
 protected:
  // cashCount is static and outlives a test. It is zeroed before and after each one, because the
  // tests compare it with absolute numbers.
  CardSwiperTest() {
    Swiper::cashCount = 0;
    // The component on the template is copied with every instance, and it is through these copies
    // that cashCount rises, even when no card was swiped.
    Template(Swiper::kCashPath, "Cash")->AddComponent<P105::CustomActionCash>();
  }
  ~CardSwiperTest() override { Swiper::cashCount = 0; }

  Swiper* MakeReader() {
    SandboxObject* obj = NewObject("CardReader", {0, 1, 0}, nullptr, {{"_path", "Objects/CardReader.prefab"}});
    reader = NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* swiper = obj->gameObject()->AddComponent<Swiper>();
    swiper->wrongGO = GameObject::Create("Wrong", obj->transform());
    swiper->wrongGO->SetActive(false);
    Activate(obj);
    return swiper;
  }
  SandboxObject* Card() {
    // The variety is what makes this object a card to the reader. An object without it, such as
    // the toy in a later test, is paid nothing.
    return MakeObject("Card", {0, 2}, {0.3f, 0.2f}, {{"_path", "Objects/Card.prefab"}, {"_variety", Swiper::kCardVariety}});
  }
  // Makes cash without going through the reader, so a test can bring the count close to the cap
  // without swipes, sounds or analytics.
  SandboxObject* Cash() {
    GameObject* cash = engine::Object::Instantiate(static_cast<GameObject*>(content[Swiper::kCashPath]));
    return cash->GetComponent<SandboxObject>();
  }
  SandboxSlot* reader = nullptr;
};

// The cap is 30. With 29 in the world the first swipe still pays, which brings the count to 30 and
// turns the sign on in the same call. The second swipe finds the cap reached and pays nothing.
TEST_F(CardSwiperTest, AtTheCapASwipePaysTheLastCashAndShowsTheSignAtOnceThenOnlyTheSign) {
  Swiper* swiper = MakeReader();
  for (int i = 0; i < 29; ++i) Cash();
  EXPECT_EQ(Swiper::cashCount, 29);
  SandboxObject* card = Card();
  swiper->EnterCustomActionContact(reader, card, nullptr);
  EXPECT_EQ(Swiper::cashCount, 30);
  EXPECT_TRUE(swiper->wrongGO->ActiveSelf());
  // Exactly one matching entry is required, so a swipe that reported itself twice would fail here.
  EXPECT_EQ(std::count_if(analytics.begin(), analytics.end(),
                          [&](const auto& e) { return e[0] == "interact" && e[2] == "2" && e[3] == card->path(); }),
            1);
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P105SnowPark_SwipingCard", "P105SnowPark_Bubble_Get"}));
  swiper->EnterCustomActionContact(reader, card, nullptr);
  EXPECT_EQ(Swiper::cashCount, 30);
  EXPECT_TRUE(swiper->wrongGO->ActiveSelf());
  // The size is unchanged from the first swipe, so a refused swipe makes neither the swipe sound
  // nor the cash sound.
  EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(CardSwiperTest, DestroyingCashAtTheCapHidesTheSignAndOtherGiversPayNothing) {
  Swiper* swiper = MakeReader();
  std::vector<SandboxObject*> cash;
  for (int i = 0; i < 30; ++i) cash.push_back(Cash());
  EXPECT_TRUE(swiper->wrongGO->ActiveSelf()) << "restored cash counts";
  // The immediate form runs the cash's teardown before the next line, so the count and the sign
  // can be checked without a step. Going from 30 to 29 is enough to hide the sign.
  engine::Object::DestroyImmediate(cash.back()->gameObject());
  EXPECT_EQ(Swiper::cashCount, 29);
  EXPECT_FALSE(swiper->wrongGO->ActiveSelf());
  SandboxObject* toy = MakeObject("Toy", {0, 2}, {0.3f, 0.3f});
  swiper->EnterCustomActionContact(reader, toy, nullptr);
  EXPECT_EQ(Swiper::cashCount, 29);
  // One place is free again, so a real card pays and the count returns to the cap.
  swiper->EnterCustomActionContact(reader, Card(), nullptr);
  EXPECT_EQ(Swiper::cashCount, 30);
}

TEST_F(CardSwiperTest, CashGoneAfterItsReaderLowersTheCountAndTouchesNoSign) {
  Swiper* swiper = MakeReader();
  SandboxObject* cash = Cash();
  GameObject* sign = GameObject::Create("LooseSign");
  // The sign is put outside the reader's hierarchy on purpose. As a child it would be destroyed
  // with the reader, and there would be nothing left to check.
  swiper->wrongGO = sign;
  engine::Object::DestroyImmediate(swiper->GetComponent<SandboxObject>()->gameObject());
  EXPECT_FALSE(Swiper::instance);
  // The count is static and must still drop from 1 to 0, though the instance through which a sign
  // would be reached is already gone.
  engine::Object::DestroyImmediate(cash->gameObject());
  EXPECT_EQ(Swiper::cashCount, 0);
  EXPECT_TRUE(sign->ActiveSelf()) << "the gone reader's sign is left alone";
}

// ---- The bar desk ---------------------------------------------------------------------------------

class BarDeskTest : public MachinesFixture {};

// Enabling the owner shows the associated object whatever state that object was in. Its earlier
// state isn't remembered, so hiding the lamp while the owner is off has no lasting effect.
TEST_F(BarDeskTest, AHiddenAssociatedObjectIsShownAgainWhenTheOwnerIsEnabled) {
  GameObject* owner = GameObject::Create("Sign");
  GameObject* lamp = GameObject::Create("Lamp");
  owner->AddComponent<AssociatedDisplay>()->associatedGO = {lamp};
  host.Step();
  EXPECT_TRUE(lamp->ActiveSelf());
  owner->SetActive(false);
  EXPECT_FALSE(lamp->ActiveSelf());
  lamp->SetActive(false);
  owner->SetActive(true);
  EXPECT_TRUE(lamp->ActiveSelf());
}

// The index runs from 1 to 3 and wraps to 1, not to 0. The three taps give the suffixes 2, 3 and
// 1, and the index ends where the skin does.
TEST_F(BarDeskTest, ThreeBalloonTapsReturnToTheFirstLookEachWithItsEffect) {
  SandboxObject* desk = NewObject("BarDesk", {0, 0, 0});
  SandboxSlot* tap = NewSlot(desk, "Balloon", {0, 0, 0}, {0.5f, 0.5f}, {{"_isMain", true}});
  auto* balloon = desk->gameObject()->AddComponent<ClickBarDeskBalloon>();
  balloon->balloonSlot = tap;
  Activate(desk);
  host.Step();
  std::vector<std::string> skins;
  for (int i = 0; i < 3; ++i) {
    tap->onClick().Invoke();
    skins.push_back(balloon->balloonSkin());
  }
  EXPECT_EQ(skins, (std::vector<std::string>{"P105Balloon001_2", "P105Balloon001_3", "P105Balloon001_1"}));
  EXPECT_EQ(balloon->balloonIndex, 1);
  std::vector<std::string> assets;
  balloon->GetRequiredAssets(assets);
  EXPECT_EQ(assets.back(), "Particles/Prefabs/p105/P105_balloonFly003.prefab");
}

}  // namespace
}  // namespace ride_test
