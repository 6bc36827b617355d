// Animals: a horse eats with its collider off and feeds its toilet counter once, a dog relieving
// itself refuses food, a sleeping animal drinks nothing, droppings by kind, and a stage's dance.

#include "pets/animal_state.h"
#include "pets/custom_action_animal.h"
#include "pets/tests/pet_fixture.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"

namespace pets_test {
namespace {

using AState = AnimalState::State;

// Builds animals with the parts CustomActionAnimal works on: a main slot holding the AnimalState,
// a skeleton below it, and a mouth slot to feed.
class AnimalTest : public PetFixture {
 protected:
  // An animal of the subvariety whose main slot carries its state and skeleton.
  SandboxObject* Animal(const std::string& name, const std::string& subvariety, Vector2 at = {0, 0}) {
    SandboxObject* obj = NewObject(name, {at.x, at.y, 0}, world->transform(),
                                   {{"_variety", "Animal"}, {"_subvariety", subvariety}, {"_path", "Animals/" + name + ".prefab"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    GameObject* skeleton = engine::Object::Instantiate(SkeletonTemplate(name + "Skeleton", PetClips()), main->transform());
    auto* state = main->gameObject()->AddComponent<AnimalState>();
    // The skeleton is handed over before Activate, so the state has it by the time the object
    // comes alive.
    state->animalSkeleton = skeleton->GetComponent<engine::SkeletonAnimator>();
    NewSlot(obj, "Mouth", {0.5f, 1.0f, 0}, {0.4f, 0.4f}, {{"_slotTag", static_cast<int>(Tag::Mouth)}});
    obj->gameObject()->AddComponent<Sandbox::CustomActionAnimal>();
    Activate(obj);
    // Two frames let the new components start before a test uses them.
    host.Step(2);
    return obj;
  }
  static AnimalState* StateOf(SandboxObject* animal) {
    return animal->mainSlot()->GetComponent<AnimalState>();
  }
  static Sandbox::CustomActionAnimal* Actions(SandboxObject* animal) {
    return animal->GetComponent<Sandbox::CustomActionAnimal>();
  }
};

// Follows one meal along the clock: the collider and the state come back after 1.5 s, the toilet
// counter is fed at 2 s.
TEST_F(AnimalTest, AHorseEatsWithItsColliderOffAndFeedsItsToiletCounterOnceAfterTwoSeconds) {
  int counted = 0;
  // Replaces the service with a counter, so the test sees how often the horse asks for a dropping.
  PetServices::horseTryToCreateShit = [&counted](SandboxObject&) { ++counted; };
  SandboxObject* horse = Animal("Horse", "Horse");
  AnimalState* state = StateOf(horse);
  Actions(horse)->StartCustomActionFeed(horse->FindSlot("Mouth"), Food("Hay", 0), nullptr);
  EXPECT_EQ(state->PetCurrentState(), AState::Eat);
  EXPECT_FALSE(state->collider->Enabled());
  host.StepSeconds(1.55f);
  EXPECT_TRUE(state->collider->Enabled()) << "on again after aniEat's 1.5 s";
  EXPECT_EQ(state->PetCurrentState(), AState::Idle);
  // At 1.55 s the meal is over but the counter has not been fed, which shows that the two run on
  // separate delays.
  EXPECT_EQ(counted, 0);
  // Brings the clock to 2.05 s, just past the two seconds.
  host.StepSeconds(0.5f);
  EXPECT_EQ(counted, 1);
  // Three more seconds would show a repeated call.
  host.StepSeconds(3.0f);
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(sounds.Count("Particle_DressUp"), 1);
}

// Two refusals: a dog that the service reports as busy leaves its bone uneaten, and a sleeping cow
// neither changes state nor makes the drinking sound.
TEST_F(AnimalTest, ADogRelievingItselfAndASleepingAnimalDropTheFood) {
  PetServices::dogShitting = [](SandboxObject&) { return true; };
  SandboxObject* dog = Animal("Dog", "Dog");
  SandboxObject* bone = Food("Bone", 0);
  const engine::Ref<SandboxObject> boneAlive(bone);
  Actions(dog)->StartCustomActionFeed(dog->FindSlot("Mouth"), bone, nullptr);
  EXPECT_EQ(StateOf(dog)->PetCurrentState(), AState::Idle);
  // A destroyed object goes at the end of a frame, so one frame has to pass before the Ref can
  // show that the bone was spared.
  host.Step();
  EXPECT_TRUE(boneAlive);
  SandboxObject* cow = Animal("Cow", "Cow", {5, 0});
  cow->configs().sound.isAnimalSleeping = true;
  SandboxObject* milk = MakeObject("Milk", {5.5f, 1}, {0.3f, 0.3f},
                                   {{"_variety", "LiquidCup"}, {"_configs", {{"feed", {{"isGiver", true}, {"isLiquid", true}}}}}});
  Actions(cow)->EnterCustomActionFeed(cow->FindSlot("Mouth"), milk, nullptr);
  EXPECT_EQ(StateOf(cow)->PetCurrentState(), AState::Idle);
  EXPECT_EQ(sounds.Count("Common_Drink"), 0);
}

// Both animals are built with the same subvariety, so the picture has to follow from the name or
// the path made from it.
TEST_F(AnimalTest, AFishLeavesFishDroppingsAndOthersTheCommonOnes) {
  GameObject* holder = GameObject::Create("Templates");
  // The templates sit under an inactive holder outside the world object, so they do not run and
  // are not among the droppings collected from the world below.
  holder->SetActive(false);
  for (const char* path : {Sandbox::CustomActionAnimal::kFishShitPrefab, Sandbox::CustomActionAnimal::kPetShitPrefab}) {
    GameObject* t = GameObject::Create("Shit", holder->transform());
    t->AddComponent<SandboxObject>();
    t->AddComponent<PetShit>();
    assets[path] = t;
  }
  SandboxObject* toilet = MakeObject("Toilet", {0, -2}, {2, 1});
  struct Case {
    const char* name;
    const char* picture;
  };
  for (const Case& c : {Case{"GoldFish", "Shit010"}, Case{"Pony", "shit001"}}) {
    SandboxObject* animal = Animal(c.name, "");
    Actions(animal)->StartCustomActionShit(toilet->mainSlot(), animal, nullptr);
    host.Step(2);
    std::vector<std::string> pictures;
    for (PetShit* s : world->GetComponentsInChildren<PetShit>()) pictures.push_back(s->PoopShit());
    // The first animal's dropping can still be in the world on the second round, so the last one
    // found is compared.
    EXPECT_EQ(pictures.back(), c.picture) << c.name;
    EXPECT_EQ(StateOf(animal)->PetCurrentState(), AState::Idle) << "the toilet changes no state";
  }
}

// Walks through dragging, landing and dancing in turn on one horse, so each part starts from the
// Idle state the one before it left.
TEST_F(AnimalTest, DragLandingAndTheHorsesLandingHook) {
  SandboxObject* horse = Animal("Horse", "Horse");
  AnimalState* state = StateOf(horse);
  Actions(horse)->StartCustomActionDrag(horse->mainSlot(), horse, nullptr);
  EXPECT_EQ(state->PetCurrentState(), AState::Drop);
  // Food is refused while the animal is held and accepted again after the drag ends.
  EXPECT_FALSE(horse->configs().feed.canEat);
  Actions(horse)->EndCustomActionDrag(horse->mainSlot(), horse, nullptr);
  EXPECT_EQ(state->PetCurrentState(), AState::Idle);
  EXPECT_TRUE(horse->configs().feed.canEat);
  // Goes through the hook that PetsStartUp::Run fills, not through the state directly, so the
  // search from the main slot is tested too.
  Sandbox::SandboxObjectBehaviourHooks::animalGroundIn(*horse);
  EXPECT_EQ(state->PetCurrentState(), AState::GroundIn);
  host.StepSeconds(0.55f);
  EXPECT_EQ(state->PetCurrentState(), AState::Idle);
  state->PetFsm().ChangeState(AState::Dance);
  host.Step(2);
  engine::Animator* animator = state->animator.Get();
  // rfind from position 0 tests for a prefix, so any numbered variant of the dance clip passes.
  EXPECT_EQ(animator->GetNextClipName(0).rfind("aniDance00", 0), 0u);
  // Long enough to show that the dance has no timed way back to Idle.
  host.StepSeconds(20.0f);
  EXPECT_EQ(state->PetCurrentState(), AState::Dance) << "a dance lasts until something else changes it";
}

}  // namespace
}  // namespace pets_test
