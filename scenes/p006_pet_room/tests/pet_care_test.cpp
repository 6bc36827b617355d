// The toilet, the droppings shovel and the liquid food: where droppings land, how the shovel
// clears pet food for good and falls when let go, and how the bottle fills an empty feeder.

#include <gtest/gtest.h>

#include "pets/pet_bowl.h"
#include "pets/pet_shit.h"
#include "scenes/p006_pet_room/custom_action_after_place_pet_toilet.h"
#include "scenes/p006_pet_room/custum_action_cat_shovel.h"
#include "scenes/p006_pet_room/custum_action_drag_liquid_food.h"
#include "scenes/p006_pet_room/tests/pet_room_fixture.h"

namespace pet_room_test {
namespace {

class PetCare : public PetRoomFixture {
 protected:
  // A toilet whose markers stand at the given world x (left, right) and floor height.
  CustomActionAfterPlacePetToilet* Toilet(float left, float right, float down) {
    auto* toilet = MakeToy<CustomActionAfterPlacePetToilet>("Obj_P006_Toilet", {1, 1});
    // The markers are children of the toilet, which stands at (1, 1), but they are placed in world
    // coordinates. The numbers a test passes can therefore be compared directly with the positions
    // it gets back.
    auto marker = [&](const char* name, Vector3 at) {
      GameObject* go = GameObject::Create(name, toilet->transform());
      go->transform()->SetPosition(at);
      return go->transform();
    };
    toilet->shitTsLeft = marker("Left", {left, 0, 0});
    toilet->shitTsRight = marker("Right", {right, 0, 0});
    toilet->shitTsDown = marker("Down", {0, down, 0});
    return toilet;
  }
  SandboxObject* Shovel() {
    MakeToy<CustumActionCatShovel>("Obj_P006_Shovel", {0, 2}, {0.5f, 0.5f});
    return world->transform()->Find("Obj_P006_Shovel")->GetComponent<SandboxObject>();
  }
  // An empty feeder: its "Container" slot holds one object.
  PetBowl* Feeder() {
    SandboxObject* obj = NewObject("Obj_P006_Feeder", {4, 0, 0}, world->transform(),
                                   {{"_variety", "Feder"}, {"_path", "Objects/Obj_P006_Feeder.prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    // Room for one object means that a single portion makes the feeder full, which is what the
    // second pour is tested against.
    NewSlot(obj, "Container", {0, 0.2f, 0}, {0.5f, 0.5f}, {{"_maxObjectCount", 1}});
    auto* bowl = obj->gameObject()->AddComponent<PetBowl>();
    Activate(obj);
    return bowl;
  }
  GameObject* WaterTemplate() {
    // Shares the inactive templates root, so the water made here stays hidden and only copies of
    // it reach a feeder.
    if (templates == nullptr) {
      templates = GameObject::Create("Templates");
      templates->SetActive(false);
    }
    GameObject* go = GameObject::Create("PFood_P006_Water", templates->transform());
    Configure(go->AddComponent<SandboxObject>(), go, {{"_variety", "PetFood"}, {"_path", PetBowl::kWaterPrefab}});
    GameObject* main = GameObject::Create("Main", go->transform());
    main->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    Configure(main->AddComponent<SandboxSlot>(), go, {{"_isMain", true}});
    return go;
  }
};

TEST_F(PetCare, TheToiletPassesItsHooksToTheDroppingsOfWhatIsPlaced) {
  auto* toilet = Toilet(-1, 1, 0);
  PetBase* pet = MakePet();
  // The listener sits on the pet, not on the toilet: the toilet has to look for it on whatever was
  // placed and pass the call on.
  auto* droppings = pet->gameObject()->AddComponent<ShitListener>();
  SandboxSlot* seat = toilet->GetComponent<SandboxObject>()->mainSlot();
  toilet->StartCustomActionAfterPlace(seat, pet->sandboxObject(), nullptr);
  EXPECT_EQ(droppings->started, 1);
  toilet->EndCustomActionAfterPlace(seat, pet->sandboxObject(), nullptr);
  EXPECT_EQ(droppings->ended, 1);
  // The ball has no listener, so the hook must get by without one.
  toilet->StartCustomActionAfterPlace(seat, Floater("Ball", "Toy", {0, 0}), nullptr);  // nothing to tell
}

TEST_F(PetCare, DroppingsLandBetweenTheMarkersAndBetweenTheFloorAndTheAnimal) {
  struct Case {
    float left, right, down, animalY;
  };
  // The first two cases cover the same stretch, x from -1 to 2, with the markers in either order,
  // so the code may not count on left being smaller than right. The third does the same for the
  // height, which then runs from -2 to 0.5.
  for (const Case& c : {Case{-1, 2, 0.5f, 3}, Case{2, -1, 0.5f, 3} /* markers swapped */,
                        Case{-1, 2, 0.5f, -2} /* the animal stands below the floor marker */}) {
    auto* toilet = Toilet(c.left, c.right, c.down);
    engine::Random::InitState(11);
    // The starting values lie far outside every case, so the first position drawn replaces them
    // all.
    float lowX = 99, highX = -99, lowY = 99, highY = -99;
    for (int i = 0; i < 400; ++i) {
      // The animal's x of 7 lies beyond both markers and its z is 3. Neither may show in the
      // result: only its height counts, and z comes back as 0.
      const Vector3 at = toilet->GetRandomShitPos({7, c.animalY, 3});
      lowX = std::min(lowX, at.x), highX = std::max(highX, at.x);
      lowY = std::min(lowY, at.y), highY = std::max(highY, at.y);
      EXPECT_EQ(at.z, 0.0f);
    }
    EXPECT_GE(lowX, -1.0f);
    EXPECT_LE(highX, 2.0f);
    // With 400 draws over a width of 3, about 13 are expected in the outermost 0.1 at each end.
    // The fixed seed keeps the outcome the same on each run.
    EXPECT_LT(lowX, -0.9f) << "the whole width is used";
    EXPECT_GT(highX, 1.9f);
    EXPECT_GE(lowY, std::min(c.down, c.animalY));
    EXPECT_LE(highY, std::max(c.down, c.animalY));
    // Floor and animal are 2.5 apart in all three cases, so the heights must spread over more than
    // 2.25.
    EXPECT_GT(highY - lowY, 0.9f * std::abs(c.animalY - c.down));
  }
}

TEST_F(PetCare, PetsAskTheToiletTheyStandOnWhereTheirDroppingsGo) {
  // Both markers stand at x -1 and the floor is as high as the animal, 0.25. The random range
  // shrinks to a point, and the position can be compared exactly.
  auto* toilet = Toilet(-1, -1, 0.25f);
  // Checks that the function is set before it is called; calling an empty one would end the test
  // with an exception instead of a clear failure.
  ASSERT_TRUE(PetServices::getRandomShitPos);
  std::optional<Vector3> at = PetServices::getRandomShitPos(*toilet->GetComponent<SandboxObject>()->mainSlot(), {5, 0.25f, 1});
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(*at, Vector3(-1, 0.25f, 0));
  SandboxObject* plain = Floater("Bench", "Toy", {0, 0});
  // An empty result, rather than some default position, tells the caller that this slot has no say
  // in where droppings go.
  EXPECT_FALSE(PetServices::getRandomShitPos(*plain->mainSlot(), {5, 0, 1}).has_value()) << "not a toilet";
}

TEST_F(PetCare, TheShovelClearsADroppingForGoodOnTouchingIt) {
  // Entered first, so that the analytics entry checked at the end has a page to name.
  MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
  SandboxObject* shovel = Shovel();
  auto* scoop = shovel->GetComponent<CustumActionCatShovel>();
  SandboxObject* dropping = MakeObject("Obj_P006_Shit", {3, -1}, {0.4f, 0.4f},
                                       {{"_variety", "PetFood"}, {"_path", "Contents/P006PetRoom/Prefabs/PetFood/Shit.prefab"}},
                                       world->transform());
  dropping->gameObject()->AddComponent<PetShit>();
  scoop->EnterCustomActionContact(dropping->mainSlot(), shovel, nullptr);
  const SpawnedParticle* puff = LastSpawned(CustumActionCatShovel::kPuff);
  ASSERT_NE(puff, nullptr);
  EXPECT_EQ(puff->parent.Get(), world->transform());
  EXPECT_EQ(puff->sortGroup, 100);
  EXPECT_TRUE(puff->autoDestroy);
  // The dropping can still be read here, because it is destroyed only when the next frame runs.
  EXPECT_EQ(puff->instance->transform()->Position(), dropping->transform()->Position());
  EXPECT_EQ(Played(CustumActionCatShovel::kClearSound), 1);
  EXPECT_TRUE(dropping->isReset()) << "its record is reset";
  // A reference is taken before the step, since the plain pointer may not be used once the object
  // is gone; the reference then reads as false.
  const engine::Ref<SandboxObject> cleared = dropping;
  host.Step();
  EXPECT_FALSE(cleared) << "destroyed";
  ASSERT_EQ(analytics.size(), 1u);
  // The shovel's path comes before that of the dropping, so the entry names the tool first and
  // then what it was used on.
  EXPECT_EQ(analytics[0], (Lines{"interact", "P102", "2", "Objects/Obj_P006_Shovel.prefab",
                                 "Contents/P006PetRoom/Prefabs/PetFood/Shit.prefab"}));
}

TEST_F(PetCare, OtherPetFoodTheShovelTakesGoesBackToItsDesignerData) {
  SandboxObject* shovel = Shovel();
  // The biscuit has the PetFood variety but no PetShit component, so it is the variety that makes
  // the shovel take it.
  SandboxObject* biscuit = MakeObject("Biscuit", {1, 0}, {0.4f, 0.4f}, {{"_variety", "PetFood"}}, world->transform());
  SandboxObject* ball = MakeObject("Ball", {2, 0}, {0.4f, 0.4f}, {{"_variety", "Toy"}}, world->transform());
  auto* scoop = shovel->GetComponent<CustumActionCatShovel>();
  scoop->EnterCustomActionContact(biscuit->mainSlot(), shovel, nullptr);
  scoop->EnterCustomActionContact(ball->mainSlot(), shovel, nullptr);
  EXPECT_TRUE(biscuit->isReset()) << "reset, so it neither comes back nor leaves a stale holder entry";
  const engine::Ref<SandboxObject> taken = biscuit;
  host.Step();
  EXPECT_FALSE(taken);
  EXPECT_TRUE(engine::Ref<SandboxObject>(ball)) << "not pet food: left alone";
  // Two contacts but one entry: the ball is passed over before anything is reported.
  EXPECT_EQ(analytics.size(), 1u);
}

TEST_F(PetCare, TheShovelLetGoOnSomethingFallsFromWhereItIs) {
  // Only slots tagged Ground accept the shovel, and placing and swimming are refused, so its fall
  // can end nowhere but on the floor.
  Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
  Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  SandboxObject* shovel = Shovel();
  SandboxObject* floor = MakeObject("Floor", {0, -3}, {20, 1}, {}, nullptr, Tag::Ground);
  SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, floor->mainSlot(), shovel);
  ASSERT_NE(contact, nullptr);
  contact->Start();
  // Drops the lines written by starting the contact, so the log compared below begins with its
  // end.
  Take();
  shovel->GetComponent<CustumActionCatShovel>()->StartCustomActionContact(floor->mainSlot(), shovel, contact);
  EXPECT_EQ(contact->status(), BehaviourStatus::Ended);
  // The contact is ended before the ground behaviour begins; the other way round, the shovel would
  // be in two behaviours at once.
  EXPECT_EQ(Take(), (Lines{"Contact.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(shovel->currentBehaviour()->receiver(), floor->mainSlot()) << "it falls onto the floor";
}

TEST_F(PetCare, LiquidFoodShowsItsHeldLookAndFillsAnEmptyFeederOncePerTouch) {
  // The feeder gets its water from this path, so the template has to be registered before the
  // first pour.
  assets[PetBowl::kWaterPrefab] = WaterTemplate();
  auto* bottle = MakeToy<CustumActionDragLiquidFood>("Obj_P006_Milk");
  GameObject* rest = GameObject::Create("Default", bottle->transform());
  GameObject* held = GameObject::Create("Drag", bottle->transform());
  bottle->defaultTs = rest->transform();
  bottle->dragTs = held->transform();
  // Both looks start out active. They are assigned before this step, in which the bottle puts
  // itself into the resting look.
  host.Step();
  EXPECT_TRUE(rest->ActiveSelf());
  EXPECT_FALSE(held->ActiveSelf());
  // All arguments are null, so the drag hooks may use nothing but the bottle's own two looks.
  bottle->StartCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_FALSE(rest->ActiveSelf());
  EXPECT_TRUE(held->ActiveSelf());
  bottle->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_TRUE(rest->ActiveSelf());
  EXPECT_FALSE(held->ActiveSelf());

  PetBowl* feeder = Feeder();
  SandboxObject* bottleObj = bottle->GetComponent<SandboxObject>();
  SandboxSlot* bowlSlot = feeder->GetComponent<SandboxObject>()->mainSlot();
  // The touch arrives at the feeder's main slot, but the water ends up in its container slot, so
  // the bottle has to go through the bowl component.
  bottle->EnterCustomActionContact(bowlSlot, bottleObj, nullptr);
  EXPECT_EQ(feeder->curStatus, PetBowl::PetBowlStatus::Liquid);
  ASSERT_NE(feeder->container(), nullptr);
  EXPECT_EQ(feeder->container()->objects().size(), 1u);
  // The container already holds its one portion. A second touch must neither add another nor
  // replace it.
  bottle->EnterCustomActionContact(bowlSlot, bottleObj, nullptr);
  EXPECT_EQ(feeder->container()->objects().size(), 1u) << "a full feeder is left alone";
  SandboxObject* bench = Floater("Bench", "Toy", {0, 0});
  bottle->EnterCustomActionContact(bench->mainSlot(), bottleObj, nullptr);  // not a feeder
}

}  // namespace
}  // namespace pet_room_test
