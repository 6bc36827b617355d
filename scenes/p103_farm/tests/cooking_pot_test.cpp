// The cooking pot: a raw fish goes in, is cooked and comes out at its size on the landing area;
// what cannot be cooked, a packed snack or a second food falls off; a tap flares the fire once.

#include "engine/physics2d/box_collider2d.h"
#include "pets/pet_snack.h"
#include "scenes/p103_farm/custom_action_after_place_pot.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::Cooked;
using Runtime::P103::CustomActionAfterPlacePot;

class CookingPotTest : public FarmFixture {
 protected:
  static constexpr float kCookTime = 2.0f;

  CookingPotTest() {
    SandboxObject* obj = NewObject("Pot", {0, 0, 0}, world->transform(),
                                   {{"_path", "Contents/P103Planting/Prefabs/Object/Obj_P103_Pot.prefab"}});
    potSlot = NewSlot(obj, "Body", {0, 0, 0}, {1.5f, 1}, {{"_isMain", true}});
    GameObject::Create("Sounds", obj->transform());
    GameObject* into = GameObject::Create("PlacePos", obj->transform());
    into->transform()->SetLocalPosition({0, 0.5f, 0});
    GameObject* landing = GameObject::Create("Landing", obj->transform());
    landing->transform()->SetLocalPosition({3, -1, 0});
    auto* area = landing->AddComponent<engine::BoxCollider2D>();
    area->SetSize({2, 1});
    pot = obj->gameObject()->AddComponent<CustomActionAfterPlacePot>();
    pot->placePos = into->transform();
    pot->placeCollider = area;
    pot->cookTime = kCookTime;
    for (auto [field, name] : {std::pair{&pot->firePar1, "Fire1"}, {&pot->bubblePar1, "Bubble1"}, {&pot->fogPar1, "Fog1"},
                               {&pot->firePar2, "Fire2"}, {&pot->bubblePar2, "Bubble2"}, {&pot->fogPar2, "Fog2"}}) {
      *field = GameObject::Create(name, obj->transform());
      (*field)->SetActive(name[std::string(name).size() - 1] == '1');
    }
    pot->cookSound = "P103Planting_PotDone";
    pot->boilingSound = "P103Planting_Boiling";
    pot->boilingStopSound = "P103Planting_Boiling_Stop";
    pot->fireSound = "P103Planting_Fire";
    pot->fireStopSound = "P103Planting_Fire_Stop";
    pot->fireBigSound = "P103Planting_FireBig";
    Activate(obj);
    host.Step();
  }

  SandboxObject* Food(const std::string& name, bool cookable, Vector2 at = {0, 1.5f}) {
    SandboxObject* food = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                    {{"_path", "Contents/P103Planting/Prefabs/Object/" + name + ".prefab"}, {"_variety", "P103Fish"}});
    NewSlot(food, "Body", {0, 0, 0}, {0.5f, 0.3f}, {{"_isMain", true}});
    food->transform()->SetLocalScale({0.8f, 0.8f, 1});
    if (cookable) food->gameObject()->AddComponent<Cooked>();
    Activate(food);
    host.Step();
    return food;
  }
  void Drop(SandboxObject* food) { pot->StartCustomActionContact(potSlot, food, nullptr); }
  bool Fire(int which) const { return (which == 1 ? pot->firePar1 : pot->firePar2)->ActiveSelf(); }

  SandboxSlot* potSlot = nullptr;
  CustomActionAfterPlacePot* pot = nullptr;
};

TEST_F(CookingPotTest, ARawFishComesOutCookedAtItsSizeOnTheLandingArea) {
  SandboxObject* fish = Food("Obj_P103_Fish", true);
  Drop(fish);
  EXPECT_TRUE(pot->isCooking());
  EXPECT_FALSE(fish->Interactive()) << "it cannot be dragged in the pot";
  EXPECT_FALSE(fish->mainSlot()->eventCollider()->Enabled());
  host.StepSeconds(CustomActionAfterPlacePot::kJumpSeconds + 0.05f);
  EXPECT_TRUE(fish->GetComponent<Cooked>()->IsCooked());
  EXPECT_NEAR(fish->transform()->LocalScale().x, 0.0f, 1e-4f);
  EXPECT_TRUE(Fire(2));
  EXPECT_FALSE(Fire(1));
  EXPECT_TRUE(Played(CustomActionAfterPlacePot::kIntoWaterSound));
  EXPECT_EQ(ParticleCount(CustomActionAfterPlacePot::kPutFoodParticle), 1);
  host.StepSeconds(kCookTime - 0.1f);
  EXPECT_TRUE(pot->isCooking());
  host.StepSeconds(0.1f + CustomActionAfterPlacePot::kJumpSeconds + 0.1f);
  EXPECT_FALSE(pot->isCooking());
  EXPECT_TRUE(Played("P103Planting_PotDone"));
  EXPECT_TRUE(Fire(1));
  const Vector3 at = fish->transform()->Position();
  EXPECT_GE(at.x, 2.0f);
  EXPECT_LE(at.x, 4.0f);
  EXPECT_GE(at.y, -1.5f);
  EXPECT_LE(at.y, -0.5f);
  EXPECT_NEAR(fish->transform()->LocalScale().x, 0.8f, 1e-4f);
  EXPECT_TRUE(fish->Interactive());
  EXPECT_TRUE(fish->mainSlot()->eventCollider()->Enabled());
  EXPECT_FALSE(fish->configs().sound.customFallSound.has_value());
  bool saved = false;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(fish->objectSerializeInfo(), fish->GetComponent<Cooked>()->SaveKey(), saved));
  EXPECT_TRUE(saved) << "cooked on the next visit";
}

TEST_F(CookingPotTest, ACookedFoodGoesInAndComesOutCooked) {
  SandboxObject* fish = Food("Obj_P103_Fish", true);
  fish->GetComponent<Cooked>()->Cooking();
  Drop(fish);
  EXPECT_TRUE(pot->isCooking());
  host.StepSeconds(kCookTime + 2 * CustomActionAfterPlacePot::kJumpSeconds + 0.2f);
  EXPECT_FALSE(pot->isCooking());
  EXPECT_TRUE(fish->GetComponent<Cooked>()->IsCooked());
}

TEST_F(CookingPotTest, WhatCannotGoInFallsOff) {
  SandboxObject* first = Food("Obj_P103_Fish", true);
  Drop(first);
  SandboxObject* second = Food("Obj_P103_Fish2", true, {0.3f, 1.5f});
  Drop(second);
  EXPECT_EQ(pot->food(), first) << "one food at a time";
  EXPECT_EQ(second->currentBehaviour()->type(), BehaviourType::Ground);
  EXPECT_TRUE(second->Interactive());
  host.StepSeconds(kCookTime + 2 * CustomActionAfterPlacePot::kJumpSeconds + 0.2f);

  SandboxObject* stone = Food("Obj_P103_Stone", false);
  Drop(stone);
  EXPECT_FALSE(pot->isCooking());
  EXPECT_FALSE(stone->configs().sound.customFallSound.has_value());
  EXPECT_EQ(stone->currentBehaviour()->type(), BehaviourType::Ground);

  SandboxObject* snack = Food("Obj_P103_Snack", true);
  auto* packed = snack->gameObject()->AddComponent<PetSnack>();
  Drop(snack);
  EXPECT_FALSE(pot->isCooking()) << "a snack in its packing";
  packed->_curStatus = Sandbox::PetFoodStatus::Edible;
  Drop(snack);
  EXPECT_TRUE(pot->isCooking()) << "an opened snack";
}

TEST_F(CookingPotTest, TwoQuickTapsFlareOnceAndATapWhileCookingDoesNothing) {
  pot->OnClick();
  sounds.played.clear();
  host.StepSeconds(0.3f);
  pot->OnClick();
  EXPECT_FALSE(Played("P103Planting_FireBig"));
  EXPECT_TRUE(Fire(2));
  host.StepSeconds(0.8f);
  EXPECT_FALSE(pot->isClicked());
  EXPECT_TRUE(Fire(1));
  EXPECT_FALSE(Fire(2));
  EXPECT_TRUE(Played("P103Planting_Fire"));

  Drop(Food("Obj_P103_Fish", true));
  sounds.played.clear();
  pot->OnClick();
  EXPECT_FALSE(pot->isClicked());
  EXPECT_FALSE(Played("P103Planting_FireBig"));
}

}  // namespace
}  // namespace farm_test
