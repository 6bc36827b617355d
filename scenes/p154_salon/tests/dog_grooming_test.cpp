// The dog's grooming: looks by tool after two seconds, washing particle, reports, the saved look,
// accessories on a two-place slot, and the meals that end in droppings.

#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_animator.h"
#include "pets/pet_services.h"
#include "scenes/p154_salon/custom_action_after_operate_dog.h"
#include "scenes/p154_salon/tests/salon_fixture.h"
#include "state/sandbox_extensions.h"

namespace salon_test {
namespace {

using Dog = CustomActionAfterOperateDog;
constexpr const char* kDogPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_Dog.prefab";
constexpr const char* kShitPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_DogShit.prefab";

// Builds a dog in the salon's test world and calls its contact and placing hooks directly, with
// time moved on by the host.
class DogGroomingTest : public SalonFixture {
 protected:
  DogGroomingTest() {
    // Registers one skeleton for each look under the path built from the name "Dog". The "00"
    // prefix gives three digits only while the looks stay below 10.
    for (int look = 1; look <= Dog::kLooks; ++look) {
      auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
      data->animations = {{"aniIdle", 1.0f}};
      content["Spines/P154Hair/Dog/Dog00" + std::to_string(look) + "_SkeletonData.asset"] = data;
    }
    // The droppings are created from their path, so a template has to exist there.
    Template(kShitPath, "Shit", {0.2f, 0.2f});
  }

  // Makes a dog with look 1 shown. The arguments let a test choose a droppings path or a name for
  // which nothing is registered, to reach the failure branches.
  Dog* MakeDog(const std::string& shitPath = kShitPath, const std::string& name = "Dog") {
    SandboxObject* obj = NewObject("Obj_P154_Dog", {0, 0, 0}, world->transform(),
                                   {{"_path", kDogPath}, {"_variety", "Animal"}, {"_subvariety", "Dog"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 2}, {{"_isMain", true}, {"_slotTag", static_cast<int>(Tag::Contact)}});
    GameObject* body = GameObject::Create("Body", obj->transform());
    body->transform()->SetLocalPosition({0, 1, 0});
    for (const char* slot : {"ContainerTail001", "ContainerTail002", "ContainerHead", "ContainerEye", "ContainerNeck"}) {
      GameObject* go = GameObject::Create(slot, body->transform());
      go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
      // Two places, so that a new accessory can lie in the slot beside the old one until the dog
      // drops the old one.
      Configure(go->AddComponent<SandboxSlot>(), obj->gameObject(), {{"_slotTag", static_cast<int>(Tag::Wearable)}, {"_maxObjectCount", 2}});
    }
    auto* skeleton = GameObject::Create("Skeleton", main->transform())->AddComponent<engine::SkeletonAnimator>();
    skeleton->skeletonDataAsset = static_cast<engine::SkeletonDataAsset*>(content["Spines/P154Hair/Dog/Dog001_SkeletonData.asset"]);
    GameObject* dung = GameObject::Create("ShitPos", obj->transform());
    dung->transform()->SetLocalPosition({-1, -0.5f, 0});
    auto* dog = obj->gameObject()->AddComponent<Dog>();
    dog->sandboxObject = obj;
    dog->mainSlot = main;
    dog->skeleton = skeleton;
    dog->dogName = name;
    dog->shitPath = shitPath;
    dog->shitPos = dung->transform();
    dog->shitSound = "P154Hair_DogShit";
    // Activated only after all references are set, so the dog starts up with its slot, skeleton
    // and droppings place known; the step then gives it a first frame.
    Activate(obj);
    host.Step();
    return dog;
  }
  SandboxObject* Tool(const std::string& kind) {
    // The kind is the subvariety that selects the look, and it is also part of the path seen in
    // the reports, such as "Objects/ToolComb.prefab".
    return MakeObject("Tool" + kind, {3, 0}, {0.2f, 0.2f}, {{"_variety", "DogTool"}, {"_subvariety", kind}});
  }
  // Holds the tool over the dog for `seconds`.
  void HoldOver(Dog* dog, SandboxObject* tool, float seconds) {
    // Only the entering is sent. A test that wants the tool taken away calls
    // EndCustomActionContact itself.
    dog->EnterCustomActionContact(dog->mainSlot.Get(), tool, nullptr);
    host.StepSeconds(seconds);
  }
  // Holds the tool the full time and waits for the new look to show.
  void Groom(Dog* dog, SandboxObject* tool) {
    // Just over the two seconds a tool must be held.
    HoldOver(dog, tool, 2.05f);
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks still
    // run.
    ASSERT_TRUE(StepUntil([&] { return !dog->isChange(); }));
  }
  static std::string Shown(Dog* dog) {
    engine::SkeletonDataAsset* data = dog->skeleton->skeletonDataAsset.Get();
    return data ? data->Name() : std::string();
  }
  engine::SkeletonDataAsset* Look(int n) {
    return static_cast<engine::SkeletonDataAsset*>(content["Spines/P154Hair/Dog/Dog00" + std::to_string(n) + "_SkeletonData.asset"]);
  }
  std::vector<SandboxObject*> Droppings() const {
    std::vector<SandboxObject*> out;
    // Searches all objects of the system, so droppings count wherever they have landed.
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "Shit") out.push_back(obj.Get());
    return out;
  }
};

TEST_F(DogGroomingTest, TheCombAndTheBlowerSwitchTheLooks) {
  struct Case {
    const char* tool;
    int from, to;
  };
  // The comb and the blower never lead back to look 1: over look 3 both give 2, and otherwise the
  // comb goes one up while the blower goes straight to 3.
  for (const Case& c : {Case{"Comb", 1, 2}, Case{"Comb", 2, 3}, Case{"Comb", 3, 2}, Case{"Blower", 1, 3}, Case{"Blower", 2, 3},
                        Case{"Blower", 3, 2}}) {
    EXPECT_EQ(Dog::LookAfter(c.tool, c.from), c.to) << c.tool << " over " << c.from;
  }
  EXPECT_EQ(Dog::LookAfter("Soap", 3), 1);
  // 0 means that the tool gives no look.
  EXPECT_EQ(Dog::LookAfter("Hammer", 3), 0);

  Dog* dog = MakeDog();
  SandboxObject* comb = Tool("Comb");
  // Starting from look 1, three combings give 2, 3 and 2 again. The comb's contact is never ended
  // in between, so a finished change must leave the dog ready for the next touch.
  for (int expected : {2, 3, 2}) {
    Groom(dog, comb);
    EXPECT_EQ(dog->state(), expected);
    EXPECT_EQ(dog->skeleton->skeletonDataAsset.Get(), Look(expected));
  }
  int32_t saved = 0;
  // Read back from the object's saved data, which must hold the last look and not the first
  // change.
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(dog->sandboxObject->objectSerializeInfo(), Dog::kStateKey, saved));
  EXPECT_EQ(saved, 2);
  const std::vector<Lines> reports = Events("specialInteract");
  ASSERT_GE(reports.size(), 2u);
  // Each combing reports twice: code 9 at the start with the look before it (_001), then code 10
  // with the look after it (_002).
  EXPECT_EQ(reports[0], (Lines{"specialInteract", "P102", "9", "Objects/ToolComb.prefab", std::string(kDogPath) + "_001"}));
  EXPECT_EQ(reports[1], (Lines{"specialInteract", "P102", "10", "Objects/ToolComb.prefab", std::string(kDogPath) + "_002"}));
}

TEST_F(DogGroomingTest, SoapWashesOnlyADirtyDogShowingTheParticleAtOnceAndTheLookLater) {
  Dog* dog = MakeDog();
  SandboxObject* soap = Tool("Soap");
  // Look 1 is the clean one, so even a full hold with soap must neither report nor change
  // anything.
  HoldOver(dog, soap, 2.1f);
  EXPECT_TRUE(Events("specialInteract").empty()) << "a clean dog reports nothing";
  EXPECT_EQ(dog->state(), 1);

  // The blower takes look 1 to 3, which gives the soap something to wash off.
  Groom(dog, Tool("Blower"));
  ASSERT_EQ(dog->state(), 3);
  // Drops the blower's reports, so that the first one left is the soap's.
  analytics.clear();
  dog->EnterCustomActionContact(dog->mainSlot.Get(), soap, nullptr);
  EXPECT_NE(dog->washParticle(), nullptr) << "the washing particle shows at once";
  EXPECT_EQ(Events("specialInteract")[0][2], "7");
  // State and picture part here: the state changes after two seconds, while the skeleton stays the
  // old one under the washing particle.
  host.StepSeconds(2.05f);
  EXPECT_EQ(dog->state(), 1) << "saved as look 1 after 2 s";
  EXPECT_EQ(dog->skeleton->skeletonDataAsset.Get(), Look(3)) << "still shown as before";
  EXPECT_FALSE(dog->sandboxObject->Interactive()) << "locked while it changes";
  // About 3.6 s after the first touch the new skeleton is shown and the particle is gone.
  host.StepSeconds(1.55f);
  EXPECT_EQ(dog->skeleton->skeletonDataAsset.Get(), Look(1));
  EXPECT_EQ(dog->washParticle(), nullptr);
  // The dog is unlocked a little after the look changes, so the test allows two more frames.
  host.Step(2);
  EXPECT_TRUE(dog->sandboxObject->Interactive());
  EXPECT_EQ(Events("specialInteract").back(), (Lines{"specialInteract", "P102", "8", "Objects/ToolSoap.prefab", std::string(kDogPath) + "_001"}));
}

TEST_F(DogGroomingTest, AToolTakenAwayEarlyChangesNothingAndOnlyOneToolActsAtATime) {
  Dog* dog = MakeDog();
  Groom(dog, Tool("Comb"));
  SandboxObject* sponge = Tool("SpongeBrush");
  // Half a second short of the time needed, so the sponge is still at work when the blower
  // arrives.
  HoldOver(dog, sponge, 1.5f);
  dog->EnterCustomActionContact(dog->mainSlot.Get(), Tool("Blower"), nullptr);
  EXPECT_EQ(dog->operatingSandboxObject(), sponge) << "the second tool waits";
  dog->EndCustomActionContact(dog->mainSlot.Get(), sponge, nullptr);
  EXPECT_EQ(dog->washParticle(), nullptr);
  // Long enough for either tool to have finished. The blower would have turned look 2 into 3, so a
  // state of 2 shows that it did not take over when the sponge left.
  host.StepSeconds(3.0f);
  EXPECT_EQ(dog->state(), 2);
}

TEST_F(DogGroomingTest, ASavedLookReturnsAndAnImpossibleOneIsIgnored) {
  Dog* dog = MakeDog();
  // Written before Deserialize, which reads it. The state is right at once, while the skeleton is
  // given a moment to follow.
  Sandbox::Extensions::UpdateExtraData(dog->sandboxObject->objectSerializeInfo(), Dog::kStateKey, int32_t{3});
  dog->Deserialize();
  EXPECT_EQ(dog->state(), 3);
  host.StepSeconds(0.2f);
  EXPECT_EQ(dog->skeleton->skeletonDataAsset.Get(), Look(3));

  Dog* other = MakeDog();
  // 4 lies just past the last look, so the dog must stay at look 1 and log the bad value.
  Sandbox::Extensions::UpdateExtraData(other->sandboxObject->objectSerializeInfo(), Dog::kStateKey, int32_t{4});
  other->Deserialize();
  host.StepSeconds(0.2f);
  EXPECT_EQ(other->state(), 1);
  EXPECT_EQ(other->skeleton->skeletonDataAsset.Get(), Look(1));
  EXPECT_TRUE(log.Contains("names no look"));
}

TEST_F(DogGroomingTest, ALookWhoseSkeletonDoesNotLoadKeepsThePresentOne) {
  // No skeleton is registered under the name passed here, so the state moves on to 2 while the
  // picture stays at look 1. The dog must still be unlocked afterwards.
  Dog* dog = MakeDog(kShitPath, "");
  Groom(dog, Tool("Comb"));
  EXPECT_EQ(dog->state(), 2);
  EXPECT_EQ(dog->skeleton->skeletonDataAsset.Get(), Look(1));
  EXPECT_TRUE(log.Contains("keeps its present look"));
  EXPECT_TRUE(dog->sandboxObject->Interactive());
}

TEST_F(DogGroomingTest, EverySecondMealEndsInDroppingsAndFoodMeanwhileIsRefused) {
  Dog* dog = MakeDog();
  SandboxObject* obj = dog->sandboxObject.Get();
  // The first meal is only counted; the second starts the pooping, which locks the dog until the
  // droppings are there.
  dog->TryToCreateShit();
  EXPECT_FALSE(dog->Shitting());
  dog->TryToCreateShit();
  EXPECT_TRUE(dog->Shitting());
  // An unset function would throw when called, so the test stops here if the hook is missing.
  ASSERT_TRUE(PetServices::dogShitting);
  EXPECT_TRUE(PetServices::dogShitting(*obj)) << "the feeding refuses food now";
  EXPECT_FALSE(obj->Interactive());
  host.StepSeconds(0.55f);
  EXPECT_FALSE(dog->Shitting());
  EXPECT_TRUE(obj->Interactive());
  ASSERT_EQ(Droppings().size(), 1u);
  // The droppings are marked New, like an object that was just made.
  EXPECT_EQ(Droppings()[0]->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), "P154Hair_DogShit"), sounds.played.end());
  // Fed through the hook this time. The count starts afresh after each poop, so four meals give
  // two droppings.
  PetServices::dogTryToCreateShit(*obj);
  PetServices::dogTryToCreateShit(*obj);
  host.StepSeconds(0.55f);
  EXPECT_EQ(Droppings().size(), 2u);
}

TEST_F(DogGroomingTest, ADogWithoutDroppingsIsFreedAfterItsPoop) {
  // With no droppings to make, the poop must still end; otherwise the dog would stay locked and
  // refuse food for good.
  Dog* dog = MakeDog("");
  dog->TryToCreateShit();
  dog->TryToCreateShit();
  host.StepSeconds(0.55f);
  EXPECT_FALSE(dog->Shitting()) << "it eats again";
  EXPECT_TRUE(dog->sandboxObject->Interactive());
  EXPECT_TRUE(log.Contains("no droppings"));
}

TEST_F(DogGroomingTest, ASecondAccessoryOnATwoPlaceSlotDropsTheFirstAtItsXOnTheDogsHeight) {
  Dog* dog = MakeDog();
  SandboxObject* obj = dog->sandboxObject.Get();
  SandboxSlot* neck = obj->FindSlot("ContainerNeck");
  SandboxObject* first = MakeObject("Bow1", {0.4f, 1}, {0.2f, 0.2f}, {{"_variety", "DogAccessory"}});
  SandboxObject* second = MakeObject("Bow2", {0.5f, 1}, {0.2f, 0.2f}, {{"_variety", "DogAccessory"}});
  // Place refuses the first bow, so that once dropped it falls instead of being placed again.
  Scripts()[BehaviourType::Place].filter = [&](SandboxSlot*, SandboxObject* giver) { return giver != first; };
  Hold(neck, first);
  dog->StartCustomActionAfterPlace(neck, first, nullptr);
  // Longer than the sitting down takes, after which the bow's collider is on again.
  host.StepSeconds(0.15f);
  EXPECT_TRUE(first->mainSlot()->eventCollider()->Enabled()) << "touchable again once seated";
  // The slot now holds both bows; the hook called below has to notice this and drop the older one.
  Hold(neck, second);
  // Read before the hook runs, because dropping the bow moves it.
  const float x = first->transform()->Position().x;
  dog->StartCustomActionAfterPlace(neck, second, nullptr);
  EXPECT_EQ(neck->objects().size(), 1u);
  EXPECT_EQ(neck->objects().front().Get(), second);
  EXPECT_NE(first->belongSlot(), neck);
  EXPECT_NEAR(first->transform()->Position().x, x, 1e-4f) << "it falls at its own x";
  EXPECT_FALSE(second->mainSlot()->eventCollider()->Enabled()) << "untouchable while it sits down";
  host.StepSeconds(0.15f);
  EXPECT_TRUE(second->mainSlot()->eventCollider()->Enabled());
  EXPECT_NE(std::find(particles.begin(), particles.end(), Dog::kAccessoryParticle), particles.end());
}

TEST_F(DogGroomingTest, AnAccessoryTakenOffBeforeItSatDownIsTouchableAgain) {
  Dog* dog = MakeDog();
  SandboxSlot* neck = dog->sandboxObject->FindSlot("ContainerNeck");
  SandboxObject* bow = MakeObject("Bow", {0.4f, 1}, {0.2f, 0.2f}, {{"_variety", "DogAccessory"}});
  Hold(neck, bow);
  dog->StartCustomActionAfterPlace(neck, bow, nullptr);
  // A moment only, so the bow is caught while still sitting down with its collider off.
  host.StepSeconds(0.02f);
  ASSERT_FALSE(bow->mainSlot()->eventCollider()->Enabled()) << "untouchable while it sits down";
  // Taking the bow off must turn the collider on at once, since the sitting down that would have
  // done so is cut short.
  dog->EndCustomActionAfterPlace(neck, bow, nullptr);
  EXPECT_TRUE(bow->mainSlot()->eventCollider()->Enabled());
  // Waits well past the normal sitting time, so a leftover step that touched the collider would
  // show.
  host.StepSeconds(0.3f);
  EXPECT_TRUE(bow->mainSlot()->eventCollider()->Enabled()) << "and no sitting down finishes later";
}

}  // namespace
}  // namespace salon_test
