// Cooked food: one cooking only, the look and steam of a cooked fruit (also after a restore), the
// frozen and shifted fish and insect, other skeleton foods, raw saves, and the colour shift.

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton.h"
#include "scenes/p103_farm/cooked_look.h"
#include "scenes/p103_farm/tests/farm_fixture.h"

namespace farm_test {
namespace {

using Runtime::P103::Cooked;
using Runtime::P103::CookedLook;

class CookedTest : public FarmFixture {
 protected:
  // A fruit drawn by two sprites.
  Cooked* MakeFruit(const std::string& name = "Apple") {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, world->transform(), {{"_path", "Objects/Apple.prefab"}, {"_variety", "Fruit"}});
    NewSlot(obj, "Body", {0, 0.2f, 0}, {0.4f, 0.6f}, {{"_isMain", true}});
    GameObject::Create("Skin", obj->transform())->AddComponent<engine::SpriteRenderer>();
    GameObject::Create("Leaf", obj->transform())->AddComponent<engine::SpriteRenderer>();
    auto* cooked = obj->gameObject()->AddComponent<Cooked>();
    cooked->cookedColor = {0.6f, 0.4f, 0.2f, 1};
    Activate(obj);
    return cooked;
  }
  // A skeleton food of a variety: the plant's skeleton stands in for the fish's.
  Cooked* MakeSkeletonFood(const std::string& variety) {
    SandboxObject* obj = NewObject(variety, {0, 0, 0}, world->transform(), {{"_path", "Objects/" + variety + ".prefab"}, {"_variety", variety}});
    SandboxSlot* main = NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    SkeletonNode(obj->gameObject(), main->transform(), "Spine", PlantSkeleton(), {{"aniSwim", 1.0f}});
    if (variety == "P103Fish") obj->gameObject()->AddComponent<engine::Animator>();
    auto* cooked = obj->gameObject()->AddComponent<Cooked>();
    cooked->hue = 30;
    cooked->saturation = 0.5f;
    cooked->brightness = 0.8f;
    Activate(obj);
    host.Step();
    return cooked;
  }
  static engine::SkeletonAnimation* Skeleton(Cooked* food) { return food->GetComponentInChildren<engine::SkeletonAnimation>(true); }
  static bool EveryColour(Cooked* food, engine::Color colour) {
    for (engine::SpriteRenderer* sprite : food->GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite->color().r != colour.r || sprite->color().g != colour.g || sprite->color().b != colour.b) return false;
    return true;
  }
  static SandboxObject* ObjectOf(Cooked* food) { return food->GetComponent<SandboxObject>(); }
};

TEST_F(CookedTest, CookingTwiceChangesNothingAndPlaysOneSteam) {
  Cooked* apple = MakeFruit();
  EXPECT_FALSE(apple->IsCooked());
  apple->Cooking();
  apple->Cooking();
  EXPECT_TRUE(apple->IsCooked());
  ASSERT_EQ(ParticleCount(Cooked::kSmokePath), 1);
  const PlayedParticle& steam = particles.back();
  EXPECT_EQ(steam.parent, "Apple");
  EXPECT_EQ(steam.sortGroup, 100);
  EXPECT_NEAR(steam.instance->transform()->LocalPosition().y, 0.3f, 1e-5f) << "half the body's height above the food";
  EXPECT_TRUE(EveryColour(apple, apple->cookedColor));
}

TEST_F(CookedTest, ARestoredCookedFruitShowsItsColourCarriesTheSteamAndIsFood) {
  Cooked* apple = MakeFruit();
  apple->Cooking();
  apple->Serialize();
  auto saved = ObjectOf(apple)->objectSerializeInfo().ExtraDatas;
  Cooked* other = MakeFruit("Apple2");
  other->Serialize();
  Cooked* again = MakeFruit("Apple3");
  ObjectOf(again)->objectSerializeInfo().ExtraDatas = saved;
  again->Deserialize();
  EXPECT_TRUE(again->IsCooked());
  EXPECT_TRUE(EveryColour(again, again->cookedColor));
  EXPECT_EQ(ParticleCount(Cooked::kSmokePath), 2);
  const auto& feed = ObjectOf(again)->configs().feed;
  EXPECT_TRUE(feed.isGiver);
  EXPECT_TRUE(feed.manEat);
  EXPECT_TRUE(feed.pEat);
  bool entry = true;
  EXPECT_TRUE(Sandbox::Extensions::GetExtraData(ObjectOf(other)->objectSerializeInfo(), "Fruit_Cooked", entry));
  EXPECT_FALSE(entry) << "each food keeps its own entry";
}

TEST_F(CookedTest, AFalseOrMissingEntryLeavesTheFoodRaw) {
  for (bool write : {false, true}) {
    Cooked* apple = MakeFruit();
    if (write) Sandbox::Extensions::UpdateExtraData(ObjectOf(apple)->objectSerializeInfo(), "Fruit_Cooked", false);
    apple->Deserialize();
    EXPECT_FALSE(apple->IsCooked()) << write;
    EXPECT_TRUE(EveryColour(apple, engine::Color::White())) << write;
    EXPECT_FALSE(ObjectOf(apple)->configs().feed.manEat) << write;
  }
  EXPECT_EQ(ParticleCount(Cooked::kSmokePath), 0);
}

TEST_F(CookedTest, ACookedFishStopsAndShowsTheShiftOnEverySlot) {
  Cooked* fish = MakeSkeletonFood("P103Fish");
  engine::SkeletonAnimation* skeleton = Skeleton(fish);
  ASSERT_TRUE(skeleton->valid());
  engine::Material* source = skeleton->meshRenderer()->sharedMaterial();
  fish->Cooking();
  EXPECT_FALSE(fish->GetComponent<engine::Animator>()->Enabled());
  engine::Material* cooked = fish->cookedMaterial();
  ASSERT_NE(cooked, nullptr);
  EXPECT_EQ(cooked->GetShader()->Name(), Cooked::kCookedShaderName);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(cooked->Name(), source->Name() + "[" + std::to_string(source->GetInstanceID()) + "-Cooked]");
  EXPECT_EQ(cooked->GetFloat("_Hue"), 30.0f);
  EXPECT_EQ(cooked->GetFloat("_Saturation"), 0.5f);
  EXPECT_EQ(cooked->GetFloat("_Brightness"), 0.8f);
  ASSERT_EQ(skeleton->skeleton()->slots().size(), 4u);
  for (const auto& slot : skeleton->skeleton()->slots()) EXPECT_EQ(skeleton->CustomSlotMaterials()[slot.get()].Get(), cooked);
}

TEST_F(CookedTest, ACookedInsectFreezesAndAnotherSkeletonFoodKeepsItsMaterials) {
  Cooked* insect = MakeSkeletonFood("Insect");
  insect->Cooking();
  EXPECT_FALSE(Skeleton(insect)->Enabled());
  EXPECT_EQ(Skeleton(insect)->CustomSlotMaterials().size(), 4u);

  Cooked* crab = MakeSkeletonFood("Crab");
  crab->Cooking();
  EXPECT_TRUE(crab->IsCooked());
  EXPECT_TRUE(Skeleton(crab)->Enabled());
  EXPECT_TRUE(Skeleton(crab)->CustomSlotMaterials().empty());
  EXPECT_EQ(crab->cookedMaterial(), nullptr);
}

TEST(CookedLookTest, TheShiftTurnsTheHueAndScalesSaturationAndBrightness) {
  struct Case {
    const char* name;
    engine::Color in;
    float hue, saturation, brightness;
    engine::Color out;
  };
  for (const Case& c : {Case{"unchanged", {0.8f, 0.4f, 0.2f, 1}, 0, 1, 1, {0.8f, 0.4f, 0.2f, 1}},
                        Case{"red turned a third", {1, 0, 0, 1}, 120, 1, 1, {0, 1, 0, 1}},
                        Case{"red turned back", {1, 0, 0, 0.5f}, -120, 1, 1, {0, 0, 1, 0.5f}},
                        Case{"grey", {1, 0, 0, 1}, 0, 0, 1, {1, 1, 1, 1}},
                        Case{"darker", {1, 0.5f, 0, 1}, 0, 1, 0.5f, {0.5f, 0.25f, 0, 1}}}) {
    const engine::Color out = CookedLook::Shift(c.in, c.hue, c.saturation, c.brightness);
    EXPECT_NEAR(out.r, c.out.r, 1e-4f) << c.name;
    EXPECT_NEAR(out.g, c.out.g, 1e-4f) << c.name;
    EXPECT_NEAR(out.b, c.out.b, 1e-4f) << c.name;
    EXPECT_EQ(out.a, c.out.a) << c.name;
  }
}

}  // namespace
}  // namespace farm_test
